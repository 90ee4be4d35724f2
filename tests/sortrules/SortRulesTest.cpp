#include "sortrules/SortRules.h"
#include "sortrules/SortValue.h"

#include "locale/CodePage.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

using namespace sortrules;

namespace {

using Comparator = Order (*)(std::u16string_view, std::u16string_view, SortDirection);

Order Reversed(Order order)
{
    return static_cast<Order>(-static_cast<int>(order));
}

const char* Name(Order order)
{
    switch (order) {
    case Order::Before:
        return "before";
    case Order::Equal:
        return "equal";
    case Order::After:
        return "after";
    }
    return "?";
}

// --- Click rule ---

struct ClickCase {
    std::vector<int> clicks;
    std::int32_t sortOrder;
    std::int16_t sortKey;
};

TEST(SortRulesClickRule, RepeatedClicksAlternateAndAnotherColumnStartsAscending)
{
    const ClickCase cases[] = {
        {{6}, 0, 6},
        {{6, 6}, 1, 6},
        {{6, 6, 6}, 0, 6},
        {{6, 6, 6, 6}, 1, 6},
        {{3, 5}, 0, 5},
        {{3, 5, 3}, 0, 3},
        {{3, 3, 5}, 0, 5}, // descending on 3 does not carry over to 5
        {{3, 3, 5, 5}, 1, 5},
        {{3, 3, 5, 3}, 0, 3},
        {{1, 2, 1, 1}, 1, 1},
    };
    for (const auto& c : cases) {
        SortState state;
        for (const int column : c.clicks)
            ApplyColumnClick(state, column);
        EXPECT_EQ(state.SortOrder, c.sortOrder) << "after " << ::testing::PrintToString(c.clicks);
        EXPECT_EQ(state.SortKey, c.sortKey) << "after " << ::testing::PrintToString(c.clicks);
        EXPECT_TRUE(state.IsSorted) << "after " << ::testing::PrintToString(c.clicks);
    }
}

TEST(SortRulesClickRule, FirstClickOnTheRememberedColumnOfAnUnsortedStateIsAscending)
{
    SortState state;
    state.SortKey = 4;
    ApplyColumnClick(state, 4);
    EXPECT_EQ(state.SortOrder, 0);
    EXPECT_TRUE(state.IsSorted);
}

// --- Kind lookup ---

TEST(SortRulesHoursMinutesSeconds, OrdersTimesByTheirSecondsAndOthersBelowThem)
{
    const std::vector<std::pair<std::string, std::string>> ascending{
        {"0:04:07", "0:04:30"}, // the seconds count, unlike a duration's third piece
        {"9:00:00", "10:00:00"},
        {"0:59:59", "1:00:00"},
        {"不明", "0:00:00"},
        {"0:99:99", "0:00:00"},
    };
    for (const auto& [first, second] : ascending) {
        SCOPED_TRACE(first + " " + second);
        const SortValue a = ReadSortValue(SortKind::HoursMinutesSeconds, U16(first));
        const SortValue b = ReadSortValue(SortKind::HoursMinutesSeconds, U16(second));
        EXPECT_EQ(CompareSortValues(a, b, SortDirection::Ascending), Order::Before);
        EXPECT_EQ(CompareSortValues(b, a, SortDirection::Ascending), Order::After);
        EXPECT_EQ(CompareSortValues(a, b, SortDirection::Descending), Order::After);
    }
    EXPECT_EQ(CompareSortValues(ReadSortValue(SortKind::HoursMinutesSeconds, u"不明"),
                  ReadSortValue(SortKind::HoursMinutesSeconds, u""), SortDirection::Ascending),
        Order::Equal);
}

TEST(SortRulesColumnKind, GivesEachColumnOfBothWindowsItsKind)
{
    struct KindCase {
        DetailWindow window;
        int column;
        SortKind kind;
    };
    const KindCase cases[] = {
        {DetailWindow::Tel, 1, SortKind::Text},
        {DetailWindow::Tel, 2, SortKind::DateTime},
        {DetailWindow::Tel, 3, SortKind::Text},
        {DetailWindow::Tel, 4, SortKind::Text},
        {DetailWindow::Tel, 5, SortKind::Duration},
        {DetailWindow::Tel, 6, SortKind::Number},
        {DetailWindow::Tel, 7, SortKind::Text},
        {DetailWindow::Dup, 1, SortKind::Text},
        {DetailWindow::Dup, 2, SortKind::DateTime},
        {DetailWindow::Dup, 3, SortKind::Duration},
        {DetailWindow::Dup, 4, SortKind::Number},
        // Columns the windows do not have are text.
        {DetailWindow::Tel, 0, SortKind::Text},
        {DetailWindow::Tel, 8, SortKind::Text},
        {DetailWindow::Dup, 5, SortKind::Text},
        {DetailWindow::Dup, 6, SortKind::Text},
        {DetailWindow::Dup, -1, SortKind::Text},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColumnSortKind(c.window, c.column), c.kind)
            << (c.window == DetailWindow::Tel ? "frmTel" : "frmDup") << " column " << c.column;
}

// --- Comparators on pairs of cells ---

// 10^308 minutes still read as a finite double; sixty times that is infinite.
const std::string kHugeMinutes = "1" + std::string(308, '0');

struct PairCase {
    const char* kind;
    Comparator compare;
    std::string first;
    std::string second;
    Order ascending;
};

const PairCase kPairCases[] = {
    // Numbers read in full, group separators and all.
    {"number", CompareNumber, "980", "1,500", Order::Before},
    {"number", CompareNumber, "1,500", "12,000", Order::Before},
    {"number", CompareNumber, "980", "12,000", Order::Before},
    {"number", CompareNumber, "1,500", "1,500", Order::Equal},
    {"number", CompareNumber, "1500", "1,500", Order::Equal},
    {"number", CompareNumber, "-5", "0", Order::Before},
    {"number", CompareNumber, "-1,000", "-5", Order::Before},
    {"number", CompareNumber, "0.5", "1", Order::Before},
    // Equality comes from the currency value, four decimals.
    {"number", CompareNumber, "1,500.00004", "1,500", Order::Equal},
    {"number", CompareNumber, "1,500.0001", "1,500", Order::After},
    {"number", CompareNumber, "9,223,372,036,854", "9,223,372,036,853", Order::After},
    {"number", CompareNumber, "", "-1,000", Order::Before},
    {"number", CompareNumber, "abc", "0", Order::Before},
    {"number", CompareNumber, "", "abc", Order::Equal},
    // Out of the currency's range: not a value either.
    {"number", CompareNumber, "99999999999999999999", "0", Order::Before},

    {"date", CompareDate, "2003/03/31 23:59:00", "2003/04/01 0:00:05", Order::Before},
    {"date", CompareDate, "2002/12/31 23:59:59", "2003/01/01 0:00:00", Order::Before},
    {"date", CompareDate, "2003/04/01 9:59:59", "2003/04/01 10:00:00", Order::Before},
    {"date", CompareDate, "2003/04/01 9:05:03", "2003/04/01 9:05:02", Order::After},
    {"date", CompareDate, "2003/4/1 9:05:03", "2003/04/01 9:05:03", Order::Equal},
    {"date", CompareDate, "2003/04/01 9:05", "2003/04/01 9:05:00", Order::Equal},
    {"date", CompareDate, "", "1900/01/01 0:00:00", Order::Before},
    {"date", CompareDate, "2003/02/30 0:00:00", "1900/01/01 0:00:00", Order::Before},
    {"date", CompareDate, "", "2003/02/30 0:00:00", Order::Equal},

    // Minutes before the first colon, seconds after it.
    {"duration", CompareDuration, "0:59", "1:02", Order::Before},
    {"duration", CompareDuration, "1:02", "10:00", Order::Before},
    {"duration", CompareDuration, "2:00", "10:00", Order::Before},
    {"duration", CompareDuration, "1:00", "0:60", Order::Equal},
    {"duration", CompareDuration, "1:02:03", "1:02", Order::Equal},
    {"duration", CompareDuration, "1:02:03", "0:63", Order::Before},
    {"duration", CompareDuration, "0:1.5", "0:1", Order::After},
    {"duration", CompareDuration, "-1:00", "0:00", Order::Before},
    {"duration", CompareDuration, kHugeMinutes + ":0", "99999:59", Order::After},
    {"duration", CompareDuration, kHugeMinutes + ":0", kHugeMinutes + ":5", Order::Equal},
    {"duration", CompareDuration, "-" + kHugeMinutes + ":0", "-99999:59", Order::Before},
    {"duration", CompareDuration, "12", "0:00", Order::Before},
    {"duration", CompareDuration, "", "0:00", Order::Before},
    {"duration", CompareDuration, "10:", "0:00", Order::Before},
    {"duration", CompareDuration, "a:00", "0:00", Order::Before},
    {"duration", CompareDuration, "", "-" + kHugeMinutes + ":0", Order::Before},
    {"duration", CompareDuration, "12", "", Order::Equal},
    {"duration", CompareDuration, "10:", "a:00", Order::Equal},

    // Ordinal UTF-16: no case folding, no collation, prefixes first.
    {"text", CompareText, "ABC", "abc", Order::Before},
    {"text", CompareText, "03-1234-5678", "090-1234-5678", Order::Before},
    {"text", CompareText, "abc", "abcd", Order::Before},
    {"text", CompareText, "", "a", Order::Before},
    {"text", CompareText, "abc", "abc", Order::Equal},
    {"text", CompareText, "10", "9", Order::Before},
    {"text", CompareText, "あ", "ｱ", Order::Before}, // U+3042 < U+FF71
    // U+1F600 is the pair D83D DE00, which comes before U+FF61 unit by unit
    // though its code point is larger.
    {"text", CompareText, "😀", "｡", Order::Before},
    {"text", CompareText, "携帯", "携帯電話", Order::Before},
};

// Readable test names in ctest's listing instead of a byte dump.
void PrintTo(const PairCase& c, std::ostream* out)
{
    const auto shortened = [](const std::string& cell) { return cell.size() > 24 ? cell.substr(0, 24) + "..." : cell; };
    *out << c.kind << " \"" << shortened(c.first) << "\" " << Name(c.ascending) << " \"" << shortened(c.second) << "\"";
}

class ComparePair : public ::testing::TestWithParam<PairCase> { };

TEST_P(ComparePair, AnswersInBothDirectionsAndBothArgumentOrders)
{
    const PairCase& c = GetParam();
    const std::u16string first = U16(c.first);
    const std::u16string second = U16(c.second);
    EXPECT_STREQ(Name(c.compare(first, second, SortDirection::Ascending)), Name(c.ascending));
    EXPECT_STREQ(Name(c.compare(second, first, SortDirection::Ascending)), Name(Reversed(c.ascending)));
    EXPECT_STREQ(Name(c.compare(first, second, SortDirection::Descending)), Name(Reversed(c.ascending)));
    EXPECT_STREQ(Name(c.compare(second, first, SortDirection::Descending)), Name(c.ascending));
}

INSTANTIATE_TEST_SUITE_P(
    SortRules, ComparePair, ::testing::ValuesIn(kPairCases), [](const ::testing::TestParamInfo<PairCase>& info) {
        return std::string(info.param.kind) + "_" + std::to_string(info.index);
    });

// --- Strict weak ordering over a column ---

struct ColumnCase {
    const char* kind;
    Comparator compare;
    std::vector<std::string> cells;
    // Cells the comparator cannot read, which must gather at the top of an
    // ascending sort and at the bottom of a descending one.
    std::vector<std::string> unreadable;
};

const ColumnCase kColumnCases[] = {
    {"number", CompareNumber,
        {"12,000", "980", "1,500", "1500", "-5", "0", "-0", "0.5", "1,500.00004", "99,999,999,999,999", "1,2,3"},
        {"", "abc", "-", "99999999999999999999"}},
    {"date", CompareDate,
        {"2003/03/31 23:59:00", "2003/04/01 0:00:05", "2003/4/1 0:00:05", "2002/12/31 23:59:59", "9:05:03",
            "1900/01/01 0:00:00", "2003/04/01 10:00:00"},
        {"", "2003/02/30 0:00:00", "not a date"}},
    {"duration", CompareDuration,
        {"0:59", "1:02", "10:00", "1:00", "0:60", "1:02:03", "-1:00", "0:1.5", kHugeMinutes + ":0",
            "-" + kHugeMinutes + ":0"},
        {"12", "", "10:", ":", "a:00", "0:x"}},
    {"text", CompareText, {"ABC", "abc", "abcd", "", "03-1234-5678", "090-1234-5678", "あ", "ｱ", "😀", "｡"}, {}},
};

void PrintTo(const ColumnCase& c, std::ostream* out)
{
    *out << c.kind << " column";
}

class CompareColumn : public ::testing::TestWithParam<ColumnCase> {
protected:
    std::vector<std::u16string> AllCells() const
    {
        std::vector<std::u16string> cells;
        for (const auto& cell : GetParam().cells)
            cells.push_back(U16(cell));
        for (const auto& cell : GetParam().unreadable)
            cells.push_back(U16(cell));
        return cells;
    }
};

TEST_P(CompareColumn, IsAStrictWeakOrderingInBothDirections)
{
    const Comparator compare = GetParam().compare;
    const std::vector<std::u16string> cells = AllCells();
    for (const SortDirection direction : {SortDirection::Ascending, SortDirection::Descending}) {
        for (const auto& a : cells) {
            EXPECT_EQ(compare(a, a, direction), Order::Equal) << ::testing::PrintToString(a);
            for (const auto& b : cells) {
                const Order ab = compare(a, b, direction);
                EXPECT_EQ(compare(b, a, direction), Reversed(ab))
                    << ::testing::PrintToString(a) << " " << ::testing::PrintToString(b);
                for (const auto& c : cells) {
                    const Order bc = compare(b, c, direction);
                    // Both "before" and "equal" chain; so does a mix of them.
                    if (ab != Order::After && bc != Order::After) {
                        const Order expected = ab == Order::Equal && bc == Order::Equal ? Order::Equal : Order::Before;
                        EXPECT_EQ(compare(a, c, direction), expected)
                            << ::testing::PrintToString(a) << " " << ::testing::PrintToString(b) << " "
                            << ::testing::PrintToString(c);
                    }
                }
            }
        }
    }
}

TEST_P(CompareColumn, StableSortOfAShuffledColumnIsOrdered)
{
    const Comparator compare = GetParam().compare;
    std::vector<std::u16string> column;
    for (int copy = 0; copy < 4; ++copy)
        for (auto& cell : AllCells())
            column.push_back(std::move(cell));
    std::vector<std::u16string> unreadable;
    for (const auto& cell : GetParam().unreadable)
        unreadable.push_back(U16(cell));
    const auto isUnreadable = [&](const std::u16string& cell) {
        return std::find(unreadable.begin(), unreadable.end(), cell) != unreadable.end();
    };

    std::mt19937 random(20030401);
    for (const SortDirection direction : {SortDirection::Ascending, SortDirection::Descending}) {
        for (int round = 0; round < 20; ++round) {
            std::shuffle(column.begin(), column.end(), random);
            std::vector<std::u16string> sorted = column;
            std::stable_sort(sorted.begin(), sorted.end(), [&](const std::u16string& a, const std::u16string& b) {
                return compare(a, b, direction) == Order::Before;
            });

            for (std::size_t i = 0; i < sorted.size(); ++i)
                for (std::size_t j = i + 1; j < sorted.size(); ++j)
                    ASSERT_NE(compare(sorted[i], sorted[j], direction), Order::After)
                        << ::testing::PrintToString(sorted[i]) << " at " << i << ", "
                        << ::testing::PrintToString(sorted[j]) << " at " << j;

            // Unreadable cells come first ascending, last descending.
            const std::size_t count = unreadable.size() * 4;
            const auto begin = direction == SortDirection::Ascending ? sorted.begin() : sorted.end() - count;
            EXPECT_TRUE(std::all_of(begin, begin + count, isUnreadable)) << ::testing::PrintToString(sorted);

            std::vector<std::u16string> sameCells = column;
            std::sort(sameCells.begin(), sameCells.end());
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted, sameCells);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SortRules, CompareColumn, ::testing::ValuesIn(kColumnCases),
    [](const ::testing::TestParamInfo<ColumnCase>& info) { return std::string(info.param.kind); });

} // namespace
