#pragma once

#include <windows.h>

#include <string>

namespace win32::winapi {

/// The text of a list view's cell (row and subItem from 0), however long.
std::wstring CellText(HWND list, int row, int subItem);

/// The header of the 1-based column shows the system's sort arrow for order
/// (0 ascending, HDF_SORTUP; 1 descending, HDF_SORTDOWN), and no other header does.
void SetSortArrow(HWND list, int column, int order);
/// Scrolls the first selected row, if any, into view.
void EnsureFirstSelectedVisible(HWND list);
/// Selects every row, as Ctrl+A does.
void SelectAllRows(HWND list);

} // namespace win32::winapi
