#include "analysis/Breakdown.h"

#include "analysis/Beside.h"
#include "analysis/Grouping.h"
#include "analysis/NumberGroups.h"
#include "analysis/ReadBack.h"
#include "locale/Locale.h"

#include <future>
#include <iterator>

namespace analysis {

static_assert(std::input_iterator<Breakdown::Iterator>);

Breakdown::Breakdown(std::vector<BreakdownEntry> entries, std::shared_ptr<const std::u16string> keyTexts)
    : entries_(std::move(entries))
    , keyTexts_(std::move(keyTexts))
{
}

Breakdown::Breakdown(std::vector<NumberGroup> groups, const statement::TelDetails& calls)
    : groups_(std::move(groups))
    , calls_(calls.HasRows() ? &*calls.begin() : nullptr)
{
}

BreakdownEntry Breakdown::operator[](std::size_t i) const
{
    if (groups_.empty())
        return entries_[i];
    const NumberGroup& group = groups_[i];
    BreakdownEntry entry;
    entry.key = calls_[group.firstRow].DestTelNum;
    entry.count = static_cast<int>(group.count);
    entry.seconds = group.seconds;
    entry.charge = group.charge;
    return entry;
}

std::u16string DayKey(std::int64_t dayNumber)
{
    const statement::DateTime::Civil date = statement::DateTime{dayNumber * 86'400}.Date();
    std::u16string key;
    locale::ja::AppendShortDate(key, date.year, date.month, date.day);
    return key;
}

namespace {

// Every breakdown of the calls but the one per number.
CallBreakdowns BreakDownCallsButByNumber(const statement::TelDetails& calls)
{
    Tally all;
    DayGroups byDay;
    TextGroups byArea;
    TextGroups byKind;
    for (const statement::TelDetail& call : calls) {
        const double seconds = ReadRowSeconds(call.Duration);
        all.Add(seconds, call.Charge);
        byDay[call.StartTime.DayNumber()].Add(seconds, call.Charge);
        byArea[call.DestArea].Add(seconds, call.Charge);
        byKind[call.CallKind].Add(seconds, call.Charge);
    }
    return {all.Entry({}), byDay.ByDate(), byArea.ByCharge(), byKind.ByCharge(), {}};
}

} // namespace

CallBreakdowns BreakDownCalls(const statement::TelDetails& calls)
{
    // Nearly every number is called once, so the calls per number are sorted
    // rather than looked up, which takes longer than the other breakdowns
    // together: those are made beside it, each reading the rows' times for
    // itself, while the calling thread, which would only wait, sorts.
    std::future<CallBreakdowns> others = StartBeside([&calls] { return BreakDownCallsButByNumber(calls); });
    Breakdown byNumber = BreakDownByNumber(calls);
    CallBreakdowns breakdowns = others.get();
    breakdowns.byNumber = std::move(byNumber);
    return breakdowns;
}

ConnectionBreakdowns BreakDownConnections(const statement::DupDetails& connections)
{
    Tally all;
    DayGroups byDay;
    for (const statement::DupDetail& connection : connections) {
        const double seconds = ReadRowSeconds(connection.Duration);
        all.Add(seconds, connection.Charge);
        byDay[connection.StartTime.DayNumber()].Add(seconds, connection.Charge);
    }
    return {all.Entry({}), byDay.ByDate()};
}

} // namespace analysis
