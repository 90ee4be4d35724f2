#include "analysis/ReadBack.h"

#include "locale/Locale.h"
#include "statement/Conversions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace analysis {
namespace {

// Far beyond a real statement, small enough that 32767 such rows sum without
// losing the seconds.
constexpr double kMaxRowSeconds = 3600.0 * 1'000'000;

constexpr std::int64_t kCurrencyScale = 10'000;

constexpr double kNotRead = std::numeric_limits<double>::quiet_NaN();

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
    const auto pieces = std::count(text.begin(), text.end(), locale::ja::kTimeSeparator) + 1;
    if (pieces == 2) {
        const double seconds = ReadRowSeconds(text);
        return std::isnan(seconds) ? std::nullopt : std::optional(WholeSeconds(seconds));
    }
    if (pieces != 3)
        return std::nullopt;
    // Hours, then the minutes and seconds read as a row's time is.
    const std::size_t firstColon = text.find(locale::ja::kTimeSeparator);
    const std::optional<std::int64_t> hours = ReadSummaryWhole(text.substr(0, firstColon));
    const double rest = ReadRowSeconds(text.substr(firstColon + 1));
    if (!hours || std::isnan(rest) || std::abs(*hours) > 1'000'000)
        return std::nullopt;
    return *hours * 3600 + WholeSeconds(rest);
}

double details::OtherRowSeconds(std::u16string_view duration)
{
    const double seconds = statement::ParseDuration(duration).value_or(kNotRead);
    return std::abs(seconds) <= kMaxRowSeconds ? seconds : kNotRead;
}

std::int64_t details::RoundedSeconds(double seconds)
{
    return std::llround(seconds);
}

} // namespace analysis
