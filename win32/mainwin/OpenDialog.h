#pragma once

#include <windows.h>

#include <string>

namespace win32::mainwin {

/// Asks the user for a statement file, modal to owner; the full path of the
/// chosen file, or the empty text when the user cancelled.
std::wstring ShowOpenDialog(HWND owner, const std::wstring& filter);

} // namespace win32::mainwin
