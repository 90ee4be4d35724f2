#include "win32/analysis/MarkIcons.h"

#include "analysis/MarkColours.h"

#include <algorithm>
#include <cmath>

namespace win32::analysis {
namespace {

using ::analysis::CheckMark;

// The colour left out of each icon by its mask; no mark is drawn in it.
constexpr COLORREF kMaskColour = RGB(0xff, 0x00, 0xff);

COLORREF ColourRef(::analysis::Rgb colour)
{
    return RGB(colour.red, colour.green, colour.blue);
}

// The marks are laid out on a square of 16 units and drawn at the icon's own
// size, so that each line falls on whole pixels at every dpi.
class Grid {
public:
    explicit Grid(int size)
        : unit_(size / 16.0)
    {
    }
    int operator()(double units) const { return static_cast<int>(std::lround(units * unit_)); }
    POINT Point(double x, double y) const { return {(*this)(x), (*this)(y)}; }

private:
    double unit_;
};

// Draws with a pen of colour, round at its ends and joins and at least a
// pixel wide, selected only while draw runs.
template <typename Draw> void WithRoundPen(HDC dc, COLORREF colour, int width, Draw draw)
{
    const LOGBRUSH brush{BS_SOLID, colour, 0};
    HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND,
        static_cast<DWORD>(std::max(1, width)), &brush, 0, nullptr);
    HGDIOBJ old = SelectObject(dc, pen);
    draw();
    SelectObject(dc, old);
    DeleteObject(pen);
}

// A filled ellipse in one colour within left, top, right and bottom in units.
void FillEllipse(HDC dc, const Grid& grid, COLORREF colour, double left, double top, double right, double bottom)
{
    HBRUSH brush = CreateSolidBrush(colour);
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    Ellipse(dc, grid(left), grid(top), grid(right), grid(bottom));
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
}

void DrawMark(HDC dc, CheckMark mark, const Grid& grid)
{
    const COLORREF colour = ColourRef(::analysis::MarkIconColour(mark));
    const COLORREF symbol = ColourRef(::analysis::MarkIconSymbolColour());
    switch (mark) {
    case CheckMark::Match: {
        const POINT tick[] = {grid.Point(3, 8.5), grid.Point(6.5, 12), grid.Point(13, 4)};
        WithRoundPen(dc, colour, grid(2.6), [&] { Polyline(dc, tick, 3); });
        break;
    }
    case CheckMark::Mismatch: {
        FillEllipse(dc, grid, colour, 1, 1, 15, 15);
        const POINT down[] = {grid.Point(5, 5), grid.Point(11, 11)};
        const POINT up[] = {grid.Point(11, 5), grid.Point(5, 11)};
        WithRoundPen(dc, symbol, grid(2.2), [&] {
            Polyline(dc, down, 2);
            Polyline(dc, up, 2);
        });
        break;
    }
    case CheckMark::Unchecked: {
        FillEllipse(dc, grid, colour, 1, 1, 15, 15);
        const POINT hook[] = {grid.Point(5.5, 6), grid.Point(5.5, 3), grid.Point(10.5, 3), grid.Point(10.5, 6),
            grid.Point(10.5, 8), grid.Point(8, 8), grid.Point(8, 10)};
        WithRoundPen(dc, symbol, grid(2.2), [&] { PolyBezier(dc, hook, 7); });
        FillEllipse(dc, grid, symbol, 6.9, 11.3, 9.1, 13.5);
        break;
    }
    }
}

} // namespace

HIMAGELIST CreateMarkIcons(int size)
{
    HIMAGELIST icons = ImageList_Create(size, size, ILC_COLOR24 | ILC_MASK, 3, 0);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    const Grid grid(size);
    for (const CheckMark mark : {CheckMark::Match, CheckMark::Mismatch, CheckMark::Unchecked}) {
        HBITMAP picture = CreateCompatibleBitmap(screen, size, size);
        HGDIOBJ old = SelectObject(dc, picture);
        const RECT whole{0, 0, size, size};
        HBRUSH mask = CreateSolidBrush(kMaskColour);
        FillRect(dc, &whole, mask);
        DeleteObject(mask);
        DrawMark(dc, mark, grid);
        SelectObject(dc, old);
        ImageList_AddMasked(icons, picture, kMaskColour);
        DeleteObject(picture);
    }
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return icons;
}

int MarkImage(CheckMark mark)
{
    switch (mark) {
    case CheckMark::Match:
        return 0;
    case CheckMark::Mismatch:
        return 1;
    case CheckMark::Unchecked:
        return 2;
    }
    return 0;
}

} // namespace win32::analysis
