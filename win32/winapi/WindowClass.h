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

/// A 16 x 16 or 32 x 32 picture of the icon resource iconId, shared (never deleted).
HICON LoadIconPicture(int iconId, int size);

/// Moves a window to the rectangle that WM_DPICHANGED suggests (its lParam).
void MoveToSuggestedRect(HWND window, LPARAM suggestedRect);

} // namespace win32::winapi
