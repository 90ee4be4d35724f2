#include "win32/winapi/WindowFont.h"

namespace win32::winapi {

HFONT CreateWindowFont(UINT dpi, bool underline)
{
    constexpr int kPoints = 9;
    return CreateFontW(-MulDiv(kPoints, static_cast<int>(dpi), 72), 0, 0, 0, FW_NORMAL, FALSE, underline ? TRUE : FALSE,
        FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
        L"MS UI Gothic");
}

} // namespace win32::winapi
