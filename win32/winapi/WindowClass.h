#pragma once

#include "forms/Form.h"

#include <windows.h>

namespace win32::winapi {

/// Registers a top-level window class of this program once: the button face
/// background, the arrow pointer and the icon resource iconId in its 32- and
/// 16-pixel pictures. Later calls with the same name do nothing.
void RegisterWindowClass(const wchar_t* className, WNDPROC procedure, int iconId);

/// The icon resource of a form's icon, 0 for none.
int IconId(forms::FormIcon icon);

/// A size x size picture of the icon resource iconId, shared (never deleted):
/// its 16 or 32 pixel picture, or the nearer one scaled for another size.
HICON LoadIconPicture(int iconId, int size);

/// The system's small-icon size at dpi (16 pixels at 96 dpi, 24 at 144).
int SmallIconSize(UINT dpi);

/// Gives window the pictures of the icon resource iconId at the system's
/// small- and large-icon sizes at dpi, for its title bar and the task bar;
/// the class's pictures are those of 96 dpi.
void SetWindowIcons(HWND window, int iconId, UINT dpi);

/// Moves a window to the rectangle that WM_DPICHANGED suggests (its lParam).
void MoveToSuggestedRect(HWND window, LPARAM suggestedRect);

} // namespace win32::winapi
