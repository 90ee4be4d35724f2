/*
 * Checks DateTime::FromCivil in three ways: against known second counts around day zero, by
 * reading the calendar fields back, and by comparing two values.
 */
#include "statement/DateTime.h"

#include <gtest/gtest.h>

using statement::DateTime;

namespace {

TEST(DateTime, CountsSecondsFromDayZero)
{
    EXPECT_EQ(DateTime::FromCivil(1899, 12, 30, 0, 0, 0).seconds, 0);
    // One day of 86,400 seconds plus one second.
    EXPECT_EQ(DateTime::FromCivil(1899, 12, 31, 0, 0, 1).seconds, 86401);
    // Moments before day zero count downwards, so one second before its midnight is -1.
    EXPECT_EQ(DateTime::FromCivil(1899, 12, 29, 23, 59, 59).seconds, -1);
}

TEST(DateTime, GivesBackItsCalendarFields)
{
    struct Case {
        int year, month, day, hour, minute, second;
    };
    // The 1899 row has a negative count, where division rounding toward zero would give a wrong
    // day or hour. 2000 is a leap year because 400 divides it.
    const Case cases[] = {
        {2003, 4, 1, 9, 5, 3},
        {1899, 12, 29, 23, 59, 59},
        {100, 1, 1, 0, 0, 0},
        {9999, 12, 31, 23, 59, 59},
        {2000, 2, 29, 12, 0, 0},
    };
    for (const auto& c : cases) {
        const DateTime value = DateTime::FromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(value.Year(), c.year);
        EXPECT_EQ(value.Month(), c.month);
        EXPECT_EQ(value.Day(), c.day);
        EXPECT_EQ(value.Hour(), c.hour);
        EXPECT_EQ(value.Minute(), c.minute);
        EXPECT_EQ(value.Second(), c.second);
    }
}

TEST(DateTime, OrdersByTimeAcrossAMonthBoundary)
{
    // These lie 65 seconds apart, although the later one has the smaller day and hour.
    EXPECT_LT(DateTime::FromCivil(2003, 3, 31, 23, 59, 0), DateTime::FromCivil(2003, 4, 1, 0, 0, 5));
    EXPECT_LT(DateTime::FromCivil(2003, 4, 1, 9, 5, 3), DateTime::FromCivil(2003, 4, 1, 9, 5, 4));
}

} // namespace
