#pragma once

#include <QRect>

namespace platform {

/// Window layouts are kept in twips, 15 to a pixel at 96 dots per inch.
constexpr int Twips(int twips)
{
    return twips / 15;
}

/// A control's place from its left, top, width and height in twips.
constexpr QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

} // namespace platform
