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

// The tip's text while it is shown, which the tooltip reads from here.
struct TipState {
    HWND tips = nullptr;
    std::wstring text;
    POINT lastPoint{-1, -1};
};

constexpr UINT_PTR kTipsSubclass = 0x4D54; // one id for the list's and the header's subclass

LRESULT CALLBACK TipsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR data)
{
    auto* state = reinterpret_cast<TipState*>(data);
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
        const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        LVHITTESTINFO hit{};
        hit.pt = point;
        SendMessageW(window, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit));
        const POINT cell{hit.iSubItem, hit.iItem};
        if (cell.x != state->lastPoint.x || cell.y != state->lastPoint.y) {
            state->lastPoint = cell;
            SendMessageW(state->tips, TTM_POP, 0, 0);
        }
        break;
    }
    case WM_NCDESTROY:
        RemoveWindowSubclass(window, TipsProc, id);
        if (IsWindow(state->tips)) // else its owner took it first
            DestroyWindow(state->tips);
        delete state;
        break;
    default:
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

void AddTool(HWND tips, HWND owner, HWND tool)
{
    TOOLINFOW info{};
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = owner;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    info.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

} // namespace

void AddCutTextTips(HWND list)
{
    auto* state = new TipState;
    state->tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, list, nullptr, GetModuleHandleW(nullptr), nullptr);
    AddTool(state->tips, list, list);
    AddTool(state->tips, list, Header(list));
    SetWindowSubclass(list, TipsProc, kTipsSubclass, reinterpret_cast<DWORD_PTR>(state));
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
