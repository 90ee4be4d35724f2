#include "analysis/ReadBack.h"

#include "locale/Locale.h"
#include "statement/Conversions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace analysis {
namespace {

// Far beyond a real statement, small enough that 32767 such rows sum without
// losing the seconds.
constexpr double kMaxRowSeconds = 3600.0 * 1'000'000;

constexpr std::int64_t kCurrencyScale = 10'000;

constexpr double kNotRead = std::numeric_limits<double>::quiet_NaN();

// A row's time written the way nearly every row writes it: one to three
// digits of minutes, a colon and two of seconds ("3:07", "125:30"), in
// seconds; -1 for any other text. Rows alternate between those lengths, so the length only
// picks the weights of the minutes' digits from a table: a branch on it would
// be mispredicted at every change.
int ShortMinutesSeconds(std::u16string_view text)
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
    const bool read = (digit(0) <= 9) & (digit(1) <= 9 || weights[1] == 0) & (digit(2) <= 9 || weights[2] == 0)
        & (digit(n - 2) <= 9) & (digit(n - 1) <= 9) & (text[n - 3] == platform::locale_ja::kTimeSeparator);
    return read ? static_cast<int>(60 * minutes + seconds) : -1;
}

} // namespace

// The summary values are held as the text the main window shows, digit-grouped
// by FormatGrouped; ParseCurrency is the conversion that reads every such text
// back, so the check reads them exactly as the viewer wrote them.
std::optional<std::int64_t> ReadSummaryWhole(std::u16string_view text)
{
    const std::optional<statement::Currency> value = statement::ParseCurrency(text);
    if (!value || value->tenThousandths % kCurrencyScale != 0)
        return std::nullopt;
    return value->tenThousandths / kCurrencyScale;
}

std::optional<std::int64_t> ReadSummarySeconds(std::u16string_view text)
{
    const auto pieces = std::count(text.begin(), text.end(), platform::locale_ja::kTimeSeparator) + 1;
    if (pieces == 2) {
        const double seconds = ReadRowSeconds(text);
        return std::isnan(seconds) ? std::nullopt : std::optional(WholeSeconds(seconds));
    }
    if (pieces != 3)
        return std::nullopt;
    // Hours, then the minutes and seconds read as a row's time is.
    const std::size_t firstColon = text.find(platform::locale_ja::kTimeSeparator);
    const std::optional<std::int64_t> hours = ReadSummaryWhole(text.substr(0, firstColon));
    const double rest = ReadRowSeconds(text.substr(firstColon + 1));
    if (!hours || std::isnan(rest) || std::abs(*hours) > 1'000'000)
        return std::nullopt;
    return *hours * 3600 + WholeSeconds(rest);
}

double ReadRowSeconds(std::u16string_view duration)
{
    // Nearly every row's time is "minutes:seconds" in plain digits, which
    // ParseDuration reads as exactly this; it is read here without its cost.
    const int shortSeconds = ShortMinutesSeconds(duration);
    if (shortSeconds >= 0)
        return shortSeconds;
    const double seconds = statement::ParseDuration(duration).value_or(kNotRead);
    return std::abs(seconds) <= kMaxRowSeconds ? seconds : kNotRead;
}

std::int64_t WholeSeconds(double seconds)
{
    // Times are nearly always whole seconds already, and kept far inside the
    // range of a 64-bit count.
    const auto whole = static_cast<std::int64_t>(seconds);
    return static_cast<double>(whole) == seconds ? whole : std::llround(seconds);
}

} // namespace analysis
