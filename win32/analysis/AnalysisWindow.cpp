#include "win32/analysis/AnalysisWindow.h"

#include "analysis/Analysis.h"
#include "analysis/AnalysisTexts.h"
#include "analysis/DailyCharges.h"
#include "analysis/MarkColours.h"
#include "forms/Forms.h"
#include "win32/analysis/ChargeChart.h"
#include "win32/analysis/MarkIcons.h"
#include "win32/details/ListSortDriver.h"
#include "win32/details/RowsText.h"
#include "win32/find/ListFinder.h"
#include "win32/winapi/Clipboard.h"
#include "win32/winapi/FormControls.h"
#include "win32/winapi/HighContrast.h"
#include "win32/winapi/ListViewText.h"
#include "win32/winapi/ListViewTips.h"
#include "win32/winapi/Twips.h"
#include "win32/winapi/WideText.h"
#include "win32/winapi/WindowClass.h"
#include "win32/winapi/WindowFont.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <utility>

namespace win32::analysis {
namespace {

constexpr const wchar_t* kClassName = L"Marrowick.frmAnalysis";
const forms::Form& kForm = forms::frmAnalysis;

const forms::Control& FormControl(std::string_view name)
{
    return *forms::FindControl(kForm, name);
}

std::vector<std::vector<std::u16string>> BreakdownRows(const ::analysis::Breakdown& breakdown)
{
    std::vector<std::vector<std::u16string>> rows;
    rows.reserve(breakdown.size());
    for (const ::analysis::BreakdownEntry& entry : breakdown)
        rows.push_back(::analysis::BreakdownCells(entry));
    return rows;
}

COLORREF ColourRef(::analysis::Rgb colour)
{
    return RGB(colour.red, colour.green, colour.blue);
}

bool KeyDown(int key)
{
    return (GetKeyState(key) & 0x8000) != 0;
}

} // namespace

AnalysisWindow::AnalysisWindow(
    const statement::Statement& statement, const statement::LoadResult& lastLoad, std::function<void()> onClosed)
    : statement_(statement)
    , lastLoad_(lastLoad)
    , onClosed_(std::move(onClosed))
{
}

AnalysisWindow::~AnalysisWindow()
{
    if (font_)
        DeleteObject(font_);
    if (markIcons_)
        ImageList_Destroy(markIcons_);
}

AnalysisWindow* AnalysisWindow::Open(
    const statement::Statement& statement, const statement::LoadResult& lastLoad, std::function<void()> onClosed)
{
    auto* window = new AnalysisWindow(statement, lastLoad, std::move(onClosed));
    if (window->Create())
        return window;
    delete window;
    return nullptr;
}

bool AnalysisWindow::Create()
{
    winapi::RegisterWindowClass(kClassName, &winapi::ObjectWindowProc<AnalysisWindow>, winapi::IconId(kForm.icon));
    const std::wstring caption = winapi::Wide(kForm.caption);
    // No owner: the window stays open beside the main window.
    HWND window = CreateWindowExW(winapi::FormExStyle(kForm) | WS_EX_CONTROLPARENT, kClassName, caption.c_str(),
        winapi::FormStyle(kForm) | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
        nullptr, GetModuleHandleW(nullptr), this);
    if (!window)
        return false;
    created_ = true; // from here on the window owns this object
    ShowWindow(window_, SW_SHOWNORMAL);
    return true;
}

LRESULT AnalysisWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        CreateControls();
        SetDpi(winapi::WindowDpi(window_));
        finder_ = std::make_unique<find::ListFinder>(window_, [this] { return FindTarget(); });
        return 0;
    case WM_SIZE:
        LayOut();
        return 0;
    case WM_DPICHANGED:
        winapi::MoveToSuggestedRect(window_, lParam);
        SetDpi(HIWORD(wParam));
        return 0;
    case WM_SETFOCUS:
        SetFocus(lists_.front().window);
        return 0;
    case WM_DROPFILES:
        if (!dropTarget_)
            break;
        SendMessageW(dropTarget_, WM_DROPFILES, wParam, lParam);
        return 0;
    case WM_CTLCOLORSTATIC:
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->hwndFrom == tabBreakdowns_ && header->code == TCN_SELCHANGE) {
            ShowPage(TabCtrl_GetCurSel(tabBreakdowns_));
            return 0;
        }
        List* list = FindList(header->hwndFrom);
        if (!list)
            break;
        if (header->code == LVN_GETDISPINFOW) {
            auto& request = *reinterpret_cast<NMLVDISPINFOW*>(lParam);
            const auto row = static_cast<std::size_t>(request.item.lParam);
            const auto column = static_cast<std::size_t>(request.item.iSubItem);
            const bool known = row < list->rows.size() && column < list->rows[row].size();
            winapi::AnswerTextRequest(
                request, known ? std::u16string_view(list->rows[row][column]) : std::u16string_view());
            return 0;
        }
        if (header->code == NM_CUSTOMDRAW && list == &lists_.front())
            return CheckCustomDraw(*reinterpret_cast<NMLVCUSTOMDRAW*>(lParam));
        if (header->code == NM_SETFOCUS)
            lastList_ = list->window;
        if (header->code == LVN_COLUMNCLICK) {
            ListViewColumnClick(*list, reinterpret_cast<const NMLISTVIEW*>(lParam)->iSubItem + 1);
            return 0;
        }
        if (header->code == LVN_KEYDOWN) {
            const WORD key = reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey;
            if (key == 'C' && KeyDown(VK_CONTROL))
                CopySelectedRows(list->window);
            else if (key == 'A' && KeyDown(VK_CONTROL))
                winapi::SelectAllRows(list->window);
            else
                finder_->KeyDown(key, KeyDown(VK_CONTROL), KeyDown(VK_SHIFT));
            return 0;
        }
        break;
    }
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void AnalysisWindow::CreateControls()
{
    const ::analysis::StatementAnalysis result = ::analysis::AnalyseStatement(statement_, lastLoad_);

    winapi::CreateFormControls(window_, kForm);
    lblCompleteness_ = GetDlgItem(window_, winapi::ControlId("lblCompleteness"));
    SetWindowTextW(lblCompleteness_, winapi::Wide(::analysis::CheckSentence(result)).c_str());

    std::vector<std::vector<std::u16string>> checkRows;
    for (const ::analysis::CheckItem& item : result.check) {
        checkRows.push_back(::analysis::CheckCells(item));
        marks_.push_back(::analysis::MarkOf(item));
    }
    HWND lvwCheck = AddList(FormControl("lvwCheck"), std::move(checkRows), false).window;
    // The check keeps its order, so that a row's place names its mark.
    for (std::size_t row = 0; row < marks_.size(); ++row) {
        LVITEMW item{};
        item.mask = LVIF_IMAGE;
        item.iItem = static_cast<int>(row);
        item.iImage = MarkImage(marks_[row]);
        SendMessageW(lvwCheck, LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }

    const forms::Control& tabs = FormControl("tabBreakdowns");
    tabBreakdowns_ = CreateWindowExW(0, WC_TABCONTROLW, winapi::Wide(tabs.accessibleName).c_str(),
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, 0, 0, 0, 0, window_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(winapi::ControlId(tabs))), GetModuleHandleW(nullptr), nullptr);

    const std::pair<std::string_view, const ::analysis::Breakdown*> breakdowns[] = {
        {"lvwTelByDay", &result.calls.byDay},
        {"lvwTelByArea", &result.calls.byArea},
        {"lvwTelByKind", &result.calls.byKind},
        {"lvwTelByNumber", &result.calls.byNumber},
        {"lvwDupByDay", &result.connections.byDay},
    };
    for (const forms::Control& page : kForm.controls) {
        if (page.parent != tabs.name)
            continue;
        HWND window = nullptr;
        if (page.kind == forms::ControlKind::Chart) {
            window = ChargeChart::Create(window_, winapi::ControlId(page), ::analysis::ChargesPerDay(result));
        } else {
            const auto breakdown = std::find_if(std::begin(breakdowns), std::end(breakdowns),
                [&](const auto& entry) { return entry.first == page.name; });
            if (breakdown == std::end(breakdowns))
                continue; // a list this window has no rows for
            window = AddList(page, BreakdownRows(*breakdown->second), true).window;
            ShowWindow(window, SW_HIDE);
        }
        if (!window)
            continue;
        std::wstring caption = winapi::Wide(page.caption);
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption.data();
        SendMessageW(tabBreakdowns_, TCM_INSERTITEMW, pages_.size(), reinterpret_cast<LPARAM>(&item));
        pages_.push_back(window);
    }
    // The focus goes from the check to the tab bar and on to the page shown.
    HWND previous = lists_.front().window;
    for (HWND next : {tabBreakdowns_}) {
        SetWindowPos(next, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = next;
    }
    for (HWND page : pages_) {
        SetWindowPos(page, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = page;
    }
    ShowPage(0);
}

AnalysisWindow::List& AnalysisWindow::AddList(
    const forms::Control& control, std::vector<std::vector<std::u16string>> rows, bool sortable)
{
    // The window destroys the check's icons itself, at each change of dpi too.
    HWND list = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, winapi::Wide(control.accessibleName).c_str(),
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS
            | (sortable ? 0 : LVS_NOSORTHEADER),
        0, 0, 0, 0, window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(winapi::ControlId(control))),
        GetModuleHandleW(nullptr), nullptr);
    // A first cell cut by its column unfolds whole while the pointer rests on it.
    constexpr DWORD kStyles = LVS_EX_FULLROWSELECT | LVS_EX_LABELTIP;
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, kStyles, kStyles);
    for (std::size_t i = 0; i < control.columns.size(); ++i) {
        std::wstring header = winapi::Wide(control.columns[i].header);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_FMT | LVCF_SUBITEM;
        column.fmt = control.columns[i].alignment == forms::Alignment::Right ? LVCFMT_RIGHT : LVCFMT_LEFT;
        column.pszText = header.data();
        column.iSubItem = static_cast<int>(i);
        SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
    }
    // A row's item data is its place in the breakdown.
    winapi::AddTextRequestRows(list, static_cast<int>(rows.size()), -1);
    winapi::AddCutTextTips(list);
    lists_.push_back({list, control.columns, sortable, {}, std::move(rows)});
    return lists_.back();
}

void AnalysisWindow::SetDpi(UINT dpi)
{
    dpi_ = dpi;
    HFONT font = winapi::CreateWindowFont(dpi);
    for (HWND child = GetWindow(window_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (font_)
        DeleteObject(font_);
    font_ = font;
    if (HWND chart = GetDlgItem(window_, winapi::ControlId("chtChargeByDay")))
        ChargeChart::SetDpi(chart, dpi);
    for (const List& list : lists_) {
        for (std::size_t i = 0; i < list.columns.size(); ++i)
            SendMessageW(list.window, LVM_SETCOLUMNWIDTH, i, winapi::Twips(list.columns[i].width, dpi));
    }
    // The marks' icons, drawn afresh at the system's small-icon size.
    HIMAGELIST icons = CreateMarkIcons(winapi::SmallIconSize(dpi));
    SendMessageW(lists_.front().window, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(icons));
    if (markIcons_)
        ImageList_Destroy(markIcons_);
    markIcons_ = icons;
    winapi::SetWindowIcons(window_, winapi::IconId(kForm.icon), dpi);
    winapi::SetClientSizeTwips(window_, kForm.clientWidth, kForm.clientHeight, dpi);
    LayOut();
    InvalidateRect(window_, nullptr, TRUE);
}

// The controls sit where the form places them in a window of the form's size.
// Each keeps its margin to the window's right edge as the window is resized,
// and the tab control also its margin to the bottom edge. A completeness text
// that wraps to more lines than its label's place holds moves the check and
// the tab control down, so that every line shows.
void AnalysisWindow::LayOut()
{
    if (lists_.empty() || !tabBreakdowns_)
        return;
    RECT client{};
    GetClientRect(window_, &client);
    const int wider = client.right - winapi::Twips(kForm.clientWidth, dpi_);
    const int higher = client.bottom - winapi::Twips(kForm.clientHeight, dpi_);
    const auto place = [&](std::string_view name) {
        forms::PixelRect rect = forms::TwipsToPixels(FormControl(name).rect, static_cast<int>(dpi_));
        rect.width = std::max(0, rect.width + wider);
        return rect;
    };

    forms::PixelRect label = place("lblCompleteness");
    const int formHeight = label.height;
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(lblCompleteness_)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(lblCompleteness_, text.data(), static_cast<int>(text.size()))));
    HDC dc = GetDC(window_);
    HGDIOBJ old = SelectObject(dc, font_);
    RECT needed{0, 0, label.width, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(window_, dc);
    label.height = std::max<int>(formHeight, needed.bottom);
    const int pushed = label.height - formHeight;
    winapi::PlacePixels(lblCompleteness_, label);

    forms::PixelRect check = place("lvwCheck");
    check.top += pushed;
    winapi::PlacePixels(lists_.front().window, check);
    forms::PixelRect tabs = place("tabBreakdowns");
    tabs.top += pushed;
    tabs.height = std::max(0, tabs.height + higher - pushed);
    winapi::PlacePixels(tabBreakdowns_, tabs);

    // The pages fill the tab control's display area, whatever its tabs' height.
    RECT display{tabs.left, tabs.top, tabs.left + tabs.width, tabs.top + tabs.height};
    SendMessageW(tabBreakdowns_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    const forms::PixelRect page{static_cast<int>(display.left), static_cast<int>(display.top),
        static_cast<int>(std::max(0L, display.right - display.left)),
        static_cast<int>(std::max(0L, display.bottom - display.top))};
    for (HWND window : pages_)
        winapi::PlacePixels(window, page);
}

void AnalysisWindow::ShowPage(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= pages_.size())
        return;
    TabCtrl_SetCurSel(tabBreakdowns_, index);
    if (FindList(pages_[static_cast<std::size_t>(index)]))
        lastList_ = pages_[static_cast<std::size_t>(index)];
    for (std::size_t i = 0; i < pages_.size(); ++i)
        ShowWindow(pages_[i], static_cast<int>(i) == index ? SW_SHOW : SW_HIDE);
}

void AnalysisWindow::StepPage(int by)
{
    const int count = static_cast<int>(pages_.size());
    if (count == 0)
        return;
    ShowPage(((TabCtrl_GetCurSel(tabBreakdowns_) + by) % count + count) % count);
}

void AnalysisWindow::forwardDropsTo(HWND target)
{
    dropTarget_ = target;
    DragAcceptFiles(window_, TRUE);
}

bool AnalysisWindow::PreTranslateMessage(MSG& message)
{
    if (!window_ || (message.hwnd != window_ && !IsChild(window_, message.hwnd)))
        return false;
    if (message.message == WM_KEYDOWN && KeyDown(VK_CONTROL)) {
        const bool shift = KeyDown(VK_SHIFT);
        switch (message.wParam) {
        case VK_TAB:
            StepPage(shift ? -1 : 1);
            return true;
        case VK_NEXT:
            StepPage(1);
            return true;
        case VK_PRIOR:
            StepPage(-1);
            return true;
        default:
            break;
        }
    }
    return IsDialogMessageW(window_, &message);
}

AnalysisWindow::List* AnalysisWindow::FindList(HWND window)
{
    const auto found = std::ranges::find(lists_, window, &List::window);
    return found == lists_.end() ? nullptr : &*found;
}

void AnalysisWindow::ListViewColumnClick(List& list, int column)
{
    if (!list.sortable)
        return;
    sortrules::ApplyColumnClick(list.sortState, column);
    const auto index = static_cast<std::size_t>(column - 1);
    const forms::SortKind kind = index < list.columns.size() ? list.columns[index].kind : forms::SortKind::Text;
    details::SortListView(list.window, list.sortState.SortKey, static_cast<int>(kind), list.sortState.SortOrder);
    winapi::SetSortArrow(list.window, list.sortState.SortKey, list.sortState.SortOrder);
    winapi::EnsureFirstSelectedVisible(list.window);
    InvalidateRect(list.window, nullptr, TRUE);
    UpdateWindow(list.window);
}

HWND AnalysisWindow::FindTarget() const
{
    // The list that last took the focus or was shown on its page: the check's
    // while the chart is shown.
    HWND check = lists_.front().window;
    const int page = TabCtrl_GetCurSel(tabBreakdowns_);
    const bool shown = page >= 0 && static_cast<std::size_t>(page) < pages_.size()
        && pages_[static_cast<std::size_t>(page)] == lastList_;
    return lastList_ && (lastList_ == check || shown) ? lastList_ : check;
}

// Under high contrast the rows keep the system's colours: the icon and the
// word still tell the marks apart.
LRESULT AnalysisWindow::CheckCustomDraw(NMLVCUSTOMDRAW& draw) const
{
    if (winapi::HighContrast())
        return CDRF_DODEFAULT;
    if (draw.nmcd.dwDrawStage == CDDS_PREPAINT)
        return CDRF_NOTIFYITEMDRAW;
    if (draw.nmcd.dwDrawStage == CDDS_ITEMPREPAINT && draw.nmcd.dwItemSpec < marks_.size()) {
        if (const auto colours = ::analysis::MarkRowColours(marks_[draw.nmcd.dwItemSpec])) {
            draw.clrTextBk = ColourRef(colours->background);
            draw.clrText = ColourRef(colours->text);
        }
    }
    return CDRF_DODEFAULT;
}

void AnalysisWindow::CopySelectedRows(HWND list) const
{
    winapi::SetClipboardText(window_, details::SelectedRowsText(list));
}

} // namespace win32::analysis
