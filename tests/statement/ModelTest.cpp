/*
 * Checks that a detail table keeps its own copy of each row's text, holds it unchanged while
 * growing, and refuses rows past its limit. Rows are numbered from 1 in At.
 */
#include "statement/Model.h"

#include <gtest/gtest.h>

#include <string>

using namespace statement;

namespace {

// Rows hold views of texts their table keeps, so a row appended from texts
// that go away afterwards still reads them.
TEST(DetailTable, KeepsTheTextsOfARowAppendedFromTextsOfItsOwn)
{
    TelDetails table;
    {
        std::u16string number = u"03-0142-7788";
        std::u16string area = u"東京";
        TelDetail row;
        row.TelNum = number;
        row.DestArea = area;
        row.Duration = u"3:07";
        ASSERT_TRUE(table.Append(row));
        // Overwriting in place at the same length means that a stored view still pointing here
        // would show x's.
        number.assign(number.size(), u'x');
        area.assign(area.size(), u'x');
    }
    std::u16string filler(100000, u'y'); // allocated over where the texts were
    EXPECT_EQ(table.At(1).TelNum, u"03-0142-7788");
    EXPECT_EQ(table.At(1).DestArea, u"東京");
    EXPECT_EQ(table.At(1).Duration, u"3:07");
    EXPECT_EQ(table.At(1).DestTelNum, u"");
}

TEST(DetailTable, KeepsEveryTextWhileItGrowsPastOneBlock)
{
    DupDetails table;
    for (int i = 0; i < 20000; ++i) {
        DupDetail row;
        // Row i + 1 gets i % 50 copies of the digit i % 10: i = 6 puts six 6s in row 7, and i =
        // 19999 puts 49 nines in row 20000.
        const std::u16string id = u"id" + std::u16string(static_cast<std::size_t>(i % 50), u'0' + i % 10);
        row.DupId = id;
        ASSERT_TRUE(table.Append(row));
    }
    EXPECT_EQ(table.At(1).DupId, u"id");
    EXPECT_EQ(table.At(7).DupId, u"id666666");
    EXPECT_EQ(table.At(20000).DupId, u"id" + std::u16string(49, u'9'));
}

TEST(DetailTable, EmptiesAndStopsAtItsLimit)
{
    DupDetails table;
    DupDetail row;
    row.DupId = u"a";
    for (int i = 0; i < DupDetails::kMaxRows; ++i)
        ASSERT_TRUE(table.Append(row));
    // The refused row must leave the count alone, and Clear must make room again.
    EXPECT_FALSE(table.Append(row));
    EXPECT_EQ(table.Count(), 32767);
    table.Clear();
    EXPECT_FALSE(table.HasRows());
    EXPECT_TRUE(table.Append(row));
    EXPECT_EQ(table.At(1).DupId, u"a");
}

} // namespace
