#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace win32::winapi {

// The core holds text as UTF-16 in char16_t; the wide system calls take the
// same units as wchar_t.
std::wstring Wide(std::u16string_view text);
std::u16string Utf16(std::wstring_view text);

/// The whole text of a window, however long.
std::wstring WindowText(HWND window);
/// Whether an edit control's whole text shows in it, in its own font.
bool TextFitsEdit(HWND edit);

/// True when text converts to the system's ANSI code page and back unchanged,
/// so that an A call can carry it.
bool FitsAnsiCodePage(std::wstring_view text);

/// text in the system's ANSI code page; only for texts that fit it.
std::string AnsiText(std::wstring_view text);

} // namespace win32::winapi
