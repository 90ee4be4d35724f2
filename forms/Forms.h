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

} // namespace forms
