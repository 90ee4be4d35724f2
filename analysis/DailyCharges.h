#pragma once

#include "analysis/Analysis.h"

#include <cstdint>
#include <vector>

namespace analysis {

/// The charge of one day's calls and connections.
struct DayCharge {
    std::int64_t dayNumber = 0;
    std::int64_t calls = 0;
    std::int64_t connections = 0;
};

/// Beyond this many days a chart shows only the days with usage.
inline constexpr std::int64_t kMaxChartDays = 366;

/// One entry for every day from the first to the last of the statement's
/// period (txtDateStart to txtDateEnd, when the file gave both and they read
/// as dates) and of the days with usage, so that a day without usage is there
/// with no charge. When that span is longer than kMaxChartDays, only the days
/// with usage.
std::vector<DayCharge> ChargesPerDay(const StatementAnalysis& analysis);

/// The yen a chart of days marks on its axis, lowest first: round steps of
/// 1, 2 or 5 times a power of ten, at most five or so of them, from at or
/// below the lowest bar (and zero) to at or above the highest.
std::vector<std::int64_t> YenTicks(const std::vector<DayCharge>& days);

} // namespace analysis
