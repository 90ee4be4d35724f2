#pragma once

#include <windows.h>

#include <string>

namespace win32::winapi {

/// Gives a list view a tooltip that shows the whole text of a header or a
/// cell beyond the first column that its column cuts (the list's own label
/// tip unfolds a cut first cell). Give it once the list is filled: every
/// message to the list then passes through the tips' subclass, which under
/// Wine makes a fill many times slower.
void AddCutTextTips(HWND list);

/// The whole text of the cell at a point of the list's client area when its
/// column cuts it; empty for a text that shows whole or a point on no cell.
std::wstring CutCellTextAt(HWND list, POINT point);
/// The same for a header, at a point of the header control's client area.
std::wstring CutHeaderTextAt(HWND header, POINT point);

} // namespace win32::winapi
