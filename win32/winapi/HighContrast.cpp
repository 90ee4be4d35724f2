#include "win32/winapi/HighContrast.h"

#include <windows.h>

#include <utility>

namespace win32::winapi {
namespace {

HighContrastHandler& Handler()
{
    static HighContrastHandler handler;
    return handler;
}

} // namespace

bool HighContrast()
{
    if (Handler())
        return Handler()();
    HIGHCONTRASTW contrast{sizeof contrast, 0, nullptr};
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0)
        && (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

void SetHighContrastHandler(HighContrastHandler handler)
{
    Handler() = std::move(handler);
}

} // namespace win32::winapi
