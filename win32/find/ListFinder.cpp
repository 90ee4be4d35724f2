#include "win32/find/ListFinder.h"

#include "win32/find/FindDialog.h"
#include "win32/winapi/ListViewText.h"
#include "win32/winapi/WideText.h"

#include <commctrl.h>

namespace win32::find {

ListFinder::ListFinder(HWND window, std::function<HWND()> list)
    : window_(window)
    , list_(std::move(list))
{
}

ListFinder::~ListFinder() = default;

bool ListFinder::KeyDown(WORD virtualKey, bool control, bool shift)
{
    if (virtualKey == 'F' && control && !shift) {
        ShowDialog();
        return true;
    }
    if (virtualKey == VK_F3 && !control) {
        FindAgain(shift ? viewer::FindDirection::Previous : viewer::FindDirection::Next);
        return true;
    }
    return false;
}

void ListFinder::ShowDialog()
{
    if (!dialog_ || !dialog_->window()) {
        dialog_ = std::make_unique<FindDialog>(
            window_, [this](const viewer::FindText& text, viewer::FindDirection direction) {
                HWND list = list_();
                return list && FindInList(list, text, direction);
            });
    }
    dialog_->Show();
}

void ListFinder::FindAgain(viewer::FindDirection direction)
{
    if (!dialog_ || !dialog_->FindAgain(direction))
        ShowDialog();
}

HWND ListFinder::dialog() const
{
    return dialog_ ? dialog_->window() : nullptr;
}

bool FindInList(HWND list, const viewer::FindText& text, viewer::FindDirection direction)
{
    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    const int columns = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    const int rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    const int focused = static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    const std::optional<int> row = viewer::FindRow(text, rows, columns, focused, direction,
        [list](int r, int column) { return win32::winapi::Utf16(win32::winapi::CellText(list, r, column)); });
    if (!row)
        return false;
    LVITEMW state{};
    state.stateMask = LVIS_SELECTED;
    state.state = 0;
    SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(*row), reinterpret_cast<LPARAM>(&state));
    SendMessageW(list, LVM_SETSELECTIONMARK, 0, *row);
    SendMessageW(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(*row), FALSE);
    return true;
}

} // namespace win32::find
