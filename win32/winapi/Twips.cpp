#include "win32/winapi/Twips.h"

namespace win32::winapi {

int Twips(int twips, UINT dpi)
{
    return forms::TwipsToPixels(twips, static_cast<int>(dpi));
}

UINT WindowDpi(HWND window)
{
    const UINT dpi = window ? GetDpiForWindow(window) : 0;
    return dpi ? dpi : USER_DEFAULT_SCREEN_DPI;
}

void PlacePixels(HWND child, const forms::PixelRect& rect)
{
    SetWindowPos(child, nullptr, rect.left, rect.top, rect.width, rect.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetClientSizeTwips(HWND window, int width, int height, UINT dpi)
{
    RECT rect{0, 0, Twips(width, dpi), Twips(height, dpi)};
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    AdjustWindowRectExForDpi(&rect, style, GetMenu(window) != nullptr, exStyle, dpi);
    SetWindowPos(window, nullptr, 0, 0, rect.right - rect.left, rect.bottom - rect.top,
        SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    // A menu bar that wraps to a second line takes client height; grow by it.
    RECT client{};
    GetClientRect(window, &client);
    const int missing = Twips(height, dpi) - (client.bottom - client.top);
    if (missing > 0) {
        GetWindowRect(window, &rect);
        SetWindowPos(window, nullptr, 0, 0, rect.right - rect.left, rect.bottom - rect.top + missing,
            SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    }
}

} // namespace win32::winapi
