#include "locale/Locale.h"

#include <gtest/gtest.h>

#include <string>

using namespace locale::ja;

namespace {

TEST(Locale, ReadsNumberParts)
{
    const auto negative = ReadNumber(u" -0.25 ");
    ASSERT_TRUE(negative);
    EXPECT_TRUE(negative->negative);
    EXPECT_EQ(negative->integerDigits, "0");
    EXPECT_EQ(negative->fractionDigits, "25");
    EXPECT_TRUE(ReadNumber(u"5."));
    EXPECT_TRUE(ReadNumber(u".5"));
    EXPECT_FALSE(ReadNumber(u"."));
    EXPECT_FALSE(ReadNumber(u"-"));
    EXPECT_FALSE(ReadNumber(u"1 000"));
}

std::u16string ShortDateText(int year, int month, int day)
{
    std::u16string text;
    AppendShortDate(text, year, month, day);
    return text;
}

std::u16string LongTimeText(int hour, int minute, int second)
{
    std::u16string text;
    AppendLongTime(text, hour, minute, second);
    return text;
}

TEST(Locale, WritesShortDateAndLongTime)
{
    EXPECT_EQ(ShortDateText(2003, 3, 1), u"2003/03/01");
    EXPECT_EQ(ShortDateText(100, 1, 1), u"0100/01/01");
    EXPECT_EQ(LongTimeText(9, 5, 3), u"9:05:03");
    EXPECT_EQ(LongTimeText(23, 59, 0), u"23:59:00");
}

} // namespace
