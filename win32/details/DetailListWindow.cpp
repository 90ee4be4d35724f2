#include "win32/details/DetailListWindow.h"

#include "viewer/ListRows.h"
#include "win32/details/ListSortDriver.h"
#include "win32/details/RowsText.h"
#include "win32/find/ListFinder.h"
#include "win32/ids/ControlIds.h"
#include "win32/ids/ResourceIds.h"
#include "win32/winapi/Clipboard.h"
#include "win32/winapi/FormControls.h"
#include "win32/winapi/ListViewText.h"
#include "win32/winapi/ListViewTips.h"
#include "win32/winapi/Twips.h"
#include "win32/winapi/WideText.h"
#include "win32/winapi/WindowClass.h"
#include "win32/winapi/WindowFont.h"

#include <commctrl.h>
#include <shellapi.h>

#include <utility>

namespace win32::details {
namespace {

constexpr const wchar_t* kClassName = L"Marrowick.DetailList";

} // namespace

DetailListWindow::DetailListWindow(sortrules::DetailWindow window, const forms::Form& form,
    const statement::Statement& statement, std::function<void()> onClosed)
    : form_(form)
    , columns_(forms::ListColumns(form, "ListView"))
    , onClosed_(std::move(onClosed))
    , list_(window, statement, *this)
{
}

DetailListWindow::~DetailListWindow()
{
    if (ilsIcon_)
        ImageList_Destroy(ilsIcon_);
    if (font_)
        DeleteObject(font_);
}

bool DetailListWindow::Create()
{
    // The two detail windows share their class, and so their icon.
    win32::winapi::RegisterWindowClass(
        kClassName, &win32::winapi::ObjectWindowProc<DetailListWindow>, win32::winapi::IconId(form_.icon));
    const std::wstring caption = win32::winapi::Wide(form_.caption);
    // No owner: the window stays open beside the main window.
    HWND window = CreateWindowExW(win32::winapi::FormExStyle(form_), kClassName, caption.c_str(),
        win32::winapi::FormStyle(form_), CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
        GetModuleHandleW(nullptr), this);
    if (!window)
        return false;
    // From here on the window owns this object.
    created_ = true;
    SynchroData();
    win32::winapi::AddCutTextTips(listView_);
    ShowWindow(window_, SW_SHOWNORMAL);
    return true;
}

LRESULT DetailListWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        CreateListView();
        finder_ = std::make_unique<win32::find::ListFinder>(window_, [this] { return listView_; });
        LayOut(win32::winapi::WindowDpi(window_));
        return 0;
    case WM_SIZE:
        MoveWindow(listView_, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    case WM_DPICHANGED: {
        win32::winapi::MoveToSuggestedRect(window_, lParam);
        LayOut(HIWORD(wParam));
        return 0;
    }
    case WM_SETFOCUS:
        SetFocus(listView_);
        return 0;
    case WM_DROPFILES:
        if (!dropTarget_)
            break;
        SendMessageW(dropTarget_, WM_DROPFILES, wParam, lParam);
        return 0;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->hwndFrom != listView_)
            break;
        if (header->code == LVN_GETDISPINFOW) {
            CellText(*reinterpret_cast<NMLVDISPINFOW*>(lParam));
            return 0;
        }
        if (header->code == LVN_COLUMNCLICK) {
            list_.ListViewColumnClick(reinterpret_cast<const NMLISTVIEW*>(lParam)->iSubItem + 1);
            return 0;
        }
        if (header->code == LVN_KEYDOWN) {
            const auto* key = reinterpret_cast<const NMLVKEYDOWN*>(lParam);
            const bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
            if (key->wVKey == 'C' && control)
                CopySelectedRows();
            else if (key->wVKey == 'A' && control)
                win32::winapi::SelectAllRows(listView_);
            else
                finder_->KeyDown(key->wVKey, control, (GetKeyState(VK_SHIFT) & 0x8000) != 0);
            return 0;
        }
        break;
    }
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void DetailListWindow::CreateListView()
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    listView_ = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS, 0, 0, 0, 0, window_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_ListView)), instance, nullptr);
    // A first cell cut by its column unfolds whole while the pointer rests on it.
    constexpr DWORD kStyles = LVS_EX_FULLROWSELECT | LVS_EX_LABELTIP;
    SendMessageW(listView_, LVM_SETEXTENDEDLISTVIEWSTYLE, kStyles, kStyles);

    for (std::size_t i = 0; i < columns_.size(); ++i) {
        std::wstring header = win32::winapi::Wide(columns_[i].header);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_FMT | LVCF_SUBITEM;
        column.fmt = columns_[i].alignment == forms::Alignment::Right ? LVCFMT_RIGHT : LVCFMT_LEFT;
        column.pszText = header.data();
        column.iSubItem = static_cast<int>(i);
        SendMessageW(listView_, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
    }
}

void DetailListWindow::LayOut(UINT dpi)
{
    HFONT font = win32::winapi::CreateWindowFont(dpi);
    SendMessageW(listView_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    if (font_)
        DeleteObject(font_);
    font_ = font;
    // The list's small icon: the windows' icon at the system's small-icon size.
    const int iconSize = win32::winapi::SmallIconSize(dpi);
    HIMAGELIST icons = ImageList_Create(iconSize, iconSize, ILC_COLOR32 | ILC_MASK, 1, 0);
    ImageList_AddIcon(icons, win32::winapi::LoadIconPicture(IDI_DETAIL, iconSize));
    SendMessageW(listView_, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(icons));
    if (ilsIcon_)
        ImageList_Destroy(ilsIcon_);
    ilsIcon_ = icons;
    win32::winapi::SetWindowIcons(window_, win32::winapi::IconId(form_.icon), dpi);
    for (std::size_t i = 0; i < columns_.size(); ++i)
        SendMessageW(listView_, LVM_SETCOLUMNWIDTH, i, win32::winapi::Twips(columns_[i].width, dpi));
    win32::winapi::SetClientSizeTwips(window_, form_.clientWidth, form_.clientHeight, dpi);
}

void DetailListWindow::forwardDropsTo(HWND target)
{
    dropTarget_ = target;
    DragAcceptFiles(window_, TRUE);
}

void DetailListWindow::SynchroData()
{
    list_.SynchroData();
}

void DetailListWindow::ShowRows(viewer::ListRows& rows)
{
    ClearList();
    rows_ = &rows;
    // A row's item data is its place in the table.
    win32::winapi::AddTextRequestRows(listView_, rows.RowCount(), 0);
}

void DetailListWindow::CellText(NMLVDISPINFOW& request)
{
    const auto index = static_cast<int>(request.item.lParam);
    const int column = request.item.iSubItem;
    const bool known = rows_ && index >= 0 && index < rows_->RowCount() && column >= 0 && column < rows_->ColumnCount();
    win32::winapi::AnswerTextRequest(request, known ? rows_->Cell(index, column) : std::u16string_view());
}

// Empties the list and switches off the control's own sorting.
void DetailListWindow::ClearList()
{
    SendMessageW(listView_, LVM_DELETEALLITEMS, 0, 0);
    const LONG_PTR style = GetWindowLongPtrW(listView_, GWL_STYLE);
    SetWindowLongPtrW(listView_, GWL_STYLE, style & ~static_cast<LONG_PTR>(LVS_SORTASCENDING | LVS_SORTDESCENDING));
}

void DetailListWindow::SortListView(int key, int kind, int order)
{
    details::SortListView(listView_, key, kind, order);
    InvalidateRect(listView_, nullptr, TRUE);
    UpdateWindow(listView_);
}

void DetailListWindow::ShowSortArrow(int column, int order)
{
    win32::winapi::SetSortArrow(listView_, column, order);
}

void DetailListWindow::ScrollToFirstSelected()
{
    win32::winapi::EnsureFirstSelectedVisible(listView_);
}

void DetailListWindow::CopySelectedRows() const
{
    win32::winapi::SetClipboardText(window_, SelectedRowsText(listView_));
}

} // namespace win32::details
