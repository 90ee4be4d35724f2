#include "statement/DateTime.h"

namespace statement {
namespace {

// Days from 1970-01-01 to a proleptic Gregorian date (after Howard Hinnant's
// days_from_civil), and the reverse.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

DateTime::Civil CivilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2)), static_cast<int>(m),
        static_cast<int>(d)};
}

const std::int64_t kDayZero = DaysFromCivil(1899, 12, 30);

} // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second)
{
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kDayZero;
    return {days * kSecondsPerDay + hour * 3600 + minute * 60 + second};
}

int DateTime::SecondOfDay() const
{
    return static_cast<int>(seconds - DayNumber() * kSecondsPerDay);
}

DateTime::Civil DateTime::Date() const
{
    return CivilFromDays(DayNumber() + kDayZero);
}

int DateTime::Year() const
{
    return Date().year;
}

int DateTime::Month() const
{
    return Date().month;
}

int DateTime::Day() const
{
    return Date().day;
}

int DateTime::Hour() const
{
    return SecondOfDay() / 3600;
}

int DateTime::Minute() const
{
    return SecondOfDay() / 60 % 60;
}

int DateTime::Second() const
{
    return SecondOfDay() % 60;
}

} // namespace statement
