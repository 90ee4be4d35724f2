#pragma once

#include <windows.h>

#include <string>

namespace win32::winapi {

/// Gives a list view a tooltip that shows the whole text of a header or a
/// cell beyond the first column that its column cuts (the list's own label
/// tip unfolds a cut first cell), made as the mouse first comes over the
/// list or its header. The list's and its header's window procedures are
/// the tips' from then on, until the list is destroyed.
void AddCutTextTips(HWND list);

/// The whole text of the cell at a point of the list's client area when its
/// column cuts it; empty for a text that shows whole or a point on no cell.
std::wstring CutCellTextAt(HWND list, POINT point);
/// The same for a header, at a point of the header control's client area.
std::wstring CutHeaderTextAt(HWND header, POINT point);

} // namespace win32::winapi
