#pragma once

#include "forms/Twips.h"

#include <QRect>

namespace qt::winapi {

/// Qt lays windows out in device-independent pixels, 96 to the inch, and
/// scales them to the screen itself.
constexpr int kLayoutDpi = 96;

/// Twips as layout pixels: 15 to a pixel.
constexpr int ToPixels(int twips)
{
    return forms::TwipsToPixels(twips, kLayoutDpi);
}

constexpr QRect ToPixels(const forms::TwipsRect& rect)
{
    const forms::PixelRect pixels = forms::TwipsToPixels(rect, kLayoutDpi);
    return QRect(pixels.left, pixels.top, pixels.width, pixels.height);
}

/// A grid line as the rectangle that draws it.
inline QRect ToPixels(const forms::Line& line)
{
    const forms::PixelRect pixels = forms::LineToPixels(line, kLayoutDpi);
    return QRect(pixels.left, pixels.top, pixels.width, pixels.height);
}

} // namespace qt::winapi
