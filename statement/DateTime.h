#pragma once

#include <compare>
#include <cstdint>

namespace statement {

/// A calendar date with a time of day to the second, counted as whole seconds
/// from the platform's day zero (30 December 1899, 00:00:00), so that values
/// order by time and keep their seconds exactly.
struct DateTime {
    static constexpr std::int64_t kSecondsPerDay = 86'400;

    std::int64_t seconds = 0;

    static DateTime FromCivil(int year, int month, int day, int hour, int minute, int second);

    struct Civil {
        int year;
        int month;
        int day;
    };
    /// The calendar date, computed once for all three fields.
    Civil Date() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// Days since day zero (whole days before it counted down from -1).
    std::int64_t DayNumber() const
    {
        // Inline: the breakdowns ask it of every row.
        return seconds / kSecondsPerDay - (seconds % kSecondsPerDay < 0);
    }
    int SecondOfDay() const;

    auto operator<=>(const DateTime&) const = default;
};

} // namespace statement
