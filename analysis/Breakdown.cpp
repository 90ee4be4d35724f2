#include "analysis/Breakdown.h"

#include "locale/CodePage.h"
#include "locale/Locale.h"
#include "statement/FixedForms.h"

#include <algorithm>
#include <functional>
#include <map>
#include <unordered_map>

namespace analysis {
namespace {

// An entry while rows are added to it.
struct Tally {
    int count = 0;
    std::int64_t seconds = 0;
    bool everyTimeRead = true;
    std::int64_t charge = 0;

    void Add(const std::optional<std::int64_t>& rowSeconds, std::int16_t rowCharge)
    {
        ++count;
        if (rowSeconds)
            seconds += *rowSeconds;
        else
            everyTimeRead = false;
        charge += rowCharge;
    }

    BreakdownEntry Entry(std::u16string key, std::int64_t dayNumber = 0) const
    {
        return {std::move(key), count, everyTimeRead ? std::optional(seconds) : std::nullopt, charge, dayNumber};
    }
};

using DayTallies = std::map<std::int64_t, Tally>;
using TextTallies = std::unordered_map<std::u16string_view, Tally>;

Breakdown ByDate(const DayTallies& days)
{
    Breakdown entries;
    entries.reserve(days.size());
    for (const auto& [day, tally] : days)
        entries.push_back(tally.Entry(DayKey(day), day));
    return entries;
}

Breakdown ByCharge(const TextTallies& groups)
{
    // The groups of each charge, highest first, then each charge's groups by
    // name, whose bytes are made once rather than at every comparison.
    struct Named {
        std::string bytes;
        const TextTallies::value_type* group;
    };
    std::map<std::int64_t, std::vector<Named>, std::greater<>> byCharge;
    for (const TextTallies::value_type& group : groups)
        byCharge[group.second.charge].push_back({locale::cp932::Encode(group.first), &group});
    Breakdown entries;
    entries.reserve(groups.size());
    for (auto& [charge, named] : byCharge) {
        std::sort(named.begin(), named.end(), [](const Named& a, const Named& b) {
            const int bytes = a.bytes.compare(b.bytes);
            return bytes != 0 ? bytes < 0 : a.group->first < b.group->first;
        });
        for (const Named& item : named)
            entries.push_back(item.group->second.Entry(std::u16string(item.group->first)));
    }
    return entries;
}

} // namespace

std::u16string DayKey(std::int64_t dayNumber)
{
    const statement::DateTime::Civil date = statement::DateTime{dayNumber * 86'400}.Date();
    std::u16string key;
    locale::ja::AppendShortDate(key, date.year, date.month, date.day);
    return key;
}

std::optional<std::int64_t> RowSeconds(std::u16string_view duration)
{
    return statement::fixed_forms::ReadMinutesSeconds(duration);
}

bool NameBefore(std::u16string_view a, std::u16string_view b)
{
    const std::string aBytes = locale::cp932::Encode(a);
    const std::string bBytes = locale::cp932::Encode(b);
    return aBytes != bBytes ? aBytes < bBytes : a < b;
}

CallBreakdowns BreakDownCalls(const statement::TelDetails& calls)
{
    Tally all;
    DayTallies byDay;
    TextTallies byArea;
    TextTallies byKind;
    TextTallies byNumber;
    // Nearly every number is called once.
    byNumber.reserve(static_cast<std::size_t>(calls.Count()));
    for (const statement::TelDetail& call : calls) {
        const std::optional<std::int64_t> seconds = RowSeconds(call.Duration);
        all.Add(seconds, call.Charge);
        byDay[call.StartTime.DayNumber()].Add(seconds, call.Charge);
        byArea[call.DestArea].Add(seconds, call.Charge);
        byKind[call.CallKind].Add(seconds, call.Charge);
        byNumber[call.DestTelNum].Add(seconds, call.Charge);
    }
    return {all.Entry({}), ByDate(byDay), ByCharge(byArea), ByCharge(byKind), ByCharge(byNumber)};
}

ConnectionBreakdowns BreakDownConnections(const statement::DupDetails& connections)
{
    Tally all;
    DayTallies byDay;
    for (const statement::DupDetail& connection : connections) {
        const std::optional<std::int64_t> seconds = RowSeconds(connection.Duration);
        all.Add(seconds, connection.Charge);
        byDay[connection.StartTime.DayNumber()].Add(seconds, connection.Charge);
    }
    return {all.Entry({}), ByDate(byDay)};
}

} // namespace analysis
