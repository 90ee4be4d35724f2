#pragma once

#include <string_view>

// The control IDs of the windows, one row per control: its design name and
// its ID. IDC_<name> (IDC_<name>_<i> for element i of a control array) is
// made from each row, and so is the lookup by design name that makes a form's
// controls. Other programs find a control by its window's caption and these
// IDs, so they never change meaning.
// clang-format off
#define MARROWICK_CONTROL_IDS(CONTROL, ELEMENT) \
    CONTROL(fraSummary, 1000) \
    ELEMENT(lblSummary, 0, 1001) \
    ELEMENT(lblSummary, 1, 1002) \
    ELEMENT(lblSummary, 2, 1003) \
    ELEMENT(lblSummary, 3, 1004) \
    ELEMENT(lblSummary, 4, 1005) \
    CONTROL(txtTelNum, 1010) \
    CONTROL(txtDateStart, 1011) \
    CONTROL(txtDateEnd, 1012) \
    CONTROL(txtTotal, 1013) \
    CONTROL(fraSubtotal, 1100) \
    ELEMENT(lblSubtotal, 0, 1101) \
    ELEMENT(lblSubtotal, 1, 1102) \
    ELEMENT(lblSubtotal, 2, 1103) \
    ELEMENT(lblSubtotal, 3, 1104) \
    ELEMENT(lblSubtotal, 4, 1105) \
    ELEMENT(lblSubtotal, 5, 1106) \
    ELEMENT(lblSubtotal, 6, 1107) \
    ELEMENT(lblSubtotal, 7, 1108) \
    ELEMENT(lblSubtotal, 8, 1109) \
    ELEMENT(linSubtotal, 0, 1120) \
    ELEMENT(linSubtotal, 1, 1121) \
    ELEMENT(linSubtotal, 2, 1122) \
    ELEMENT(linSubtotal, 3, 1123) \
    ELEMENT(linSubtotal, 4, 1124) \
    CONTROL(txtCountTel, 1130) \
    CONTROL(txtTimeTel, 1131) \
    CONTROL(txtSubtotalTel, 1132) \
    CONTROL(txtCountDup, 1133) \
    CONTROL(txtTimeDup, 1134) \
    CONTROL(txtSubtotalDup, 1135) \
    CONTROL(cmdDetailsTel, 1200) \
    CONTROL(cmdDetailsDup, 1201) \
    CONTROL(mnuOpen, 1300) \
    CONTROL(mnuExit, 1301) \
    CONTROL(mnuShowHelp, 1302) \
    CONTROL(mnuAbout, 1303) \
    CONTROL(mnuAnalysis, 1304) \
    CONTROL(lblTitle, 2000) \
    CONTROL(lblVersion, 2001) \
    CONTROL(lblCopyright, 2002) \
    CONTROL(lblURL, 2003) \
    CONTROL(fraNotice, 2004) \
    ELEMENT(lblNotice, 0, 2005) \
    ELEMENT(lblNotice, 1, 2006) \
    CONTROL(cmdOK, 1) \
    CONTROL(ListView, 3000) \
    CONTROL(lblFind, 4000) \
    CONTROL(txtFind, 4001) \
    CONTROL(chkIgnoreCase, 4002) \
    CONTROL(lblResult, 4003) \
    CONTROL(cmdFindNext, 1) \
    CONTROL(cmdFindPrevious, 4004) \
    CONTROL(lblCompleteness, 5000) \
    CONTROL(lvwCheck, 5001) \
    CONTROL(tabBreakdowns, 5002) \
    CONTROL(chtChargeByDay, 5003) \
    CONTROL(lvwTelByDay, 5004) \
    CONTROL(lvwTelByArea, 5005) \
    CONTROL(lvwTelByKind, 5006) \
    CONTROL(lvwTelByNumber, 5007) \
    CONTROL(lvwDupByDay, 5008)
// clang-format on

#define MARROWICK_CONTROL_ID(name, id) IDC_##name = id,
#define MARROWICK_ELEMENT_ID(name, index, id) IDC_##name##_##index = id,
enum : int { MARROWICK_CONTROL_IDS(MARROWICK_CONTROL_ID, MARROWICK_ELEMENT_ID) };
#undef MARROWICK_CONTROL_ID
#undef MARROWICK_ELEMENT_ID

namespace win32::ids {

/// A control's design name, as "lblSubtotal(3)" or "txtTelNum", with its ID.
struct ControlIdRow {
    std::string_view designName;
    int id;
};

#define MARROWICK_CONTROL_ROW(name, id) {#name, id},
#define MARROWICK_ELEMENT_ROW(name, index, id) {#name "(" #index ")", id},
inline constexpr ControlIdRow kControlIds[] = {MARROWICK_CONTROL_IDS(MARROWICK_CONTROL_ROW, MARROWICK_ELEMENT_ROW)};
#undef MARROWICK_CONTROL_ROW
#undef MARROWICK_ELEMENT_ROW

} // namespace win32::ids
