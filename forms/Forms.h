#pragma once

#include "forms/Form.h"

namespace forms {

/// The main window: the summary, the two detail buttons and the menus.
extern const Form frmMain;
/// The About box.
extern const Form frmAbout;
/// The list of telephone calls.
extern const Form frmTel;
/// The list of dial-up connections.
extern const Form frmDup;
/// The totals: the check of the statement against its rows, and the breakdowns.
extern const Form frmAnalysis;
/// The Find dialog of the lists: the text, whether case counts, next and previous.
extern const Form frmFind;

} // namespace forms
