#include "win32/winapi/ListViewTips.h"

#include "win32/winapi/ListViewText.h"

#include <commctrl.h>

namespace win32::winapi {
namespace {

// The room a list or a header leaves between a column's edges and its text.
int TextPadding()
{
    return 6 * GetSystemMetrics(SM_CXEDGE);
}

bool Fits(HWND control, const std::wstring& text, int width)
{
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return size.cx + TextPadding() <= width;
}

HWND Header(HWND list)
{
    return reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
}

// The tip's text while it is shown, which the tooltip reads from here, and
// the window procedures of the list and its header that the tips' own come
// before. The tips take the windows' messages through their procedures, not
// through comctl32's subclasses: under Wine each of those costs round trips
// to the server on every message, which made a sort of 32767 rows take many
// seconds.
struct TipState {
    HWND list = nullptr;
    HWND tips = nullptr; // made as the mouse first comes, so that opening a window makes none
    std::wstring text;
    POINT lastCell{-1, -1};
    WNDPROC listProc = nullptr;
    HWND header = nullptr;
    WNDPROC headerProc = nullptr;
};

TipState* StateOf(HWND window)
{
    return reinterpret_cast<TipState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void AddTool(HWND tips, HWND owner, HWND tool)
{
    TOOLINFOW info{};
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    info.uFlags = TTF_IDISHWND;
    info.hwnd = owner;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    info.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

HWND TipsOf(TipState& state)
{
    if (!state.tips) {
        state.tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, state.list, nullptr, GetModuleHandleW(nullptr),
            nullptr);
        AddTool(state.tips, state.list, state.list);
        if (state.header)
            AddTool(state.tips, state.list, state.header);
    }
    return state.tips;
}

// The tooltip sees the mouse over its tools only through what is relayed to it.
void RelayMouse(TipState& state, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message < WM_MOUSEFIRST || message > WM_MOUSELAST)
        return;
    MSG relayed{window, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
    SendMessageW(TipsOf(state), TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

LRESULT CALLBACK HeaderTipsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    TipState* state = StateOf(window);
    const WNDPROC next = state->headerProc;
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(next));
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        state->header = nullptr;
    } else {
        RelayMouse(*state, window, message, wParam, lParam);
    }
    return CallWindowProcW(next, window, message, wParam, lParam);
}

LRESULT CALLBACK ListTipsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    TipState* state = StateOf(window);
    const WNDPROC next = state->listProc;
    RelayMouse(*state, window, message, wParam, lParam);
    switch (message) {
    case WM_NOTIFY: {
        auto* info = reinterpret_cast<NMTTDISPINFOW*>(lParam);
        if (info->hdr.hwndFrom != state->tips || info->hdr.code != TTN_GETDISPINFOW)
            break;
        HWND tool = reinterpret_cast<HWND>(info->hdr.idFrom);
        POINT point{};
        GetCursorPos(&point);
        ScreenToClient(tool, &point);
        state->text = tool == window ? CutCellTextAt(window, point) : CutHeaderTextAt(tool, point);
        info->lpszText = state->text.data();
        return 0;
    }
    case WM_MOUSEMOVE: {
        // Each cell is a tip of its own: moving to another one hides the tip
        // shown, and the next one asks for its text anew.
        LVHITTESTINFO hit{};
        hit.pt = POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        SendMessageW(window, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit));
        if (hit.iSubItem != state->lastCell.x || hit.iItem != state->lastCell.y) {
            state->lastCell = POINT{hit.iSubItem, hit.iItem};
            SendMessageW(state->tips, TTM_POP, 0, 0);
        }
        break;
    }
    case WM_NCDESTROY:
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(next));
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        if (state->header) { // a child ends before its parent, but in case
            SetWindowLongPtrW(state->header, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(state->headerProc));
            SetWindowLongPtrW(state->header, GWLP_USERDATA, 0);
        }
        if (IsWindow(state->tips)) // else not made yet, or its owner took it first
            DestroyWindow(state->tips);
        delete state;
        break;
    default:
        break;
    }
    return CallWindowProcW(next, window, message, wParam, lParam);
}

} // namespace

void AddCutTextTips(HWND list)
{
    auto* state = new TipState;
    state->list = list;
    state->header = Header(list);
    SetWindowLongPtrW(list, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
    state->listProc
        = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ListTipsProc)));
    if (state->header) {
        SetWindowLongPtrW(state->header, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
        state->headerProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(state->header, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HeaderTipsProc)));
    }
}

std::wstring CutCellTextAt(HWND list, POINT point)
{
    LVHITTESTINFO hit{};
    hit.pt = point;
    if (SendMessageW(list, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)) < 0 || hit.iItem < 0
        || hit.iSubItem < 1)
        return {};
    RECT cell{};
    cell.top = hit.iSubItem;
    cell.left = LVIR_LABEL;
    SendMessageW(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(hit.iItem), reinterpret_cast<LPARAM>(&cell));
    const std::wstring text = CellText(list, hit.iItem, hit.iSubItem);
    return Fits(list, text, cell.right - cell.left) ? std::wstring() : text;
}

std::wstring CutHeaderTextAt(HWND header, POINT point)
{
    HDHITTESTINFO hit{};
    hit.pt = point;
    const int item = static_cast<int>(SendMessageW(header, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    if (item < 0 || !(hit.flags & HHT_ONHEADER))
        return {};
    wchar_t buffer[256] = {};
    HDITEMW info{};
    info.mask = HDI_TEXT | HDI_FORMAT;
    info.pszText = buffer;
    info.cchTextMax = 255;
    SendMessageW(header, HDM_GETITEMW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&info));
    RECT rect{};
    SendMessageW(header, HDM_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&rect));
    int width = rect.right - rect.left;
    if (info.fmt & (HDF_SORTUP | HDF_SORTDOWN))
        width -= GetSystemMetrics(SM_CXSMICON); // room for the arrow
    const std::wstring text = buffer;
    return Fits(header, text, width) ? std::wstring() : text;
}

} // namespace win32::winapi
