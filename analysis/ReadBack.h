#pragma once

#include "analysis/Lanes.h"
#include "locale/Locale.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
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
// seconds; -1 for any other text. The last four units, the minutes' last
// digit, the colon and the seconds, are checked and read as one word, four
// 16-bit lanes with the first unit in the lowest; the units before them by
// a table entry for the length: rows alternate between the lengths, so a
// branch on it would be mispredicted at every change.
inline int ShortRowSeconds(std::u16string_view text)
{
    static_assert(std::endian::native == std::endian::little, "a unit's lane is found by its place in memory");
    const std::size_t n = text.size();
    if (n - 4 > 2)
        return -1;
    // From the lowest lane: a digit, the colon, two digits.
    constexpr std::uint64_t kColon = std::uint64_t{locale::ja::kTimeSeparator} << 16;
    constexpr std::uint64_t kLastLowest = 0x0030'0030'0000'0030 | kColon;
    constexpr std::uint64_t kLastHighest = 0x0039'0039'0000'0039 | kColon;
    // The units before the last four, read as two lanes: none, the tens, or
    // the hundreds and the tens.
    struct Head {
        std::uint64_t mask;
        std::uint64_t lowest;
        std::uint64_t highest;
        unsigned firstWeight;
        unsigned secondWeight;
    };
    static constexpr std::array<Head, 3> kHeads{{
        {0, 0, 0, 0, 0},
        {0xFFFF, 0x0030, 0x0039, 10, 0},
        {0xFFFF'FFFF, 0x0030'0030, 0x0039'0039, 100, 10},
    }};
    const Head& head = kHeads[n - 4];
    std::uint64_t last;
    std::memcpy(&last, text.data() + n - 4, sizeof last);
    std::uint32_t firstTwo;
    std::memcpy(&firstTwo, text.data(), sizeof firstTwo);
    const std::uint64_t first = firstTwo & head.mask;
    const std::uint64_t outside
        = LanesOutside(last, kLastLowest, kLastHighest) | LanesOutside(first, head.lowest, head.highest);
    const std::uint64_t lastDigits = last - kLastLowest;
    const std::uint64_t firstDigits = first - head.lowest;
    const auto lane = [](std::uint64_t lanes, int i) { return static_cast<unsigned>(lanes >> (16 * i) & 0xFFFF); };
    const unsigned minutes
        = lane(lastDigits, 0) + head.firstWeight * lane(firstDigits, 0) + head.secondWeight * lane(firstDigits, 1);
    const unsigned seconds = 10 * lane(lastDigits, 2) + lane(lastDigits, 3);
    return outside == 0 ? static_cast<int>(60 * minutes + seconds) : -1;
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
