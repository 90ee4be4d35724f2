/*
 * Adds up a statement's rows into totals per day and per shared text. Each row's time is read once
 * and goes into one Tally for all rows and one for each grouping, so the counts and charges of
 * every breakdown add up to those of the "all" entry. ByDate and ByCharge then turn the tallies
 * into ordered entries. The text groupings are keyed by views, so the texts they view must outlive
 * the tallies; the entries hold strings of their own.
 */
#include "analysis/Breakdown.h"

#include "analysis/Check.h"
#include "locale/CodePage.h"
#include "locale/Locale.h"
#include "statement/FixedForms.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

namespace analysis {
namespace {

// An entry while rows are added to it.
struct Tally {
    int count = 0;
    std::int64_t seconds = 0;
    // One unread time withholds the whole sum. Rows of "1:05", "2:00" and "x" leave 185 in
    // seconds, but Entry gives nullopt, still with a count of 3 and the full charge.
    bool everyTimeRead = true;
    std::int64_t charge = 0;

    void Add(const std::optional<std::int64_t>& rowSeconds, std::int16_t rowCharge)
    {
        ++count;
        if (rowSeconds)
            seconds += *rowSeconds;
        else
            everyTimeRead = false;
        // Row charges are 16 bits wide; the sum is kept in 64 so that many rows cannot overflow
        // it.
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
    // The map is ordered by day number, so walking it gives the dates from the earliest on without
    // a sort.
    Breakdown entries;
    entries.reserve(days.size());
    for (const auto& [day, tally] : days)
        entries.push_back(tally.Entry(DayKey(day), day));
    return entries;
}

// The code page 932 bytes of a text, a character at a time, so that two
// names compare without either being encoded whole.
class Cp932Bytes {
public:
    explicit Cp932Bytes(std::u16string_view text)
        : text_(text)
    {
    }

    /// The next byte; nothing at the end.
    std::optional<unsigned char> Next()
    {
        // The bytes of the last character are used up, so the next one is encoded; at the end of
        // the text every further call gives nothing.
        if (at_ == length_) {
            if (text_.empty())
                return std::nullopt;
            // The two halves of a surrogate pair are one character and have to be encoded
            // together; a lone half goes in by itself.
            const std::size_t unit = IsSurrogatePair(text_) ? 2 : 1;
            length_ = locale::cp932::EncodeInto(text_.substr(0, unit), bytes_, sizeof bytes_);
            text_.remove_prefix(unit);
            at_ = 0;
        }
        // Unsigned, so that lead bytes of 0x80 and above rank after ASCII even where char is
        // signed.
        return static_cast<unsigned char>(bytes_[at_++]);
    }

private:
    static bool IsSurrogatePair(std::u16string_view text)
    {
        return text.size() > 1 && text[0] >= 0xD800 && text[0] <= 0xDBFF && text[1] >= 0xDC00 && text[1] <= 0xDFFF;
    }

    std::u16string_view text_;
    char bytes_[4] = {};
    std::size_t length_ = 0;
    std::size_t at_ = 0;
};

Breakdown ByCharge(const TextTallies& groups)
{
    // The groups of each charge, highest first, then each charge's groups by
    // name. The first bytes of each name are made once, which orders nearly
    // every pair; names that share them are compared whole.
    constexpr std::size_t kStartBytes = 32;
    struct Named {
        std::string start;
        // Points into groups, which stays unchanged while the entries are made.
        const TextTallies::value_type* group;
    };
    std::map<std::int64_t, std::vector<Named>, std::greater<>> byCharge;
    for (const TextTallies::value_type& group : groups) {
        std::string start(kStartBytes, '\0');
        start.resize(locale::cp932::EncodeInto(group.first, start.data(), kStartBytes));
        byCharge[group.second.charge].push_back({std::move(start), &group});
    }
    Breakdown entries;
    entries.reserve(groups.size());
    for (auto& [charge, named] : byCharge) {
        std::sort(named.begin(), named.end(), [](const Named& a, const Named& b) {
            // Only the length both starts have is compared, since a start may be cut off or its
            // name may have ended. A difference there settles the order; std::string compares its
            // chars as unsigned, as NameBefore does. "AB" and "ABC" agree over 2 bytes and go on
            // to NameBefore.
            const std::size_t common = std::min(a.start.size(), b.start.size());
            const int bytes = a.start.compare(0, common, b.start, 0, common);
            return bytes != 0 ? bytes < 0 : NameBefore(a.group->first, b.group->first);
        });
        // A name far longer than any area or number is shown cut short.
        for (const Named& item : named)
            entries.push_back(item.group->second.Entry(ShownText(item.group->first)));
    }
    return entries;
}

} // namespace

std::u16string DayKey(std::int64_t dayNumber)
{
    // A day number times the 86,400 seconds of a day is that day's start, so the date is the day
    // itself.
    const statement::DateTime::Civil date = statement::DateTime{dayNumber * 86'400}.Date();
    std::u16string key;
    locale::ja::AppendShortDate(key, date.year, date.month, date.day);
    return key;
}

std::optional<std::int64_t> RowSeconds(std::u16string_view duration)
{
    return statement::fixed_forms::ReadMinutesSeconds(duration);
}

// Walks both names byte by byte and stops at the first difference. Equal names give false both
// ways, which std::sort needs of its comparison.
bool NameBefore(std::u16string_view a, std::u16string_view b)
{
    Cp932Bytes aBytes(a);
    Cp932Bytes bBytes(b);
    for (;;) {
        const std::optional<unsigned char> x = aBytes.Next();
        const std::optional<unsigned char> y = bBytes.Next();
        if (!x || !y) {
            // One name ended first. If it is a, x is empty and a ranks before b.
            if (x || y)
                return !x; // the shorter first
            // The bytes are the same throughout, yet the names may differ in characters that
            // encode alike; comparing the UTF-16 units keeps their order fixed from run to run,
            // whatever order the hash map gives.
            return a < b;
        }
        if (*x != *y)
            return *x < *y;
    }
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
        // The day is that of the start, so a call that runs past midnight counts wholly on the day
        // it began.
        byDay[call.StartTime.DayNumber()].Add(seconds, call.Charge);
        byArea[call.DestArea].Add(seconds, call.Charge);
        byKind[call.CallKind].Add(seconds, call.Charge);
        byNumber[call.DestTelNum].Add(seconds, call.Charge);
    }
    // The values fill CallBreakdowns by position, and three of them have the same type: swapping
    // two would still compile and put the entries under the wrong heading.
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
    // Without rows, all has a count of 0 and a time of 0, not nullopt, and byDay is empty.
    return {all.Entry({}), ByDate(byDay)};
}

} // namespace analysis
