#pragma once

#include "forms/Form.h"

namespace forms {

/// A place and size in pixels.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// Twips (1440 to the inch) as pixels at dpi dots per inch, rounded to the
/// nearest pixel: 15 twips are one pixel at 96 dpi.
constexpr int TwipsToPixels(int twips, int dpi)
{
    const long long scaled = static_cast<long long>(twips) * dpi;
    return static_cast<int>(scaled >= 0 ? (scaled + 720) / 1440 : -((-scaled + 720) / 1440));
}

constexpr PixelRect TwipsToPixels(const TwipsRect& rect, int dpi)
{
    return {TwipsToPixels(rect.left, dpi), TwipsToPixels(rect.top, dpi), TwipsToPixels(rect.width, dpi),
        TwipsToPixels(rect.height, dpi)};
}

/// A grid line as a rectangle one pixel thick (at least) at dpi, covering it
/// from its start to its end.
PixelRect LineToPixels(const Line& line, int dpi);

} // namespace forms
