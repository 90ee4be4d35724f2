#include "statement/Conversions.h"

#include "locale/Locale.h"
#include "statement/FixedForms.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace statement {
namespace {

using locale::ja::NumberText;

enum class HalfRule { ToEven, AwayFromZero };

// The magnitude of a number scaled by 10^decimals and rounded to a whole
// number, as decimal digits without leading zeros ("0" for zero). Works on the
// digits themselves, so no value is too long to round exactly.
std::string RoundedDigits(const NumberText& number, std::size_t decimals, HalfRule rule)
{
    const std::string& fraction = number.fractionDigits;
    std::string digits = number.integerDigits + fraction.substr(0, std::min(decimals, fraction.size()));
    digits.append(decimals - std::min(decimals, fraction.size()), '0');
    // push_back rather than assigning "0": GCC 12 at -O3 takes that assignment
    // for an overlapping copy and warns falsely (-Wrestrict).
    if (digits.empty())
        digits.push_back('0');

    bool roundUp = false;
    if (fraction.size() > decimals) {
        const char first = fraction[decimals];
        const bool moreAfterFirst = fraction.find_first_not_of('0', decimals + 1) != std::string::npos;
        if (first > '5' || (first == '5' && moreAfterFirst))
            roundUp = true;
        else if (first == '5')
            roundUp = rule == HalfRule::AwayFromZero || (digits.back() - '0') % 2 == 1;
    }
    if (roundUp) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    return firstNonZero == std::string::npos ? "0" : digits.substr(firstNonZero);
}

// The signed value of a digit string, when it fits in [minimum, maximum].
std::optional<std::int64_t> ToInteger(
    bool negative, const std::string& digits, std::int64_t minimum, std::int64_t maximum)
{
    if (digits.size() > 19)
        return std::nullopt;
    std::uint64_t magnitude = 0;
    for (const char digit : digits) {
        const auto d = static_cast<std::uint64_t>(digit - '0');
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - d) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + d;
    }
    const std::uint64_t limit
        = negative ? static_cast<std::uint64_t>(-(minimum + 1)) + 1 : static_cast<std::uint64_t>(maximum);
    if (magnitude > limit)
        return std::nullopt;
    if (negative)
        return magnitude == 0 ? 0 : -static_cast<std::int64_t>(magnitude - 1) - 1;
    return static_cast<std::int64_t>(magnitude);
}

std::u16string Grouped(bool negative, const std::string& digits)
{
    std::u16string text;
    text.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative && digits != "0")
        text.push_back(u'-');
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text.push_back(locale::ja::kGroupSeparator);
        text.push_back(static_cast<char16_t>(digits[i]));
    }
    return text;
}

std::optional<double> ToDouble(std::u16string_view text)
{
    const auto number = locale::ja::ReadNumber(text);
    if (!number)
        return std::nullopt;
    const std::string plain = (number->integerDigits.empty() ? "0" : number->integerDigits) + "."
        + (number->fractionDigits.empty() ? "0" : number->fractionDigits);
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size())
        return std::nullopt;
    return number->negative ? -value : value;
}

} // namespace

std::u16string TrimSpaces(std::u16string_view text)
{
    return std::u16string(TrimSpacesView(text));
}

std::u16string_view TrimSpacesView(std::u16string_view text)
{
    const std::size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

std::u16string FormatGrouped(std::int64_t value)
{
    const bool negative = value < 0;
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude > 0);
    return Grouped(negative, digits);
}

std::u16string FormatGrouped(std::u16string_view text)
{
    const auto number = locale::ja::ReadNumber(text);
    if (!number)
        return std::u16string(text);
    return Grouped(number->negative, RoundedDigits(*number, 0, HalfRule::AwayFromZero));
}

std::u16string FormatDateTime(DateTime value)
{
    std::u16string text;
    text.reserve(19);
    FormatDateTimeInto(value, text);
    return text;
}

void FormatDateTimeInto(DateTime value, std::u16string& text)
{
    const DateTime::Civil date = value.Date();
    text.clear();
    locale::ja::AppendShortDate(text, date.year, date.month, date.day);
    text.push_back(u' ');
    locale::ja::AppendLongTime(text, value.Hour(), value.Minute(), value.Second());
}

std::u16string FormatShortDate(DateTime value)
{
    std::u16string text;
    if (value.DayNumber() != 0) {
        const DateTime::Civil date = value.Date();
        locale::ja::AppendShortDate(text, date.year, date.month, date.day);
        if (value.SecondOfDay() == 0)
            return text;
        text.push_back(u' ');
    }
    locale::ja::AppendLongTime(text, value.Hour(), value.Minute(), value.Second());
    return text;
}

std::optional<DateTime> ParseDateTime(std::u16string_view text)
{
    const auto civil = locale::ja::ReadDateTime(text);
    if (!civil)
        return std::nullopt;
    return DateTime::FromCivil(civil->year, civil->month, civil->day, civil->hour, civil->minute, civil->second);
}

std::optional<DateTime> ParseJoinedDateTime(std::u16string_view date, std::u16string_view time)
{
    if (const auto value = fixed_forms::ReadStartTime(date, time))
        return value;
    // Any other form is joined, each run of spaces as one space: the reading
    // takes a run wherever it takes a space, and a date and a time then fit
    // in 19 units, so a longer text is no date-time and is not copied whole.
    constexpr std::size_t kShort = 64;
    char16_t joined[kShort];
    std::size_t length = 0;
    const auto append = [&](std::u16string_view text) {
        for (const char16_t c : text) {
            if (c == u' ' && length > 0 && joined[length - 1] == u' ')
                continue;
            if (length == kShort)
                return false;
            joined[length++] = c;
        }
        return true;
    };
    if (!append(date) || !append(u" ") || !append(time))
        return std::nullopt;
    return ParseDateTime(std::u16string_view(joined, length));
}

std::optional<std::int16_t> ParseCharge(std::u16string_view text)
{
    // Nearly every charge in a statement is a few bare digits.
    if (const auto value = fixed_forms::ReadCharge(text))
        return value;
    const auto number = locale::ja::ReadNumber(text);
    if (!number)
        return std::nullopt;
    const auto value = ToInteger(number->negative, RoundedDigits(*number, 0, HalfRule::ToEven),
        std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
    if (!value)
        return std::nullopt;
    return static_cast<std::int16_t>(*value);
}

std::optional<Currency> ParseCurrency(std::u16string_view text)
{
    const auto number = locale::ja::ReadNumber(text);
    if (!number)
        return std::nullopt;
    const auto value = ToInteger(number->negative, RoundedDigits(*number, 4, HalfRule::ToEven),
        std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
    if (!value)
        return std::nullopt;
    return Currency{*value};
}

std::optional<double> ParseDuration(std::u16string_view text)
{
    const std::size_t firstColon = text.find(locale::ja::kTimeSeparator);
    if (firstColon == std::u16string_view::npos)
        return std::nullopt;
    const std::u16string_view rest = text.substr(firstColon + 1);
    const std::u16string_view seconds = rest.substr(0, rest.find(locale::ja::kTimeSeparator));
    const auto minutesValue = ToDouble(text.substr(0, firstColon));
    const auto secondsValue = ToDouble(seconds);
    if (!minutesValue || !secondsValue)
        return std::nullopt;
    return 60 * *minutesValue + *secondsValue;
}

} // namespace statement
