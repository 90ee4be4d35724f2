#pragma once

#include <windows.h>

#include <string>

namespace win32::winapi {

/// Puts text on the clipboard as Unicode text, owned by owner; an empty text
/// leaves the clipboard as it was.
void SetClipboardText(HWND owner, const std::wstring& text);

} // namespace win32::winapi
