#include "win32/details/RowsText.h"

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

std::wstring CellText(HWND list, int row, int subItem)
{
    // The control gives no length; grow the buffer until the text fits.
    std::vector<wchar_t> buffer(256);
    for (;;) {
        LVITEMW item{};
        item.iSubItem = subItem;
        item.pszText = buffer.data();
        item.cchTextMax = static_cast<int>(buffer.size());
        const auto copied = static_cast<std::size_t>(
            SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)));
        if (copied + 1 < buffer.size())
            return std::wstring(buffer.data(), copied);
        buffer.resize(buffer.size() * 2);
    }
}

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
            rows += CellText(list, row, column);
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
