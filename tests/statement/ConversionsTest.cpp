/*
 * Pins down how text from a statement becomes numbers, durations and dates, and how those values
 * are written back as text. Most tests walk a table of inputs and expected results, where
 * std::nullopt marks text the parser must refuse, and each failure prints the input that caused
 * it. The parsers and formatters also check one another: grouped numbers must parse as currency,
 * and formatted dates must parse back to the same text. No state is shared between the tests.
 */
#include "statement/Conversions.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>

#include <optional>

using namespace statement;

namespace {

// Both members are narrow literals; the loops pass them through U16 because the functions under
// test work on UTF-16 text.
struct TextCase {
    const char* input;
    const char* expected;
};

TEST(TrimSpaces, RemovesOnlyLeadingAndTrailingSpaces)
{
    // A tab stays even at the ends, and spaces between characters are kept, so only the outer run
    // of U+0020 goes.
    const TextCase cases[] = {
        {"  03 ", "03"}, {"   ", ""}, {"", ""}, {"a b", "a b"}, {"\t03\t", "\t03\t"}, {" 大阪 ", "大阪"},
        {"\xE3\x80\x80"
         "x",
            "\xE3\x80\x80"
            "x"}, // the ideographic space is not a space here
    };
    for (const auto& c : cases)
        EXPECT_EQ(TrimSpaces(U16(c.input)), U16(c.expected)) << c.input;
}

TEST(FormatGrouped, GroupsWholeNumbers)
{
    // INT64_MIN has no positive counterpart in 64 bits, so a formatter that simply negated the
    // value would overflow on the last case.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {-5000, "-5,000"},
        {-300, "-300"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(FormatGrouped(value), U16(expected)) << value;
}

TEST(FormatGrouped, FormatsTextThatReadsAsANumber)
{
    // The 30-digit case exceeds 64 bits, so this overload cannot go through the integer one.
    // Rounding may carry into a new group: 999.5 becomes 1,000.
    const TextCase cases[] = {
        {"3500", "3,500"},
        {"3,500", "3,500"},
        {" 1234 ", "1,234"},
        {"-5000", "-5,000"},
        {"+42", "42"},
        {"0012", "12"},
        {"1234.4", "1,234"},
        {"2.5", "3"}, // halves away from zero
        {"-2.5", "-3"},
        {"-0.4", "0"}, // no negative zero
        {"999.5", "1,000"},
        {"123456789012345678901234567890", "123,456,789,012,345,678,901,234,567,890"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatGrouped(U16(c.input)), U16(c.expected)) << c.input;
}

TEST(FormatGrouped, ReturnsOtherTextUnchanged)
{
    // Each rejected comma lacks a digit on one side. Full-width digits do not count as digits, and
    // an exponent is not read as a number.
    for (const char* text : {"", "abc", "12:34:56", "1e3", "1,,000", ",100", "100,", "- 5", "1.2.3", "１２３"})
        EXPECT_EQ(FormatGrouped(U16(text)), U16(text)) << text;
}

TEST(ParseCharge, RoundsHalvesToEvenWithinSixteenBits)
{
    // The range applies after rounding, so 32767.4 fits as 32767. Ties go to the even neighbour,
    // unlike in FormatGrouped: 2.5 gives 2 here but is shown as 3 there. A digit far behind the
    // half still breaks the tie, as in 2.5000001.
    const std::pair<const char*, std::optional<std::int16_t>> cases[] = {
        {"32767", 32767},
        {"32768", std::nullopt},
        {"-32768", -32768},
        {"-32769", std::nullopt},
        {"1,200", 1200},
        {" 80 ", 80},
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"2.5000001", 3},
        {"2.4999", 2},
        {"32767.4", 32767},
        {"32767.5", std::nullopt}, // rounds to 32768
        {"-32768.5", -32768}, // rounds to the even neighbour, which fits
        {".5", 0},
        {"0", 0},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"abc", std::nullopt},
        {"1e3", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseCharge(U16(text)), expected) << text;
}

TEST(ParseCurrency, ReadsTenThousandths)
{
    // Values are scaled by 10,000, so 1,500 is 15,000,000. The fifth decimal onwards decides
    // rounding: 0.00015 is 1.5 units and goes to the even 2, while 0.000051 is 0.51 units and goes
    // up to 1.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"1,500", 15'000'000},
        {"980", 9'800'000},
        {"12,000", 120'000'000},
        {"-300", -3'000'000},
        {"0.00005", 0}, // exact half to even
        {"0.00015", 2},
        {"0.000051", 1},
        {"922337203685477.5807", INT64_MAX},
        {"922337203685477.5808", std::nullopt},
        {"-922337203685477.5808", INT64_MIN},
        {"", std::nullopt},
        {"1:00", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        const auto value = ParseCurrency(U16(text));
        // ASSERT ends the whole test at the first mismatch, so past this point either both
        // optionals hold a value or neither does.
        ASSERT_EQ(value.has_value(), expected.has_value()) << text;
        if (value) {
            EXPECT_EQ(value->tenThousandths, *expected) << text;
        }
    }
}

TEST(ParseCurrency, AcceptsEveryTextFormatGroupedWrites)
{
    // For example, 12345 is written as 12,345 and must read back as 123,450,000 ten-thousandths.
    for (const std::int64_t value : {0LL, 7LL, -300LL, 12345LL, 1234567890123LL}) {
        const auto parsed = ParseCurrency(FormatGrouped(value));
        ASSERT_TRUE(parsed) << value;
        EXPECT_EQ(parsed->tenThousandths, value * 10000);
    }
}

TEST(ParseDuration, ReadsMinutesAndSeconds)
{
    // The result is in seconds, 3:07 being 3 × 60 + 7 = 187. Seconds may reach 60 or carry a
    // fraction, but both of the first two pieces must be numbers.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"3:07", 187},
        {"0:59", 59},
        {"1:00", 60},
        {"0:60", 60},
        {"10:00", 600},
        {"1:02:03", 62}, // later pieces are ignored
        {"12:34:56", 754},
        {"0:1.5", 1.5},
        {" 1 : 2 ", 62},
        {"12", std::nullopt},
        {"", std::nullopt},
        {"10:", std::nullopt},
        {":10", std::nullopt},
        {"a:10", std::nullopt},
        {"1:b:3", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseDuration(U16(text)), expected) << text;
}

TEST(ParseDateTime, ReadsDatesAndTimes)
{
    // The expected side is FormatDateTime's output, which pads month and day but not the hour, and
    // always writes the time. 2100 is no leap year, being divisible by 100 but not by 400.
    const std::pair<const char*, std::optional<const char*>> cases[] = {
        {"2003/04/01 9:05:03", "2003/04/01 9:05:03"},
        {"2003/4/1 9:05:03", "2003/04/01 9:05:03"},
        {"  2003/04/01   9:05  ", "2003/04/01 9:05:00"},
        {"2003/04/01", "2003/04/01 0:00:00"},
        {"2002/12/31 23:59:00", "2002/12/31 23:59:00"},
        {"2004/02/29 12:00:00", "2004/02/29 12:00:00"},
        {"03/04/01", "2003/04/01 0:00:00"}, // two-digit years fall in 1930..2029
        {"98/04/01", "1998/04/01 0:00:00"},
        {"29/12/31", "2029/12/31 0:00:00"}, // the window's two edges
        {"30/01/01", "1930/01/01 0:00:00"},
        {"2003/04/01 9:05:59", "2003/04/01 9:05:59"},
        {"2003/04/01 9:05:60", std::nullopt},
        {"9:05:03", "1899/12/30 9:05:03"}, // a time alone is on day zero
        {"2003/02/30", std::nullopt},
        {"2003/13/01", std::nullopt},
        {"2003/00/10", std::nullopt},
        {"2100/02/29", std::nullopt},
        {"2003/04/01 24:00:00", std::nullopt},
        {"2003/04/01 9:60", std::nullopt},
        {"2003/04/01 9", std::nullopt},
        {"2003/04/01x", std::nullopt},
        {"2003-04-01", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"abc", std::nullopt},
        {"12345/01/01", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        const auto value = ParseDateTime(U16(text));
        ASSERT_EQ(value.has_value(), expected.has_value()) << text;
        if (value) {
            EXPECT_EQ(FormatDateTime(*value), U16(*expected)) << text;
        }
    }
}

TEST(ParseDateTime, ReadsBackEveryFormattedValue)
{
    // These texts must already be in FormatDateTime's own form, or the comparison would fail. Year
    // 0100 keeps its leading zero, so it is not mistaken for a two-digit year.
    for (const char* text : {"2003/04/01 9:05:03", "1900/01/01 0:00:00", "9999/12/31 23:59:59", "0100/01/01 0:00:00"}) {
        const auto value = ParseDateTime(U16(text));
        ASSERT_TRUE(value) << text;
        EXPECT_EQ(FormatDateTime(*value), U16(text));
    }
}

TEST(FormatShortDate, WritesTheGeneralDate)
{
    // A midnight time is left out, and so is the date on day zero, 1899/12/30. When both apply,
    // the time is written, so the result is never empty.
    const TextCase cases[] = {
        {"2003/03/01", "2003/03/01"},
        {"2003/3/31", "2003/03/31"},
        {"2003/03/01 0:00:00", "2003/03/01"},
        {"2003/03/01 12:30", "2003/03/01 12:30:00"},
        {"1899/12/30 9:05:03", "9:05:03"},
        {"1899/12/30", "0:00:00"},
        {"1899/12/29", "1899/12/29"},
    };
    // The parsed value is dereferenced unchecked, so every input in this table must be one that
    // ParseDateTime accepts.
    for (const auto& c : cases)
        EXPECT_EQ(FormatShortDate(*ParseDateTime(U16(c.input))), U16(c.expected)) << c.input;
}

} // namespace
