#include "analysis/DailyCharges.h"

#include "statement/Conversions.h"

#include <algorithm>
#include <map>

namespace analysis {

std::vector<DayCharge> ChargesPerDay(const StatementAnalysis& analysis)
{
    std::map<std::int64_t, DayCharge> days;
    for (const BreakdownEntry& entry : analysis.calls.byDay)
        days[entry.dayNumber].calls += entry.charge;
    for (const BreakdownEntry& entry : analysis.connections.byDay)
        days[entry.dayNumber].connections += entry.charge;

    std::vector<std::int64_t> ends;
    if (!days.empty()) {
        ends.push_back(days.begin()->first);
        ends.push_back(days.rbegin()->first);
    }
    const auto start = statement::ParseDateTime(analysis.summary.txtDateStart);
    const auto end = statement::ParseDateTime(analysis.summary.txtDateEnd);
    if (start && end && start->DayNumber() <= end->DayNumber()) {
        ends.push_back(start->DayNumber());
        ends.push_back(end->DayNumber());
    }

    std::vector<DayCharge> charges;
    if (ends.empty())
        return charges;
    const auto [first, last] = std::minmax_element(ends.begin(), ends.end());
    if (*last - *first < kMaxChartDays) {
        for (std::int64_t day = *first; day <= *last; ++day)
            days[day].dayNumber = day;
    }
    for (auto& [day, charge] : days) {
        charge.dayNumber = day;
        charges.push_back(charge);
    }
    return charges;
}

std::vector<std::int64_t> YenTicks(const std::vector<DayCharge>& days)
{
    // A refund goes below zero; stacked bars reach the sum of both kinds.
    std::int64_t lowest = 0;
    std::int64_t highest = 0;
    for (const DayCharge& day : days) {
        lowest = std::min({lowest, day.calls, day.connections, day.calls + day.connections});
        highest = std::max({highest, day.calls, day.connections, day.calls + day.connections});
    }
    if (highest == lowest)
        highest = lowest + 100;
    constexpr std::int64_t kFactors[] = {1, 2, 5};
    std::int64_t step = 0;
    for (std::int64_t power = 1; step == 0; power *= 10) {
        for (const std::int64_t factor : kFactors) {
            if (step == 0 && highest - lowest <= factor * power * 5)
                step = factor * power;
        }
    }
    std::vector<std::int64_t> ticks;
    const std::int64_t first = lowest < 0 ? -((-lowest + step - 1) / step) * step : 0;
    for (std::int64_t tick = first; ticks.empty() || ticks.back() < highest; tick += step)
        ticks.push_back(tick);
    return ticks;
}

} // namespace analysis
