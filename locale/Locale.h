#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace locale {

/// Date and number rules of the target system's Japanese locale. They are fixed
/// here rather than taken from the machine, so that a statement reads the same
/// whatever locale the viewer runs under.
namespace ja {

constexpr char16_t kDateSeparator = u'/';
constexpr char16_t kTimeSeparator = u':';
constexpr char16_t kDecimalPoint = u'.';
constexpr char16_t kGroupSeparator = u',';

/// A number text taken apart: its sign and its digits, as written, without
/// group separators. At least one of the two digit strings is not empty.
struct NumberText {
    bool negative = false;
    std::string integerDigits;
    std::string fractionDigits;
};

/// Reads a number written in the locale: surrounding spaces, an optional sign,
/// digits with optional group separators between them, an optional fraction.
std::optional<NumberText> ReadNumber(std::u16string_view text);

/// A calendar date and time of day as written, checked to exist.
struct CivilDateTime {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// Reads a date (year/month/day), a time (hours:minutes[:seconds], 24-hour
/// clock) or a date followed by a time, with surrounding spaces. A text with
/// a time alone gives the platform's day zero, 30 December 1899. A two-digit
/// year falls in 1930..2029, as the target system's default window has it.
std::optional<CivilDateTime> ReadDateTime(std::u16string_view text);

/// Appends the system short date: "yyyy/MM/dd".
void AppendShortDate(std::u16string& text, int year, int month, int day);

/// Appends the system long time: "H:mm:ss".
void AppendLongTime(std::u16string& text, int hour, int minute, int second);

/// The most units a short date or a long time of any numbers takes.
constexpr std::size_t kMaxDateText = 3 * 10 + 2;
constexpr std::size_t kMaxTimeText = 3 * 10 + 2;

/// The same written at out (char or char16_t, with room for the most units
/// above); gives the end of what was written.
template <typename Char> Char* WriteShortDate(Char* out, int year, int month, int day);
template <typename Char> Char* WriteLongTime(Char* out, int hour, int minute, int second);

/// True for a year, month and day that exist in the proleptic Gregorian calendar
/// within the platform's date range (years 100 to 9999).
bool IsValidDate(int year, int month, int day);

} // namespace ja
} // namespace locale
