#pragma once

#include "forms/Twips.h"

#include <windows.h>

namespace win32::winapi {

/// twips as pixels at dpi (15 twips to a pixel at 96 dpi).
int Twips(int twips, UINT dpi);

/// The window's dots per inch (96 when the system cannot tell).
UINT WindowDpi(HWND window);

/// Places a child window at a pixel rectangle of its parent's client area.
void PlacePixels(HWND child, const forms::PixelRect& rect);

/// Sizes a top-level window so that its client area is width x height twips.
void SetClientSizeTwips(HWND window, int width, int height, UINT dpi);

} // namespace win32::winapi
