#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <string_view>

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

/// Appends count rows to an empty list whose owner keeps their texts and
/// answers for them (AnswerTextRequest): each row's item data is its place,
/// from 0, and its small icon the image list's image, if image is not -1.
void AddTextRequestRows(HWND list, int count, int image);

/// Answers a list's LVN_GETDISPINFOW for the text of a cell whose text the
/// list's owner keeps: text, cut to the request's buffer.
void AnswerTextRequest(NMLVDISPINFOW& request, std::u16string_view text);

} // namespace win32::winapi
