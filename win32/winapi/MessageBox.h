#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace win32::winapi {

/// Shows text with an OK button and the icon of type (MB_ICONWARNING ...),
/// modal to owner, and returns when it is closed.
void ShowMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type);

/// Answers ShowMessageBox in place of the box until reset with an empty one.
using MessageBoxHandler
    = std::function<void(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type)>;
void SetMessageBoxHandler(MessageBoxHandler handler);

} // namespace win32::winapi
