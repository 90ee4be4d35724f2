#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

namespace win32::winapi {

/// Opens file with the shell's operation, as ShellExecuteA does; the texts
/// are given as UTF-16 and passed to the ANSI call when they fit the system
/// code page, to the wide one otherwise (a folder name in another script).
/// Gives more than 32 when the shell opened it.
std::intptr_t RunShellExecute(HWND window, const std::wstring& operation, const std::wstring& file,
    const std::wstring& parameters, const std::wstring& directory, int showCommand);

/// Answers RunShellExecute in place of the shell until reset with an empty one.
using ShellExecuteHandler = std::function<std::intptr_t(HWND window, const std::wstring& operation,
    const std::wstring& file, const std::wstring& parameters, const std::wstring& directory, int showCommand)>;
void SetShellExecuteHandler(ShellExecuteHandler handler);

} // namespace win32::winapi
