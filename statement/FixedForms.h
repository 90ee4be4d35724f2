#pragma once

#include "locale/Locale.h"
#include "statement/DateTime.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace statement {

// The forms in which statement files write nearly every start time and
// charge, read in one step. They give nothing for any other text, which the
// general conversions then read (and which may still be valid). They read a
// text as its UTF-16 units or, since the forms are ASCII, as its bytes.
namespace fixed_forms {

// The value of the two digits at text[at], or -1.
template <typename Unit> int TwoDigits(std::basic_string_view<Unit> text, std::size_t at)
{
    const auto tens = static_cast<unsigned>(text[at]) - '0';
    const auto ones = static_cast<unsigned>(text[at + 1]) - '0';
    return tens <= 9 && ones <= 9 ? static_cast<int>(tens * 10 + ones) : -1;
}

/// "yyyy/mm/dd" and "hh:mm:ss" of a date and time that exist.
template <typename Unit>
std::optional<DateTime> ReadStartTime(std::basic_string_view<Unit> date, std::basic_string_view<Unit> time)
{
    if (date.size() != 10 || date[4] != Unit('/') || date[7] != Unit('/') || time.size() != 8 || time[2] != Unit(':')
        || time[5] != Unit(':'))
        return std::nullopt;
    const int century = TwoDigits(date, 0);
    const int year = TwoDigits(date, 2);
    const int month = TwoDigits(date, 5);
    const int day = TwoDigits(date, 8);
    const int hour = TwoDigits(time, 0);
    const int minute = TwoDigits(time, 3);
    const int second = TwoDigits(time, 6);
    if (century < 0 || year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0 || hour > 23
        || minute > 59 || second > 59 || !locale::ja::IsValidDate(century * 100 + year, month, day))
        return std::nullopt;
    return DateTime::FromCivil(century * 100 + year, month, day, hour, minute, second);
}

/// One to five bare digits of a value that fits a charge.
template <typename Unit> std::optional<std::int16_t> ReadCharge(std::basic_string_view<Unit> text)
{
    if (text.empty() || text.size() > 5)
        return std::nullopt;
    int value = 0;
    for (const Unit digit : text) {
        const auto d = static_cast<unsigned>(digit) - '0';
        if (d > 9)
            return std::nullopt;
        value = value * 10 + static_cast<int>(d);
    }
    if (value > 32767)
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

namespace detail {

// The whole number in the digits of text, at most seven, or -1.
inline std::int64_t Digits(std::u16string_view text)
{
    if (text.empty() || text.size() > 7)
        return -1;
    std::int64_t value = 0;
    for (const char16_t digit : text) {
        if (digit < u'0' || digit > u'9')
            return -1;
        value = value * 10 + (digit - u'0');
    }
    return value;
}

} // namespace detail

/// A row's time, "minutes:ss" ("3:07", "125:30"), in seconds: the minutes one
/// to seven digits, the seconds two below 60. Any other text, "1:02:03",
/// "-1:30" or "1:30.5" among them, gives nothing.
inline std::optional<std::int64_t> ReadMinutesSeconds(std::u16string_view text)
{
    const std::size_t colon = text.find(locale::ja::kTimeSeparator);
    if (colon == std::u16string_view::npos || text.size() - colon != 3)
        return std::nullopt;
    const std::int64_t minutes = detail::Digits(text.substr(0, colon));
    const int seconds = TwoDigits(text, colon + 1);
    if (minutes < 0 || seconds < 0 || seconds > 59)
        return std::nullopt;
    return minutes * 60 + seconds;
}

/// A summary time, "hours:mm:ss" ("6:09:01", "128:06:00"), in seconds: the
/// hours one to seven digits, the minutes and seconds two below 60 each. Any
/// other text, "0:99:99" or "4:07" among them, gives nothing.
inline std::optional<std::int64_t> ReadHoursMinutesSeconds(std::u16string_view text)
{
    const std::size_t colon = text.find(locale::ja::kTimeSeparator);
    if (colon == std::u16string_view::npos || text.size() - colon != 6 || text[colon + 3] != locale::ja::kTimeSeparator)
        return std::nullopt;
    const std::int64_t hours = detail::Digits(text.substr(0, colon));
    const int minutes = TwoDigits(text, colon + 1);
    const std::optional<std::int64_t> rest = ReadMinutesSeconds(text.substr(colon + 1));
    if (hours < 0 || minutes > 59 || !rest)
        return std::nullopt;
    return hours * 3600 + *rest;
}

} // namespace fixed_forms
} // namespace statement
