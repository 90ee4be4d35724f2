#pragma once

#include <windows.h>

#include <string>

namespace win32::details {

/// The list's headers and its selected rows, in the list's order, as
/// tab-separated lines ending in CR LF; empty when no row is selected.
std::wstring SelectedRowsText(HWND list);

} // namespace win32::details
