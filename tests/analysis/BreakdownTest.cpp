/*
 * Builds small statement texts, loads them through LoadedStatement and compares the breakdowns
 * entry by entry, so that the order is tested along with the sums. Breakdowns by area, kind and
 * number are expected with the highest charge first and equal charges by name, those by day in
 * date order. Calls come from "12" records and connections from "22" records. NameBefore is also
 * called directly, for names that the code page cannot tell apart.
 */
#include "tests/analysis/AnalysisFixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using analysistest::LoadedStatement;

// One expected entry, its key in UTF-8. The tests fill it by position, so the order of the members
// matters. Empty seconds stand for an entry with a row time that is not minutes and seconds.
struct Entry {
    std::string key;
    int count;
    std::optional<std::int64_t> seconds;
    std::int64_t charge;
};

void ExpectEntries(const analysis::Breakdown& breakdown, const std::vector<Entry>& expected)
{
    // ASSERT_EQ returns from this helper when the sizes differ, which keeps the indexing below in
    // range; the calling test itself runs on.
    ASSERT_EQ(breakdown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(Utf8(breakdown[i].key), expected[i].key);
        EXPECT_EQ(breakdown[i].count, expected[i].count);
        EXPECT_EQ(breakdown[i].seconds, expected[i].seconds);
        EXPECT_EQ(breakdown[i].charge, expected[i].charge);
    }
}

// Makes one "12" record with a fixed start time. The arguments are joined by bare commas without
// quotes, so a comma inside one would shift the fields after it.
std::string Call(const std::string& date, const std::string& number, const std::string& area, const std::string& time,
    int charge, const std::string& kind)
{
    return "12,03-1111-2222," + date + ",10:00:00," + number + "," + area + "," + time + "," + std::to_string(charge)
        + "," + kind + "\r\n";
}

TEST(Breakdown, CallsByDayAreaKindAndNumber)
{
    // Out of date order in the file; per-day entries still come by date.
    const LoadedStatement loaded(Call("2003/04/02", "06-0318-2290", "大阪", "2:00", 80, "県外")
        + Call("2003/04/01", "03-0263-1150", "東京", "3:07", 10, "市内")
        + Call("2003/04/02", "03-0263-1150", "東京", "0:53", 10, "市内")
        + Call("2003/04/30", "090-0071-4415", "携帯電話", "10:00", 400, "携帯"));
    ASSERT_FALSE(loaded.load);
    const analysis::CallBreakdowns& calls = loaded.analysis.calls;
    // 3:07 is 187 seconds. The two calls of 2003/04/02 add up to 120 + 53 = 173 seconds and 80 +
    // 10 = 90 yen.
    ExpectEntries(calls.byDay, {{"2003/04/01", 1, 187, 10}, {"2003/04/02", 2, 173, 90}, {"2003/04/30", 1, 600, 400}});
    EXPECT_EQ(calls.byDay[0].dayNumber, statement::DateTime::FromCivil(2003, 4, 1, 0, 0, 0).DayNumber());
    // The two calls to 東京 add up to 187 + 53 = 240 seconds and 20 yen, the lowest charge, so they
    // come last although they are the most calls.
    ExpectEntries(calls.byArea, {{"携帯電話", 1, 600, 400}, {"大阪", 1, 120, 80}, {"東京", 2, 240, 20}});
    ExpectEntries(calls.byKind, {{"携帯", 1, 600, 400}, {"県外", 1, 120, 80}, {"市内", 2, 240, 20}});
    ExpectEntries(
        calls.byNumber, {{"090-0071-4415", 1, 600, 400}, {"06-0318-2290", 1, 120, 80}, {"03-0263-1150", 2, 240, 20}});
    EXPECT_TRUE(loaded.analysis.connections.byDay.empty());
}

TEST(Breakdown, EqualChargesOrderByTheNamesCodePageBytes)
{
    // In code page 932 (JIS order) 札 0x8E44 < 大 0x91E5 < 東 0x938C < 那 0x93DF,
    // though in UTF-16 大 U+5927 < 札 U+672D; あ 0x82A0 < ｱ 0xB1 (a half-width
    // kana, one byte), though ｱ U+FF71 > あ U+3042 holds too; a name that is
    // the start of another comes first; 'B' < 'a'; the highest charge leads
    // whatever its name.
    const LoadedStatement loaded(Call("2003/04/01", "03-1", "東京", "1:00", 10, "a")
        + Call("2003/04/01", "03-10", "札幌", "1:00", 10, "B") + Call("2003/04/01", "03-0", "大阪", "1:00", 10, "a")
        + Call("2003/04/01", "99", "那覇", "1:00", 20, "z") + Call("2003/04/01", "5", "あ", "1:00", 10, "ｱ")
        + Call("2003/04/01", "6", "ｱ", "1:00", 10, "あ"));
    ASSERT_FALSE(loaded.load);
    const analysis::CallBreakdowns& calls = loaded.analysis.calls;
    // Five areas tie at 10 yen, so their bytes decide: 0x82A0, 0x8E44, 0x91E5, 0x938C, then the
    // single byte 0xB1.
    ExpectEntries(calls.byArea,
        {{"那覇", 1, 60, 20}, {"あ", 1, 60, 10}, {"札幌", 1, 60, 10}, {"大阪", 1, 60, 10}, {"東京", 1, 60, 10},
            {"ｱ", 1, 60, 10}});
    ExpectEntries(calls.byNumber,
        {{"99", 1, 60, 20}, {"03-0", 1, 60, 10}, {"03-1", 1, 60, 10}, {"03-10", 1, 60, 10}, {"5", 1, 60, 10},
            {"6", 1, 60, 10}});
    // Two calls share the kind "a", so it reaches 10 + 10 = 20 yen, ties with "z" and goes first
    // by name. The charges compared are the sums, not those of single rows.
    ExpectEntries(
        calls.byKind, {{"a", 2, 120, 20}, {"z", 1, 60, 20}, {"B", 1, 60, 10}, {"あ", 1, 60, 10}, {"ｱ", 1, 60, 10}});
}

// Names alike in their first 40 bytes still order by the bytes after them;
// a name far longer than any area is shown cut short, but is its own entry.
TEST(Breakdown, LongNamesOrderWholeAndAreShownCut)
{
    const std::string start(40, 'x');
    const std::string longName(300, 'y');
    const LoadedStatement loaded(Call("2003/04/01", "1", start + "大", "1:00", 10, "k")
        + Call("2003/04/01", "2", start + "札", "1:00", 10, "k") + Call("2003/04/01", "3", start, "1:00", 10, "k")
        + Call("2003/04/01", "4", longName + "b", "1:00", 5, "k")
        + Call("2003/04/01", "5", longName + "a", "1:00", 5, "k"));
    ASSERT_FALSE(loaded.load);
    const std::string shown = std::string(256, 'y') + "…";
    // The last two names differ only in their 301st character, past the cut at 256. Their shown
    // keys are equal, so this proves that they stay two entries, not which comes first.
    ExpectEntries(loaded.analysis.calls.byArea,
        {{start.c_str(), 1, 60, 10}, {(start + "札").c_str(), 1, 60, 10}, {(start + "大").c_str(), 1, 60, 10},
            {shown.c_str(), 1, 60, 5}, {shown.c_str(), 1, 60, 5}});
}

TEST(Breakdown, NamesTheCodePageCannotTellApartStillOrderOneWay)
{
    // Neither U+00E9 nor U+00E8 has a code (both would be written '?'), so
    // their UTF-16 units decide; in a file re-saved as UTF-8 such names occur.
    EXPECT_TRUE(analysis::NameBefore(u"\u00e8", u"\u00e9"));
    EXPECT_FALSE(analysis::NameBefore(u"\u00e9", u"\u00e8"));
    // A name does not come before itself, as a strict ordering for sorting requires.
    EXPECT_FALSE(analysis::NameBefore(u"\u00e9", u"\u00e9"));
    // The units would put 大 (U+5927) first; they count only when the code page bytes are equal.
    EXPECT_TRUE(analysis::NameBefore(u"札", u"大"));
}

TEST(Breakdown, NegativeChargesOrderBelowZero)
{
    const LoadedStatement loaded(Call("2003/04/01", "1", "a", "1:00", -300, "k")
        + Call("2003/04/01", "2", "b", "1:00", 0, "k") + Call("2003/04/01", "3", "c", "1:00", 32767, "k"));
    ASSERT_FALSE(loaded.load);
    // The charges must compare as signed numbers: read as unsigned, -300 would lead the list.
    ExpectEntries(loaded.analysis.calls.byNumber, {{"3", 1, 60, 32767}, {"2", 1, 60, 0}, {"1", 1, 60, -300}});
}

TEST(Breakdown, RowsOfOneDayMakeOneEntry)
{
    const LoadedStatement loaded(Call("2003/06/07", "1", "a", "0:30", 10, "k")
        + Call("2003/06/07", "2", "b", "0:45", 20, "k")
        + "22,user01,2003/06/07,23:47:48,2003/06/08,00:13:38,25:50,90\r\n"
          "22,user01,2003/06/07,01:00:00,2003/06/07,01:10:00,10:00,30\r\n");
    ASSERT_FALSE(loaded.load);
    ExpectEntries(loaded.analysis.calls.byDay, {{"2003/06/07", 2, 75, 30}});
    // 25:50 and 10:00 make 1550 + 600 = 2150 seconds. The first connection ends on 2003/06/08 but
    // counts whole on the day it started.
    ExpectEntries(loaded.analysis.connections.byDay, {{"2003/06/07", 2, 2150, 120}});
}

TEST(Breakdown, AnEntryWithATimeThatIsNotMinutesAndSecondsHasNoSeconds)
{
    const LoadedStatement loaded(Call("2003/04/01", "1", "a", "1:00", 10, "k")
        + Call("2003/04/01", "1", "a", "1:00:00", 10, "k") + Call("2003/04/02", "2", "b", "1:00", 5, "k"));
    ASSERT_FALSE(loaded.load);
    // The call of "1:00:00" still adds to the count and the charge; only the seconds of the
    // entries it belongs to are lost, and the other entries keep theirs.
    ExpectEntries(loaded.analysis.calls.byNumber, {{"1", 2, std::nullopt, 20}, {"2", 1, 60, 5}});
    ExpectEntries(loaded.analysis.calls.byDay, {{"2003/04/01", 2, std::nullopt, 20}, {"2003/04/02", 1, 60, 5}});
}

TEST(Breakdown, EmptyTablesGiveEmptyBreakdownsAndZeroTotals)
{
    const LoadedStatement loaded("01,ご利用明細,03-1111-2222,住宅用,2003/04/01～2003/04/30\r\n"
                                 "10,電話サービス,0,0:00:00,0\r\n20,ダイヤルアップ接続サービス,0,0:00:00,0\r\n"
                                 "02,ご請求金額,0\r\n");
    ASSERT_FALSE(loaded.load);
    const analysis::StatementAnalysis& result = loaded.analysis;
    for (const analysis::Breakdown* breakdown : {&result.calls.byDay, &result.calls.byArea, &result.calls.byKind,
             &result.calls.byNumber, &result.connections.byDay})
        EXPECT_TRUE(breakdown->empty());
    for (const analysis::CheckItem& item : result.check) {
        SCOPED_TRACE(std::string(analysis::ExportName(item.name)));
        EXPECT_EQ(item.statementValue, 0);
        EXPECT_EQ(item.detailsValue, 0);
        // Matches gives an optional, so this also fails for an item left unchecked: zero against
        // no rows is a real match.
        EXPECT_EQ(item.Matches(), true);
    }
}

} // namespace
