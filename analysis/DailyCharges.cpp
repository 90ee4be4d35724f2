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

} // namespace analysis
