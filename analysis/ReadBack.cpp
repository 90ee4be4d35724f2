#include "analysis/ReadBack.h"

#include "locale/Locale.h"
#include "statement/Conversions.h"

#include <algorithm>
#include <cmath>

namespace analysis {
namespace {

// Far beyond a real statement, small enough that 32767 such rows sum without
// losing the seconds.
constexpr double kMaxRowSeconds = 3600.0 * 1'000'000;

constexpr std::int64_t kCurrencyScale = 10'000;

// Plain digits, at most nine, as a number; nullopt for any other text.
std::optional<int> PlainDigits(std::u16string_view text)
{
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (const char16_t unit : text) {
        if (unit < u'0' || unit > u'9')
            return std::nullopt;
        value = value * 10 + (unit - u'0');
    }
    return value;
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
        const std::optional<double> seconds = ReadRowSeconds(text);
        return seconds ? std::optional(WholeSeconds(*seconds)) : std::nullopt;
    }
    if (pieces != 3)
        return std::nullopt;
    // Hours, then the minutes and seconds read as a row's time is.
    const std::size_t firstColon = text.find(platform::locale_ja::kTimeSeparator);
    const std::optional<std::int64_t> hours = ReadSummaryWhole(text.substr(0, firstColon));
    const std::optional<double> rest = ReadRowSeconds(text.substr(firstColon + 1));
    if (!hours || !rest || std::abs(*hours) > 1'000'000)
        return std::nullopt;
    return *hours * 3600 + WholeSeconds(*rest);
}

std::optional<double> ReadRowSeconds(std::u16string_view duration)
{
    // Nearly every row's time is "minutes:seconds" in plain digits, which
    // ParseDuration reads as exactly this; it is read here without its cost.
    std::optional<double> seconds;
    const std::size_t colon = duration.find(platform::locale_ja::kTimeSeparator);
    const std::optional<int> minutesPiece = PlainDigits(duration.substr(0, colon));
    const std::optional<int> secondsPiece
        = colon == std::u16string_view::npos ? std::nullopt : PlainDigits(duration.substr(colon + 1));
    if (minutesPiece && secondsPiece)
        seconds = 60.0 * *minutesPiece + *secondsPiece;
    else
        seconds = statement::ParseDuration(duration);
    if (!seconds || !(std::abs(*seconds) <= kMaxRowSeconds))
        return std::nullopt;
    return seconds;
}

std::int64_t WholeSeconds(double seconds)
{
    // Times are nearly always whole seconds already, and kept far inside the
    // range of a 64-bit count.
    const auto whole = static_cast<std::int64_t>(seconds);
    return static_cast<double>(whole) == seconds ? whole : std::llround(seconds);
}

} // namespace analysis
