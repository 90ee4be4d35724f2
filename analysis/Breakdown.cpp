#include "analysis/Breakdown.h"

#include "analysis/Grouping.h"
#include "analysis/NumberGroups.h"
#include "analysis/ReadBack.h"
#include "locale/Locale.h"

namespace analysis {

Breakdown::Breakdown(std::vector<BreakdownEntry> entries, std::shared_ptr<const std::u16string> keyTexts)
    : entries_(std::move(entries))
    , keyTexts_(std::move(keyTexts))
{
}

std::u16string DayKey(std::int64_t dayNumber)
{
    const statement::DateTime::Civil date = statement::DateTime{dayNumber * 86'400}.Date();
    std::u16string key;
    platform::locale_ja::AppendShortDate(key, date.year, date.month, date.day);
    return key;
}

CallBreakdowns BreakDownCalls(const statement::TelDetails& calls)
{
    Tally all;
    DayGroups byDay;
    TextGroups byArea;
    TextGroups byKind;
    NumberGroups byNumber(calls);
    for (const statement::TelDetail& call : calls) {
        const double seconds = ReadRowSeconds(call.Duration);
        all.Add(seconds, call.Charge);
        byDay[call.StartTime.DayNumber()].Add(seconds, call.Charge);
        byArea[call.DestArea].Add(seconds, call.Charge);
        byKind[call.CallKind].Add(seconds, call.Charge);
        byNumber.Add(call, seconds);
    }
    return {all.Entry({}), byDay.ByDate(), byArea.ByCharge(), byKind.ByCharge(), byNumber.ByCharge()};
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
