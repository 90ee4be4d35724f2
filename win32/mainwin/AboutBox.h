#pragma once

#include <windows.h>

namespace mainwin {

/// Shows frmAbout modal to owner: the owner stays disabled until OK, Enter or
/// the close box closes it. Esc does not close it (it has no cancel button).
void ShowAboutBox(HWND owner);

} // namespace mainwin
