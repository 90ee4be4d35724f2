#include "win32/winapi/WindowClass.h"

#include "win32/ids/ResourceIds.h"

#include <map>
#include <utility>

namespace win32::winapi {

int IconId(forms::FormIcon icon)
{
    switch (icon) {
    case forms::FormIcon::Program:
        return IDI_PROGRAM;
    case forms::FormIcon::Detail:
        return IDI_DETAIL;
    case forms::FormIcon::None:
        break;
    }
    return 0;
}

HICON LoadIconPicture(int iconId, int size)
{
    // LR_SHARED would hand out the picture of the first size asked for at
    // every other size: each size is loaded once and kept here instead.
    static std::map<std::pair<int, int>, HICON> loaded;
    HICON& icon = loaded[{iconId, size}];
    if (!icon) {
        icon = static_cast<HICON>(
            LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(iconId), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    }
    return icon;
}

void RegisterWindowClass(const wchar_t* className, WNDPROC procedure, int iconId)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(instance, className, &existing))
        return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconPicture(iconId, 32);
    windowClass.hIconSm = LoadIconPicture(iconId, 16);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass);
}

int SmallIconSize(UINT dpi)
{
    return GetSystemMetricsForDpi(SM_CXSMICON, dpi);
}

void SetWindowIcons(HWND window, int iconId, UINT dpi)
{
    if (iconId == 0)
        return;
    const int small = SmallIconSize(dpi);
    const int large = GetSystemMetricsForDpi(SM_CXICON, dpi);
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(LoadIconPicture(iconId, small)));
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(LoadIconPicture(iconId, large)));
}

void MoveToSuggestedRect(HWND window, LPARAM suggestedRect)
{
    const RECT* rect = reinterpret_cast<const RECT*>(suggestedRect);
    SetWindowPos(window, nullptr, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top,
        SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace win32::winapi
