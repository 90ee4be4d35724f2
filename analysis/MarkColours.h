#pragma once

#include "analysis/AnalysisTexts.h"

#include <cstdint>
#include <optional>

// The colours a row of the check is marked in, for both front ends alike.
// Each mark also has an icon of its own and its word, so that no mark rests
// on colour alone.
namespace analysis {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// The background of a marked row and its text's colour on it.
struct RowColours {
    Rgb background;
    Rgb text;
};

/// How a row of the check is drawn: a light red for a mismatch, a light amber
/// for an item that cannot be checked; nullopt for a match, which keeps the
/// list's own colours.
std::optional<RowColours> MarkRowColours(CheckMark mark);

/// The colour of a mark's icon: the green tick, or the circle behind the
/// white cross (red) or the white question mark (amber).
Rgb MarkIconColour(CheckMark mark);

/// The colour of the cross and the question mark drawn on their circles.
Rgb MarkIconSymbolColour();

} // namespace analysis
