#pragma once

// The control IDs of the four windows, named after the controls they belong
// to; a control array's element i is NAME_i. Other programs find a control by
// its window's caption and these IDs, so they never change meaning. The file
// is read by the resource compiler too, so it holds only #defines.

// frmMain: the summary frame.
#define IDC_fraSummary 1000
#define IDC_lblSummary_0 1001
#define IDC_lblSummary_1 1002
#define IDC_lblSummary_2 1003
#define IDC_lblSummary_3 1004
#define IDC_lblSummary_4 1005
#define IDC_txtTelNum 1010
#define IDC_txtDateStart 1011
#define IDC_txtDateEnd 1012
#define IDC_txtTotal 1013

// frmMain: the subtotal frame.
#define IDC_fraSubtotal 1100
#define IDC_lblSubtotal_0 1101
#define IDC_lblSubtotal_1 1102
#define IDC_lblSubtotal_2 1103
#define IDC_lblSubtotal_3 1104
#define IDC_lblSubtotal_4 1105
#define IDC_lblSubtotal_5 1106
#define IDC_lblSubtotal_6 1107
#define IDC_lblSubtotal_7 1108
#define IDC_lblSubtotal_8 1109
#define IDC_linSubtotal_0 1120
#define IDC_linSubtotal_1 1121
#define IDC_linSubtotal_2 1122
#define IDC_linSubtotal_3 1123
#define IDC_linSubtotal_4 1124
#define IDC_txtCountTel 1130
#define IDC_txtTimeTel 1131
#define IDC_txtSubtotalTel 1132
#define IDC_txtCountDup 1133
#define IDC_txtTimeDup 1134
#define IDC_txtSubtotalDup 1135

// frmMain: the buttons and the menu commands.
#define IDC_cmdDetailsTel 1200
#define IDC_cmdDetailsDup 1201
#define IDC_mnuOpen 1300
#define IDC_mnuExit 1301
#define IDC_mnuShowHelp 1302
#define IDC_mnuAbout 1303

// frmAbout. OK is the dialog's own default command.
#define IDC_lblTitle 2000
#define IDC_lblVersion 2001
#define IDC_lblCopyright 2002
#define IDC_lblURL 2003
#define IDC_fraNotice 2004
#define IDC_lblNotice_0 2005
#define IDC_lblNotice_1 2006
#define IDC_cmdOK 1

// frmTel and frmDup.
#define IDC_ListView 3000
