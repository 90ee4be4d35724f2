#include "win32/winapi/ListViewText.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include <vector>

namespace win32::winapi {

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

void SetSortArrow(HWND list, int column, int order)
{
    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    const int columns = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < columns; ++i) {
        HDITEMW item{};
        item.mask = HDI_FORMAT;
        SendMessageW(header, HDM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
        if (i == column - 1)
            item.fmt |= order == 0 ? HDF_SORTUP : HDF_SORTDOWN;
        SendMessageW(header, HDM_SETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    }
}

void EnsureFirstSelectedVisible(HWND list)
{
    const auto first = SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
    if (first >= 0)
        SendMessageW(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(first), FALSE);
}

void SelectAllRows(HWND list)
{
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED;
    item.state = LVIS_SELECTED;
    SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
}

void AddTextRequestRows(HWND list, int count, int image)
{
    SetWindowRedraw(list, FALSE);
    ListView_SetItemCount(list, count);
    for (int row = 0; row < count; ++row) {
        // The item data names the row while the control sorts; the list
        // asks for its cells as it shows them: a copy of every cell in the
        // control would make the filling of a long list many times slower.
        LVITEMW item{};
        item.mask = LVIF_TEXT | LVIF_PARAM | (image >= 0 ? LVIF_IMAGE : 0);
        item.iItem = row;
        item.pszText = LPSTR_TEXTCALLBACKW;
        item.iImage = image;
        item.lParam = row;
        SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    SetWindowRedraw(list, TRUE);
}

void AnswerTextRequest(NMLVDISPINFOW& request, std::u16string_view text)
{
    if (!(request.item.mask & LVIF_TEXT) || !request.item.pszText || request.item.cchTextMax <= 0)
        return;
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(request.item.cchTextMax - 1));
    std::copy_n(text.data(), length, request.item.pszText);
    request.item.pszText[length] = L'\0';
}

} // namespace win32::winapi
