/*
 * Maps each mark to fixed colours and holds no state, so row, icon and symbol colours can be asked
 * for in any order.
 */
#include "analysis/MarkColours.h"

namespace analysis {

std::optional<RowColours> MarkRowColours(CheckMark mark)
{
    constexpr Rgb kBlack{0x00, 0x00, 0x00};
    switch (mark) {
    case CheckMark::Match:
        break;
    case CheckMark::Mismatch:
        return RowColours{{0xfd, 0xd8, 0xd8}, kBlack};
    case CheckMark::Unchecked:
        return RowColours{{0xfb, 0xee, 0xc1}, kBlack};
    }
    return std::nullopt;
}

Rgb MarkIconColour(CheckMark mark)
{
    switch (mark) {
    case CheckMark::Match:
        return {0x1e, 0x7b, 0x34};
    case CheckMark::Mismatch:
        return {0xc6, 0x28, 0x28};
    case CheckMark::Unchecked:
        return {0x8a, 0x6d, 0x00};
    }
    // Reached only by a mark without a case above; Rgb's member defaults make it black.
    return {};
}

Rgb MarkIconSymbolColour()
{
    return {0xff, 0xff, 0xff};
}

} // namespace analysis
