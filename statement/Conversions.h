#pragma once

#include "statement/Currency.h"
#include "statement/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace statement {

/// The text without leading and trailing spaces (U+0020 only).
std::u16string TrimSpaces(std::u16string_view text);

/// The same as a view into text: a field may be as long as the file, and one
/// that is only compared or converted need not be copied.
std::u16string_view TrimSpacesView(std::u16string_view text);

/// A whole number with a comma between every three digits: 1234567 gives "1,234,567".
std::u16string FormatGrouped(std::int64_t value);

/// A text that reads as a number, rounded to a whole number (halves away from
/// zero) and grouped as above; any other text is returned unchanged.
std::u16string FormatGrouped(std::u16string_view text);

/// "yyyy/mm/dd h:nn:ss".
std::u16string FormatDateTime(DateTime value);
/// The same into text, in place of what it held: one who writes many reuses its room.
void FormatDateTimeInto(DateTime value, std::u16string& text);

/// The system's general date: the short date, then the long time unless the
/// time is midnight; a value on day zero is written as its time alone.
std::u16string FormatShortDate(DateTime value);

std::optional<DateTime> ParseDateTime(std::u16string_view text);

/// The same as ParseDateTime(date + u" " + time), without joining the texts.
std::optional<DateTime> ParseJoinedDateTime(std::u16string_view date, std::u16string_view time);

/// A number text rounded to the nearest integer, exact halves to even; fails
/// outside -32768..32767.
std::optional<std::int16_t> ParseCharge(std::u16string_view text);

/// A number text rounded to four decimal places, exact halves to even; fails
/// outside the range of a 64-bit count of ten-thousandths.
std::optional<Currency> ParseCurrency(std::u16string_view text);

/// A duration "minutes:seconds[:...]" in seconds; pieces after the second are
/// ignored. Fails without a colon or when either piece is not a number.
std::optional<double> ParseDuration(std::u16string_view text);

} // namespace statement
