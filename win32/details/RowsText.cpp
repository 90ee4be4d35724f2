#include "win32/details/RowsText.h"

#include "viewer/CopyText.h"
#include "win32/winapi/ListViewText.h"
#include "win32/winapi/WideText.h"

#include <commctrl.h>

#include <vector>

namespace win32::details {
namespace {

std::wstring HeaderText(HWND list, int column)
{
    wchar_t buffer[256] = {};
    LVCOLUMNW header{};
    header.mask = LVCF_TEXT;
    header.pszText = buffer;
    header.cchTextMax = 255;
    SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&header));
    return buffer;
}

} // namespace

std::wstring SelectedRowsText(HWND list)
{
    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    const int columns = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    std::vector<std::u16string> headers;
    for (int column = 0; column < columns; ++column)
        headers.push_back(winapi::Utf16(HeaderText(list, column)));
    std::vector<int> rows;
    int row = -1;
    while ((row = static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(row), LVNI_SELECTED))) >= 0)
        rows.push_back(row);
    return winapi::Wide(viewer::CopyText(
        headers, rows, [list](int at, int column) { return winapi::Utf16(winapi::CellText(list, at, column)); },
        u"\r\n"));
}

} // namespace win32::details
