#include "forms/Twips.h"

#include <gtest/gtest.h>

namespace {

using forms::PixelRect;

TEST(TwipsToPixels, RoundsToTheNearestPixelAtEachDpi)
{
    struct Case {
        int twips;
        int dpi;
        int pixels;
    };
    const Case cases[] = {
        {0, 96, 0}, {15, 96, 1}, {1440, 96, 96}, {5415, 96, 361}, {7, 96, 0}, // 0.47 of a pixel
        {8, 96, 1}, // 0.53 of a pixel
        {-8, 96, -1}, {1440, 120, 120}, {15, 144, 2}, // 1.5 rounds away from zero
        {1800, 144, 180}, {1073741823, 192, 143165576}, // the product does not overflow
    };
    for (const Case& c : cases)
        EXPECT_EQ(forms::TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " twips at " << c.dpi << " dpi";
}

TEST(TwipsToPixels, ConvertsEachEdgeOfARectangle)
{
    EXPECT_EQ(forms::TwipsToPixels(forms::TwipsRect{1680, 360, 1215, 270}, 96), (PixelRect{112, 24, 81, 18}));
    EXPECT_EQ(forms::TwipsToPixels(forms::TwipsRect{1680, 360, 1215, 270}, 144), (PixelRect{168, 36, 122, 27}));
}

TEST(LineToPixels, IsOnePixelThickFromStartToEnd)
{
    const forms::Line vertical{.name = "lin", .x1 = 1320, .y1 = 180, .x2 = 1320, .y2 = 1320};
    const forms::Line horizontal{.name = "lin", .x1 = 120, .y1 = 480, .x2 = 5040, .y2 = 480};
    const forms::Line backwards{.name = "lin", .x1 = 5040, .y1 = 480, .x2 = 120, .y2 = 480};
    EXPECT_EQ(forms::LineToPixels(vertical, 96), (PixelRect{88, 12, 1, 76}));
    EXPECT_EQ(forms::LineToPixels(horizontal, 96), (PixelRect{8, 32, 328, 1}));
    EXPECT_EQ(forms::LineToPixels(backwards, 96), (PixelRect{8, 32, 328, 1}));
    EXPECT_EQ(forms::LineToPixels(vertical, 192), (PixelRect{176, 24, 2, 152}));
    EXPECT_EQ(forms::LineToPixels(vertical, 48), (PixelRect{44, 6, 1, 38})) << "never thinner than a pixel";
}

} // namespace
