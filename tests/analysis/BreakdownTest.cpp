#include "tests/analysis/AnalysisFixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using analysistest::LoadedStatement;

struct Entry {
    std::string key;
    int count;
    std::optional<std::int64_t> seconds;
    std::int64_t charge;
};

void ExpectEntries(const analysis::Breakdown& breakdown, const std::vector<Entry>& expected)
{
    ASSERT_EQ(breakdown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(Utf8(breakdown[i].key), expected[i].key);
        EXPECT_EQ(breakdown[i].count, expected[i].count);
        EXPECT_EQ(breakdown[i].seconds, expected[i].seconds);
        EXPECT_EQ(breakdown[i].charge, expected[i].charge);
    }
}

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
    ExpectEntries(calls.byDay, {{"2003/04/01", 1, 187, 10}, {"2003/04/02", 2, 173, 90}, {"2003/04/30", 1, 600, 400}});
    EXPECT_EQ(calls.byDay[0].dayNumber, statement::DateTime::FromCivil(2003, 4, 1, 0, 0, 0).DayNumber());
    ExpectEntries(calls.byArea, {{"携帯電話", 1, 600, 400}, {"大阪", 1, 120, 80}, {"東京", 2, 240, 20}});
    ExpectEntries(calls.byKind, {{"携帯", 1, 600, 400}, {"県外", 1, 120, 80}, {"市内", 2, 240, 20}});
    ExpectEntries(
        calls.byNumber, {{"090-0071-4415", 1, 600, 400}, {"06-0318-2290", 1, 120, 80}, {"03-0263-1150", 2, 240, 20}});
    EXPECT_TRUE(loaded.analysis.connections.byDay.empty());
}

TEST(Breakdown, EqualChargesOrderByKeyCodeUnitByCodeUnit)
{
    // 大 U+5927 < 札 U+672D < 東 U+6771; a key that is the start of another
    // comes first; 'B' < 'a'; the highest charge leads whatever its key.
    const LoadedStatement loaded(Call("2003/04/01", "03-1", "東京", "1:00", 10, "a")
        + Call("2003/04/01", "03-10", "札幌", "1:00", 10, "B") + Call("2003/04/01", "03-0", "大阪", "1:00", 10, "a")
        + Call("2003/04/01", "99", "那覇", "1:00", 20, "z"));
    ASSERT_FALSE(loaded.load);
    const analysis::CallBreakdowns& calls = loaded.analysis.calls;
    ExpectEntries(calls.byArea, {{"那覇", 1, 60, 20}, {"大阪", 1, 60, 10}, {"札幌", 1, 60, 10}, {"東京", 1, 60, 10}});
    ExpectEntries(calls.byNumber, {{"99", 1, 60, 20}, {"03-0", 1, 60, 10}, {"03-1", 1, 60, 10}, {"03-10", 1, 60, 10}});
    ExpectEntries(calls.byKind, {{"a", 2, 120, 20}, {"z", 1, 60, 20}, {"B", 1, 60, 10}});
}

TEST(Breakdown, ShortKeysGroupByEveryUnitAndTheirLength)
{
    // Up to four units, a key is held as its first two units and its last two,
    // which overlap in a shorter key: "ab" and "abab", and "aba" and "abba",
    // hold the same units and differ only in length.
    std::string rows;
    for (const char* kind : {"ab", "abab", "aba", "abba", "ab", "a", ""})
        rows += Call("2003/04/01", "1", "x", "1:00", 10, kind);
    const LoadedStatement loaded(rows);
    ASSERT_FALSE(loaded.load);
    ExpectEntries(loaded.analysis.calls.byKind,
        {{"ab", 2, 120, 20}, {"", 1, 60, 10}, {"a", 1, 60, 10}, {"aba", 1, 60, 10}, {"abab", 1, 60, 10},
            {"abba", 1, 60, 10}});
}

TEST(Breakdown, KeysTooLongToPackStillOrderByChargeThenKey)
{
    const std::string longArea(40, 'x');
    const LoadedStatement loaded(Call("2003/04/01", "1", longArea + "b", "1:00", 10, "k")
        + Call("2003/04/01", "2", longArea + "a", "1:00", 10, "k") + Call("2003/04/01", "3", longArea, "1:00", 10, "k")
        + Call("2003/04/01", "4", "y", "1:00", 30, "k"));
    ASSERT_FALSE(loaded.load);
    ExpectEntries(loaded.analysis.calls.byArea,
        {{"y", 1, 60, 30}, {longArea, 1, 60, 10}, {longArea + "a", 1, 60, 10}, {longArea + "b", 1, 60, 10}});
}

TEST(Breakdown, NumbersOrderAndGroupAlikeWhetherOrNotEveryNumberPacks)
{
    // The numbers, alone, all pack into integers; each last number is one
    // that does not, so the table is grouped by text: '*' is the unit just
    // before those that pack (and packed, it would be taken for the empty
    // number), ':' the one just after, and seventeen units are one too many.
    const std::string numbers = Call("2003/04/01", "0/", "a", "1:00", 10, "k")
        + Call("2003/04/01", "09", "a", "1:00", 10, "k") + Call("2003/04/01", "0-1", "a", "1:00", 10, "k")
        + Call("2003/04/01", "0", "a", "1:00", 10, "k") + Call("2003/04/01", "0+", "a", "1:00", 10, "k")
        + Call("2003/04/01", "00", "a", "1:00", 10, "k") + Call("2003/04/01", "0123456789-01234", "a", "1:00", 10, "k")
        + Call("2003/04/01", "0", "a", "0:30", 5, "k") + Call("2003/04/01", "", "a", "1:00", 10, "k")
        + Call("2003/04/01", "+81-3", "a", "2:00", 40, "k");
    const std::vector<Entry> expected{
        {"+81-3", 1, 120, 40},
        {"0", 2, 90, 15},
        {"", 1, 60, 10},
        {"0+", 1, 60, 10},
        {"0-1", 1, 60, 10},
        {"0/", 1, 60, 10},
        {"00", 1, 60, 10},
        {"0123456789-01234", 1, 60, 10},
        {"09", 1, 60, 10},
    };
    for (const std::string last : {"", "*", "1:", "0123456789-012345"}) {
        SCOPED_TRACE(last);
        const LoadedStatement loaded(numbers + (last.empty() ? "" : Call("2003/04/01", last, "a", "0:01", 1, "k")));
        ASSERT_FALSE(loaded.load);
        std::vector<Entry> withLast = expected;
        if (!last.empty())
            withLast.push_back({last, 1, 1, 1});
        ExpectEntries(loaded.analysis.calls.byNumber, withLast);
    }
}

TEST(Breakdown, NumbersAlikeAtBothEndsOrderAndGroupByTheirMiddle)
{
    // Sorted by the bits in which the numbers differ, which here lie between
    // a shared start and a shared end; one number comes back after others.
    const LoadedStatement loaded(Call("2003/04/01", "03-1299-5678", "a", "1:00", 10, "k")
        + Call("2003/04/01", "03-1234-5678", "a", "2:00", 10, "k")
        + Call("2003/04/01", "03-9000-5678", "a", "1:00", 10, "k")
        + Call("2003/04/01", "03-1900-5678", "a", "1:00", 10, "k")
        + Call("2003/04/01", "03-1234-5678", "a", "0:30", 5, "k"));
    ASSERT_FALSE(loaded.load);
    ExpectEntries(loaded.analysis.calls.byNumber,
        {{"03-1234-5678", 2, 150, 15}, {"03-1299-5678", 1, 60, 10}, {"03-1900-5678", 1, 60, 10},
            {"03-9000-5678", 1, 60, 10}});
}

TEST(Breakdown, NegativeChargesOrderBelowZeroHoweverFarApartTheChargesLie)
{
    // Charges within 4095 of each other are placed by their lowest digits
    // alone; those further apart are sorted digit by digit.
    struct Spread {
        int lowest;
        int highest;
    };
    for (const Spread spread : {Spread{-3, 5}, Spread{-4000, 95}, Spread{-4001, 95}, Spread{-300, 32767}}) {
        SCOPED_TRACE(spread.lowest);
        const LoadedStatement loaded(Call("2003/04/01", "1", "a", "1:00", spread.lowest, "k")
            + Call("2003/04/01", "2", "b", "1:00", 0, "k") + Call("2003/04/01", "3", "c", "1:00", spread.highest, "k"));
        ASSERT_FALSE(loaded.load);
        ExpectEntries(loaded.analysis.calls.byNumber,
            {{"3", 1, 60, spread.highest}, {"2", 1, 60, 0}, {"1", 1, 60, spread.lowest}});
    }
}

TEST(Breakdown, RowsOfOneDayMakeOneEntry)
{
    const LoadedStatement loaded(Call("2003/06/07", "1", "a", "0:30", 10, "k")
        + Call("2003/06/07", "2", "b", "0:45", 20, "k")
        + "22,user01,2003/06/07,23:47:48,2003/06/08,00:13:38,25:50,90\r\n"
          "22,user01,2003/06/07,01:00:00,2003/06/07,01:10:00,10:00,30\r\n");
    ASSERT_FALSE(loaded.load);
    ExpectEntries(loaded.analysis.calls.byDay, {{"2003/06/07", 2, 75, 30}});
    ExpectEntries(loaded.analysis.connections.byDay, {{"2003/06/07", 2, 2150, 120}});
}

TEST(Breakdown, AnEntryWithATimeThatDoesNotReadHasNoSeconds)
{
    const LoadedStatement loaded(Call("2003/04/01", "1", "a", "1:00", 10, "k")
        + Call("2003/04/01", "1", "a", "", 10, "k") + Call("2003/04/02", "2", "b", "1:00", 5, "k"));
    ASSERT_FALSE(loaded.load);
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
        EXPECT_EQ(item.Matches(), true);
    }
}

TEST(Breakdown, AnAnalysisKeepsItsDayKeysWhenMoved)
{
    analysis::StatementAnalysis moved;
    {
        const LoadedStatement loaded(Call("2003/04/01", "1", "a", "1:00", 10, "k"));
        moved = loaded.analysis;
    }
    ASSERT_EQ(moved.calls.byDay.size(), 1u);
    EXPECT_EQ(Utf8(moved.calls.byDay[0].key), "2003/04/01");
}

} // namespace
