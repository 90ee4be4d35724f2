#pragma once

#include <windows.h>

namespace win32::mainwin {

/// Shows frmAbout modal to owner: the owner stays disabled until OK, Enter or
/// the close box closes it. Esc does not close it (it has no cancel button).
void ShowAboutBox(HWND owner);

} // namespace win32::mainwin
