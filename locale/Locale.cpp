#include "locale/Locale.h"

#include <algorithm>

namespace locale::ja {
namespace {

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

void SkipSpaces(std::u16string_view& text)
{
    while (!text.empty() && text.front() == u' ')
        text.remove_prefix(1);
}

void TrimTrailingSpaces(std::u16string_view& text)
{
    while (!text.empty() && text.back() == u' ')
        text.remove_suffix(1);
}

// Reads 1..maxDigits digits as a number.
std::optional<int> ReadDigits(std::u16string_view& text, std::size_t maxDigits, std::size_t* count = nullptr)
{
    std::size_t n = 0;
    int value = 0;
    while (n < text.size() && IsDigit(text[n])) {
        if (n == maxDigits)
            return std::nullopt;
        value = value * 10 + (text[n] - u'0');
        ++n;
    }
    if (n == 0)
        return std::nullopt;
    text.remove_prefix(n);
    if (count)
        *count = n;
    return value;
}

bool Consume(std::u16string_view& text, char16_t c)
{
    if (text.empty() || text.front() != c)
        return false;
    text.remove_prefix(1);
    return true;
}

template <typename Char> Char* WriteDigits(Char* out, int value, int minDigits)
{
    Char digits[10];
    int count = 0;
    do {
        digits[count++] = static_cast<Char>('0' + value % 10);
        value /= 10;
    } while (value > 0 || count < minDigits);
    while (count > 0)
        *out++ = digits[--count];
    return out;
}

bool ReadTime(std::u16string_view& text, CivilDateTime& result)
{
    const auto hour = ReadDigits(text, 2);
    if (!hour || !Consume(text, kTimeSeparator))
        return false;
    const auto minute = ReadDigits(text, 2);
    if (!minute)
        return false;
    int second = 0;
    if (Consume(text, kTimeSeparator)) {
        const auto s = ReadDigits(text, 2);
        if (!s)
            return false;
        second = *s;
    }
    if (*hour > 23 || *minute > 59 || second > 59)
        return false;
    result.hour = *hour;
    result.minute = *minute;
    result.second = second;
    return true;
}

} // namespace

std::optional<NumberText> ReadNumber(std::u16string_view text)
{
    SkipSpaces(text);
    TrimTrailingSpaces(text);
    NumberText number;
    if (Consume(text, u'-'))
        number.negative = true;
    else
        Consume(text, u'+');

    while (!text.empty() && IsDigit(text.front())) {
        number.integerDigits.push_back(static_cast<char>(text.front()));
        text.remove_prefix(1);
        // A group separator only ever stands between two digits.
        if (text.size() >= 2 && text[0] == kGroupSeparator && IsDigit(text[1]))
            text.remove_prefix(1);
    }
    if (Consume(text, kDecimalPoint)) {
        while (!text.empty() && IsDigit(text.front())) {
            number.fractionDigits.push_back(static_cast<char>(text.front()));
            text.remove_prefix(1);
        }
    }
    if (!text.empty() || (number.integerDigits.empty() && number.fractionDigits.empty()))
        return std::nullopt;
    return number;
}

std::optional<CivilDateTime> ReadDateTime(std::u16string_view text)
{
    SkipSpaces(text);
    TrimTrailingSpaces(text);
    CivilDateTime result;

    // A date starts with a number followed by the date separator; otherwise the
    // text can only be a time.
    std::size_t digits = 0;
    while (digits < text.size() && IsDigit(text[digits]))
        ++digits;
    const bool hasDate = digits < text.size() && text[digits] == kDateSeparator;
    if (hasDate) {
        std::size_t yearDigits = 0;
        const auto year = ReadDigits(text, 4, &yearDigits);
        if (!year || !Consume(text, kDateSeparator))
            return std::nullopt;
        const auto month = ReadDigits(text, 2);
        if (!month || !Consume(text, kDateSeparator))
            return std::nullopt;
        const auto day = ReadDigits(text, 2);
        if (!day)
            return std::nullopt;
        int fullYear = *year;
        if (yearDigits <= 2)
            fullYear += fullYear < 30 ? 2000 : 1900;
        if (!IsValidDate(fullYear, *month, *day))
            return std::nullopt;
        result.year = fullYear;
        result.month = *month;
        result.day = *day;
        if (text.empty())
            return result;
        if (text.front() != u' ')
            return std::nullopt;
        SkipSpaces(text);
    }
    if (!ReadTime(text, result) || !text.empty())
        return std::nullopt;
    return result;
}

template <typename Char> Char* WriteShortDate(Char* out, int year, int month, int day)
{
    out = WriteDigits(out, year, 4);
    *out++ = static_cast<Char>(kDateSeparator);
    out = WriteDigits(out, month, 2);
    *out++ = static_cast<Char>(kDateSeparator);
    return WriteDigits(out, day, 2);
}

template <typename Char> Char* WriteLongTime(Char* out, int hour, int minute, int second)
{
    out = WriteDigits(out, hour, 1);
    *out++ = static_cast<Char>(kTimeSeparator);
    out = WriteDigits(out, minute, 2);
    *out++ = static_cast<Char>(kTimeSeparator);
    return WriteDigits(out, second, 2);
}

template char* WriteShortDate(char*, int, int, int);
template char16_t* WriteShortDate(char16_t*, int, int, int);
template char* WriteLongTime(char*, int, int, int);
template char16_t* WriteLongTime(char16_t*, int, int, int);

void AppendShortDate(std::u16string& text, int year, int month, int day)
{
    char16_t written[kMaxDateText];
    text.append(written, WriteShortDate(written, year, month, day));
}

void AppendLongTime(std::u16string& text, int hour, int minute, int second)
{
    char16_t written[kMaxTimeText];
    text.append(written, WriteLongTime(written, hour, minute, second));
}

bool IsValidDate(int year, int month, int day)
{
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    static constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int days = kDaysInMonth[month - 1] + (month == 2 && leap ? 1 : 0);
    return day <= days;
}

} // namespace locale::ja
