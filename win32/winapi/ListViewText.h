#pragma once

#include <windows.h>

#include <string>

namespace win32::winapi {

/// The text of a list view's cell (row and subItem from 0), however long.
std::wstring CellText(HWND list, int row, int subItem);

} // namespace win32::winapi
