#include "win32/details/RowsText.h"

#include "win32/winapi/ListViewText.h"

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
    std::wstring rows;
    int row = -1;
    while (
        (row = static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(row), LVNI_SELECTED))) >= 0) {
        for (int column = 0; column < columns; ++column) {
            if (column > 0)
                rows += L'\t';
            rows += winapi::CellText(list, row, column);
        }
        rows += L"\r\n";
    }
    if (rows.empty())
        return {};
    std::wstring text;
    for (int column = 0; column < columns; ++column) {
        if (column > 0)
            text += L'\t';
        text += HeaderText(list, column);
    }
    return text + L"\r\n" + rows;
}

} // namespace win32::details
