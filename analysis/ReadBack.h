#pragma once

#include "locale/Locale.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace analysis {

/// A summary count or amount as the main window shows it ("1,234"), as a
/// whole number; fails for a text that is not a number or has a fraction.
std::optional<std::int64_t> ReadSummaryWhole(std::u16string_view text);

/// A summary time in seconds: "hours:minutes:seconds" when it has three
/// pieces, "minutes:seconds" when it has two; fails otherwise.
std::optional<std::int64_t> ReadSummarySeconds(std::u16string_view text);

namespace details {

// A row's time written the way nearly every row writes it: one to three
// digits of minutes, a colon and two of seconds ("3:07", "125:30"), in
// seconds; -1 for any other text. Rows alternate between those lengths, so
// the length only picks the weights of the minutes' digits from a table: a
// branch on it would be mispredicted at every change.
inline int ShortRowSeconds(std::u16string_view text)
{
    const std::size_t n = text.size();
    if (n - 4 > 2)
        return -1;
    // The weights of the first three units as minutes' digits, by length; a
    // unit of weight 0 is the colon or a digit of seconds, checked below.
    static constexpr std::array<std::array<unsigned, 3>, 3> kWeights{{{1, 0, 0}, {10, 1, 0}, {100, 10, 1}}};
    const std::array<unsigned, 3>& weights = kWeights[n - 4];
    const auto digit = [&text](std::size_t i) { return static_cast<unsigned>(text[i]) - u'0'; };
    const unsigned minutes = digit(0) * weights[0] + digit(1) * weights[1] + digit(2) * weights[2];
    const unsigned seconds = digit(n - 2) * 10 + digit(n - 1);
    // The highest of the digits, of those that weigh, found without a branch
    // (nor the list form of std::max, which goes through a copy in memory).
    const unsigned highest = std::max(std::max(std::max(digit(0), digit(1) * (weights[1] != 0)),
                                          std::max(digit(2) * (weights[2] != 0), digit(n - 2))),
        digit(n - 1));
    const bool read = highest <= 9 && text[n - 3] == platform::locale_ja::kTimeSeparator;
    return read ? static_cast<int>(60 * minutes + seconds) : -1;
}

double OtherRowSeconds(std::u16string_view duration);
std::int64_t RoundedSeconds(double seconds);

} // namespace details

/// A detail row's time in seconds, read as the duration columns sort it
/// ("minutes:seconds"); NaN when it does not read or is beyond any real
/// statement (a million hours), so that a sum with it is NaN too. (A NaN
/// rather than an empty optional: this is read for every row, and an
/// optional<double> returned costs a stall at each call.)
inline double ReadRowSeconds(std::u16string_view duration)
{
    // Nearly every row's time is "minutes:seconds" in plain digits, read on
    // its own without the cost of the general reading.
    const int seconds = details::ShortRowSeconds(duration);
    return seconds >= 0 ? seconds : details::OtherRowSeconds(duration);
}

/// A sum of row times rounded to whole seconds.
inline std::int64_t WholeSeconds(double seconds)
{
    // Times are nearly always whole seconds already, and kept far inside the
    // range of a 64-bit count.
    const auto whole = static_cast<std::int64_t>(seconds);
    return static_cast<double>(whole) == seconds ? whole : details::RoundedSeconds(seconds);
}

} // namespace analysis
