#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace win32::winapi {

/// What the open dialog is asked and what it answers. Texts are UTF-16 without
/// a buffer limit of their own, so the chosen path comes back whole, whatever
/// its length or characters.
struct OpenFileName {
    HWND owner = nullptr;
    /// Pairs of a description and its patterns, each text ended by a NUL.
    std::wstring filter;
    /// The pair to select, from 1; 0 selects the first.
    int filterIndex = 0;
    std::wstring title;
    DWORD flags = 0;
    /// On return: the full path of the chosen file.
    std::wstring file;
};

/// Shows the system's open dialog modal to ofn.owner. True, with ofn.file
/// set, when the user chose a file; false when the user cancelled or the
/// dialog failed.
bool RunOpenFileDialog(OpenFileName& ofn);

/// The record size the system's open dialog takes for a record without the
/// extension fields: 76 bytes in a 32-bit program, 136 in a 64-bit one.
DWORD OpenFileNameRecordSize();

/// Answers RunOpenFileDialog in place of the dialog until reset with an empty one.
using OpenFileNameHandler = std::function<bool(OpenFileName& ofn)>;
void SetOpenFileNameHandler(OpenFileNameHandler handler);

} // namespace win32::winapi
