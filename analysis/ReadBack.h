#pragma once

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

/// A detail row's time in seconds, read as the duration columns sort it
/// ("minutes:seconds"); NaN when it does not read or is beyond any real
/// statement (a million hours), so that a sum with it is NaN too. (A NaN
/// rather than an empty optional: this is read for every row, and an
/// optional<double> returned costs a stall at each call.)
double ReadRowSeconds(std::u16string_view duration);

/// A sum of row times rounded to whole seconds.
std::int64_t WholeSeconds(double seconds);

} // namespace analysis
