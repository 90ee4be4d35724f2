// The totals check and the breakdowns of random tables against a reference
// written the slow, obvious way: maps, loops and splitting texts at their
// separators. Every field of every check item and breakdown entry must agree.
//
// The input is lines of text. The first seven are the summary's total, call
// count, time and subtotal, and connection count, time and subtotal as the
// file wrote them ("!" for a value the file did not give). Each further line
// is a row: "t,number,area,kind,duration,charge,day" for a call or
// "d,duration,charge,day" for a connection; a charge with a "." stands for one
// the reader rounded. The first byte's low bit says whether the load stopped
// part way.
#include "fuzz/FuzzSupport.h"

#include "analysis/Analysis.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

using analysis::BreakdownEntry;
using analysis::CheckItem;
using analysis::CheckName;
using analysis::CheckReason;

// Gives one piece more than there are separators, keeping empty ones: "a,,b" gives "a", "" and
// "b". An empty text gives one empty piece, so callers may read the first piece without a size
// check.
std::vector<std::u16string> Split(const std::u16string& text, char16_t separator)
{
    // The inner braces put one empty piece in the vector, so back() is valid from the first
    // character on.
    std::vector<std::u16string> pieces{{}};
    for (const char16_t unit : text) {
        if (unit == separator)
            pieces.emplace_back();
        else
            pieces.back() += unit;
    }
    return pieces;
}

// True for an empty text too, so callers that need a digit test for emptiness themselves.
// Full-width digits do not count.
bool AllDigits(const std::u16string& text)
{
    return std::all_of(text.begin(), text.end(), [](char16_t unit) { return unit >= u'0' && unit <= u'9'; });
}

// Does not check for overflow or for other characters. Callers pass digits only, at most seven for
// hours or minutes and fifteen after leading zeros for whole numbers, which 64 bits hold.
std::int64_t ValueOf(const std::u16string& digits)
{
    std::int64_t value = 0;
    for (const char16_t digit : digits)
        value = value * 10 + (digit - u'0');
    return value;
}

// Minutes have no upper limit of 59, only one of seven digits: "75:30" is 4530 seconds. Seconds
// need two digits below 60, so "5:7" and "5:60" have no value.
std::optional<std::int64_t> MinutesSeconds(const std::u16string& text)
{
    const std::vector<std::u16string> pieces = Split(text, u':');
    // The piece count is tested first, because the later tests read pieces[1].
    if (pieces.size() != 2 || pieces[0].empty() || pieces[0].size() > 7 || !AllDigits(pieces[0])
        || pieces[1].size() != 2 || !AllDigits(pieces[1]) || ValueOf(pieces[1]) >= 60)
        return std::nullopt;
    return ValueOf(pieces[0]) * 60 + ValueOf(pieces[1]);
}

// "1:02:03" is 3723 seconds. Hours may go past 23, but all three parts must be there: "02:03" has
// no value here, though MinutesSeconds reads it.
std::optional<std::int64_t> HoursMinutesSeconds(const std::u16string& text)
{
    const std::vector<std::u16string> pieces = Split(text, u':');
    if (pieces.size() != 3 || pieces[0].empty() || pieces[0].size() > 7 || !AllDigits(pieces[0]))
        return std::nullopt;
    for (std::size_t i = 1; i < 3; ++i) {
        if (pieces[i].size() != 2 || !AllDigits(pieces[i]) || ValueOf(pieces[i]) >= 60)
            return std::nullopt;
    }
    return ValueOf(pieces[0]) * 3600 + ValueOf(pieces[1]) * 60 + ValueOf(pieces[2]);
}

// What a written summary value was read as: a number with reason None, or no number and the reason
// why.
struct Reading {
    std::optional<std::int64_t> value;
    CheckReason reason = CheckReason::None;
};

// Reads an optional sign, digits with or without comma groups, and a fraction of zeros only.
// "1,234.00" is 1234, "12,34" and "5." are NotANumber, and "1.5" is Fraction. The text is taken by
// value because the sign is erased from it.
Reading Whole(std::u16string text)
{
    const Reading notANumber{std::nullopt, CheckReason::NotANumber};
    bool negative = false;
    if (!text.empty() && (text[0] == u'-' || text[0] == u'+')) {
        negative = text[0] == u'-';
        text.erase(0, 1);
    }
    const std::vector<std::u16string> parts = Split(text, u'.');
    if (parts.size() > 2)
        return notANumber;
    const std::vector<std::u16string> groups = Split(parts[0], u',');
    // Collects the digits without their commas. For zeros alone the search below finds npos, which
    // min() turns into the full length, so "000" uses up none of the fifteen digits.
    std::u16string digits;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // Without a comma the only group may have any length above zero. With commas the first has
        // one to three digits and the rest exactly three.
        const bool sizeFits = groups.size() == 1 ? !groups[i].empty()
            : i == 0                             ? !groups[i].empty() && groups[i].size() <= 3
                                                 : groups[i].size() == 3;
        if (!sizeFits || !AllDigits(groups[i]))
            return notANumber;
        digits += groups[i];
    }
    // Leading zeros do not count towards the fifteen digits.
    if (digits.size() - std::min(digits.size(), digits.find_first_not_of(u'0')) > 15)
        return notANumber;
    if (parts.size() == 2) {
        // Tested before the fraction, so "1.5x" is NotANumber and not Fraction.
        if (parts[1].empty() || !AllDigits(parts[1]))
            return notANumber;
        if (parts[1].find_first_not_of(u'0') != std::u16string::npos)
            return {std::nullopt, CheckReason::Fraction};
    }
    return {negative ? -ValueOf(digits) : ValueOf(digits)};
}

// A text longer than 256 units is shown as its first 256, or 255 where the
// 257th is the second half of a surrogate pair, and "…".
std::u16string Shown(const std::u16string& text)
{
    if (text.size() <= 256)
        return text;
    // Index 256 is the 257th unit and exists, since the text is longer than 256. The range is that
    // of the second halves of surrogate pairs.
    const bool pairCut = text[256] >= 0xDC00 && text[256] <= 0xDFFF;
    return text.substr(0, pairCut ? 255 : 256) + u"…";
}

// The reference sums of a group of rows. One unreadable duration clears everyTime for good: rows
// "1:00" and "x" give a count of 2 and both charges, but the group's time compares as absent, not
// as 60.
struct Tally {
    int count = 0;
    std::int64_t seconds = 0;
    bool everyTime = true;
    std::int64_t charge = 0;

    void Add(const std::u16string& duration, std::int64_t rowCharge)
    {
        ++count;
        if (const auto rowSeconds = MinutesSeconds(duration))
            seconds += *rowSeconds;
        else
            everyTime = false;
        charge += rowCharge;
    }
};

// Groups that are not days, and the totals of a table, must carry day number 0, hence the default.
void Same(const BreakdownEntry& entry, const std::u16string& key, const Tally& tally, std::int64_t day = 0)
{
    FUZZ_CHECK(entry.key == key);
    FUZZ_CHECK(entry.count == tally.count);
    FUZZ_CHECK(entry.seconds == (tally.everyTime ? std::optional(tally.seconds) : std::nullopt));
    FUZZ_CHECK(entry.charge == tally.charge);
    FUZZ_CHECK(entry.dayNumber == day);
}

// The map runs through its days in ascending order, so this checks the order of the entries as
// well as their content. Sizes are compared first because the loop indexes the breakdown by the
// map's days.
void SameByDate(const analysis::Breakdown& breakdown, const std::map<std::int64_t, Tally>& days)
{
    FUZZ_CHECK(breakdown.size() == days.size());
    std::size_t i = 0;
    for (const auto& [day, tally] : days) {
        Same(breakdown[i], analysis::DayKey(day), tally, day);
        ++i;
    }
}

// Groups are keyed and ranked by their full names, and only the key compared is shortened. Two
// long names with the same first 256 units therefore stay two entries.
void SameByCharge(const analysis::Breakdown& breakdown, const std::map<std::u16string, Tally>& groups)
{
    std::vector<std::pair<std::u16string, Tally>> ranked(groups.begin(), groups.end());
    // Already in UTF-16 order, so a stable sort by charge, then by the names'
    // code page bytes, leaves names the code page cannot tell apart in it.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        // The negated charge puts the largest first: 300 comes before 100, as -300 is less than
        // -100.
        return std::make_tuple(-a.second.charge, locale::cp932::Encode(a.first))
            < std::make_tuple(-b.second.charge, locale::cp932::Encode(b.first));
    });
    FUZZ_CHECK(breakdown.size() == ranked.size());
    for (std::size_t i = 0; i < ranked.size(); ++i)
        Same(breakdown[i], Shown(ranked[i].first), ranked[i].second);
}

// Rows are kept in table order, because a row's place in the vector gives the number reported for
// it.
struct Row {
    std::u16string duration;
    std::int64_t charge;
};

// Builds the item the analysis should report. The reasons have a fixed precedence: an incomplete
// load, then the written value's own fault, then the first row with an unreadable time. rows is
// null for the checks that row times do not affect.
CheckItem Expected(CheckName name, const std::optional<std::u16string>& written, std::optional<std::int64_t> details,
    bool complete, const std::vector<Row>* rows, bool connection = false)
{
    CheckItem item;
    item.name = name;
    item.statementText = Shown(written.value_or(u""));
    item.detailsValue = details;
    // A value that is absent and one written as an empty text both keep this reason.
    Reading reading{std::nullopt, CheckReason::NotWritten};
    const std::u16string field = written.value_or(u"");
    if (!field.empty()) {
        if (name == CheckName::TelTime || name == CheckName::DupTime) {
            reading.value = HoursMinutesSeconds(field);
            reading.reason = reading.value ? CheckReason::None : CheckReason::NotATime;
        } else {
            reading = Whole(field);
        }
    }
    item.statementValue = reading.value;
    // An incomplete load replaces the reason only; the value read from the statement stays in the
    // item.
    item.reason = complete ? reading.reason : CheckReason::IncompleteLoad;
    if (item.reason == CheckReason::None && rows) {
        for (std::size_t i = 0; i < rows->size(); ++i) {
            if (!MinutesSeconds((*rows)[i].duration)) {
                item.reason = CheckReason::RowTime;
                // Row numbers start at 1, as 0 stands for no row.
                item.row = static_cast<int>(i + 1);
                item.rowText = Shown((*rows)[i].duration);
                item.connectionRow = connection;
                break;
            }
        }
    }
    return item;
}

// The item as a table's first rounded charge leaves it, when nothing before
// stops its check.
CheckItem WithRoundedCharge(CheckItem item, const statement::Statement::RoundedCharge& charge, bool connection)
{
    // An earlier reason stays, so when calls are nested the inner one wins.
    if (item.reason == CheckReason::None && charge.row != 0) {
        item.reason = CheckReason::RowCharge;
        item.row = charge.row;
        item.rowText = charge.text;
        item.connectionRow = connection;
    }
    return item;
}

void Same(const CheckItem& item, const CheckItem& expected)
{
    FUZZ_CHECK(item.name == expected.name);
    FUZZ_CHECK(item.statementText == expected.statementText);
    FUZZ_CHECK(item.statementValue == expected.statementValue);
    FUZZ_CHECK(item.detailsValue == expected.detailsValue);
    FUZZ_CHECK(item.reason == expected.reason);
    FUZZ_CHECK(item.row == expected.row);
    FUZZ_CHECK(item.rowText == expected.rowText);
    FUZZ_CHECK(item.connectionRow == expected.connectionRow);
    // The two sides are compared only when nothing stopped the check and both have a value. 1200
    // written against 1150 in the rows then gives no match and a difference of 50; otherwise both
    // answers must be absent.
    const bool checked = expected.reason == CheckReason::None && expected.statementValue && expected.detailsValue;
    FUZZ_CHECK(
        item.Matches() == (checked ? std::optional(*expected.statementValue == *expected.detailsValue) : std::nullopt));
    FUZZ_CHECK(item.Difference()
        == (checked ? std::optional(*expected.statementValue - *expected.detailsValue) : std::nullopt));
}

// Turns any text into a charge, by character code modulo 10 and not by digit value: "25" gives 3,
// from codes 50 and 53. The sum wraps at 16 bits, so charges can be negative: "60000" adds up to
// 48888, which becomes -16648.
std::int16_t ChargeOf(const std::u16string& text)
{
    std::uint16_t value = 0;
    for (const char16_t unit : text)
        value = static_cast<std::uint16_t>(value * 10 + unit % 10);
    return static_cast<std::int16_t>(value);
}

// Only the first character counts, and it gives a day argument from 1 to 40: "A", code 65, gives
// 26. So few days make rows share one often, and the noon time plays no part in the grouping.
statement::DateTime DayOf(const std::u16string& text)
{
    return statement::DateTime::FromCivil(2003, 4, 1 + static_cast<int>(text.empty() ? 0 : text[0] % 40), 12, 0, 0);
}

} // namespace

// Fills a statement from the input and, from the same rows, the reference tallies; then runs the
// analysis once and compares the two. Both sides must take or skip the same rows, or they differ
// for no fault of the analysis.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const bool complete = (data[0] & 1) == 0;
    const std::vector<std::u16string> lines = Split(fuzz::Text(fuzz::Bytes(data + 1, size - 1)), u'\n');

    statement::Statement statement;
    // In the order of the input's first seven lines; written[] below shares its indices, and the
    // expected items at the end rely on them.
    const statement::SummaryValues::Value values[] = {&statement::StatementSummary::txtTotal,
        &statement::StatementSummary::txtCountTel, &statement::StatementSummary::txtTimeTel,
        &statement::StatementSummary::txtSubtotalTel, &statement::StatementSummary::txtCountDup,
        &statement::StatementSummary::txtTimeDup, &statement::StatementSummary::txtSubtotalDup};
    std::optional<std::u16string> written[7];
    // With fewer than seven lines the remaining values stay absent, as if given as "!".
    for (std::size_t i = 0; i < 7 && i < lines.size(); ++i) {
        if (lines[i] == u"!")
            continue;
        written[i] = lines[i];
        statement.summaryWritten.Add(values[i]);
        statement.summary.*values[i] = lines[i];
        statement.summaryFields.*values[i] = lines[i];
    }

    std::vector<Row> callRows;
    std::vector<Row> connectionRows;
    Tally calls;
    Tally connections;
    std::map<std::int64_t, Tally> callDays;
    std::map<std::int64_t, Tally> connectionDays;
    std::map<std::u16string, Tally> areas;
    std::map<std::u16string, Tally> kinds;
    std::map<std::u16string, Tally> numbers;
    // A line of another shape, or one for a full table, is left out of the statement and the
    // reference alike. Since the field count must fit exactly, no field of a row can hold a comma.
    for (std::size_t i = 7; i < lines.size(); ++i) {
        const std::vector<std::u16string> fields = Split(lines[i], u',');
        if (fields[0] == u"t" && fields.size() == 7 && !statement.telDetails.IsFull()) {
            statement::TelDetail call;
            call.DestTelNum = fields[1];
            call.DestArea = fields[2];
            call.CallKind = fields[3];
            call.Duration = fields[4];
            call.Charge = ChargeOf(fields[5]);
            call.StartTime = DayOf(fields[6]);
            // Appended first, so that Count() below is this row's own number.
            statement.telDetails.Append(call);
            // A charge written with a point stands for one the reader rounded.
            if (fields[5].find(u'.') != std::u16string::npos && statement.telRoundedCharge.row == 0)
                statement.telRoundedCharge = {statement.telDetails.Count(), fields[5]};
            // The reference takes the charge from the detail, not from the text, so both sides add
            // up the same 16-bit value.
            callRows.push_back({fields[4], call.Charge});
            calls.Add(fields[4], call.Charge);
            callDays[call.StartTime.DayNumber()].Add(fields[4], call.Charge);
            areas[fields[2]].Add(fields[4], call.Charge);
            kinds[fields[3]].Add(fields[4], call.Charge);
            numbers[fields[1]].Add(fields[4], call.Charge);
        } else if (fields[0] == u"d" && fields.size() == 4 && !statement.dupDetails.IsFull()) {
            statement::DupDetail connection;
            connection.Duration = fields[1];
            connection.Charge = ChargeOf(fields[2]);
            connection.StartTime = DayOf(fields[3]);
            statement.dupDetails.Append(connection);
            if (fields[2].find(u'.') != std::u16string::npos && statement.dupRoundedCharge.row == 0)
                statement.dupRoundedCharge = {statement.dupDetails.Count(), fields[2]};
            connectionRows.push_back({fields[1], connection.Charge});
            connections.Add(fields[1], connection.Charge);
            connectionDays[connection.StartTime.DayNumber()].Add(fields[1], connection.Charge);
        }
    }

    const statement::LoadResult load
        = complete ? statement::LoadResult{} : statement::LoadResult{statement::LoadFailure{u"stopped", 1}};
    const analysis::StatementAnalysis result = analysis::AnalyseStatement(statement, load);

    FUZZ_CHECK(result.complete == complete);
    Same(result.calls.all, u"", calls);
    Same(result.connections.all, u"", connections);
    SameByDate(result.calls.byDay, callDays);
    SameByDate(result.connections.byDay, connectionDays);
    SameByCharge(result.calls.byArea, areas);
    SameByCharge(result.calls.byKind, kinds);
    SameByCharge(result.calls.byNumber, numbers);

    // A time total exists only if all its rows had a readable duration, the rule Same() applies to
    // breakdown entries.
    const auto seconds
        = [](const Tally& tally) { return tally.everyTime ? std::optional(tally.seconds) : std::nullopt; };
    // The total comes first in the input but last in the check, so from here the indices into
    // written are one ahead of those into check, until the total takes written[0].
    Same(result.check[0], Expected(CheckName::TelCount, written[1], calls.count, complete, nullptr));
    Same(result.check[1], Expected(CheckName::TelTime, written[2], seconds(calls), complete, &callRows));
    Same(result.check[2],
        WithRoundedCharge(Expected(CheckName::TelCharge, written[3], calls.charge, complete, nullptr),
            statement.telRoundedCharge, false));
    Same(result.check[3], Expected(CheckName::DupCount, written[4], connections.count, complete, nullptr));
    Same(result.check[4],
        Expected(CheckName::DupTime, written[5], seconds(connections), complete, &connectionRows, true));
    Same(result.check[5],
        WithRoundedCharge(Expected(CheckName::DupCharge, written[6], connections.charge, complete, nullptr),
            statement.dupRoundedCharge, true));
    // The total depends on both tables. The calls' rounded charge is applied first, so it is the
    // one named when both tables have one.
    Same(result.check[6],
        WithRoundedCharge(WithRoundedCharge(Expected(CheckName::Total, written[0], calls.charge + connections.charge,
                                                complete, nullptr),
                              statement.telRoundedCharge, false),
            statement.dupRoundedCharge, true));
    return 0;
}
