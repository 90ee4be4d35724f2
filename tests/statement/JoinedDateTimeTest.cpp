/*
 * Passes pairs of date and time fields to ParseJoinedDateTime and prints each parsed value back
 * with FormatDateTime. The expected strings are therefore in the formatter's form, not the
 * input's: the hour loses its leading zero, and seconds left out appear as 00. Pairs marked
 * nullopt must give no value.
 */
#include "statement/Conversions.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace statement;

namespace {

// The start of a call is its date field and its time field joined with one
// space and read as one text; the two are read without being joined.
TEST(ParseJoinedDateTime, ReadsTheTwoFieldsAsOneText)
{
    struct Case {
        const char* date;
        const char* time;
        std::optional<const char*> expected;
    };
    // The padded strings are named variables because the table keeps only their c_str() pointers,
    // so they must live as long as it does.
    const std::string longDate = "2003/04/01" + std::string(60, ' ');
    // Runs of spaces longer than any short buffer, where the reading takes spaces.
    const std::string spacedDate = std::string(100, ' ') + "2003/04/01" + std::string(100, ' ');
    const std::string spacedTime = std::string(100, ' ') + "09:05:03" + std::string(100, ' ');
    // Spaces are accepted around a field but not inside the time, whether a hundred as here or the
    // single one in "09:05 :03".
    const std::string spaceInTime = "09:05" + std::string(100, ' ') + ":03";
    const std::string longTime = "09:05:03" + std::string(100, '0');
    // An empty time reads as midnight and an empty date as 1899/12/30, yet two empty fields give
    // nothing. The year 03 becomes 2003, while 0099 is refused.
    const Case cases[] = {
        {"2003/04/01", "09:05:03", "2003/04/01 9:05:03"},
        {"2003/04/01", "23:59:59", "2003/04/01 23:59:59"},
        {"2004/02/29", "00:00:00", "2004/02/29 0:00:00"},
        {"2003/4/1", "9:05", "2003/04/01 9:05:00"},
        {" 2003/04/01", "09:05:03 ", "2003/04/01 9:05:03"},
        {"2003/04/01 09:05:03", "", "2003/04/01 9:05:03"},
        {"2003/04/01", "", "2003/04/01 0:00:00"},
        {"", "09:05:03", "1899/12/30 9:05:03"},
        {"03/04/01", "09:05:03", "2003/04/01 9:05:03"},
        {longDate.c_str(), "09:05:03", "2003/04/01 9:05:03"},
        {spacedDate.c_str(), spacedTime.c_str(), "2003/04/01 9:05:03"},
        {"2003/04/01", spaceInTime.c_str(), std::nullopt},
        {"2003/04/01", longTime.c_str(), std::nullopt},
        {"2003/04/01", "09:05 :03", std::nullopt},
        {"2003/02/29", "09:05:03", std::nullopt},
        {"2003/13/01", "09:05:03", std::nullopt},
        {"0099/01/01", "09:05:03", std::nullopt},
        {"2003/04/01", "24:00:00", std::nullopt},
        {"2003/04/01", "09:60:00", std::nullopt},
        {"2003/04/01", "09:05:60", std::nullopt},
        {"2003/0a/01", "09:05:03", std::nullopt},
        {"2003/04/01", "09:05:0x", std::nullopt},
        {"2003-04-01", "09:05:03", std::nullopt},
        {"2003/04/01", "09.05.03", std::nullopt},
        {"2003/04/01", "９:05:03", std::nullopt},
        {"", "", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto value = ParseJoinedDateTime(U16(c.date), U16(c.time));
        // Has to be an ASSERT: if a value came back where none is expected, the comparison below
        // would dereference an empty optional.
        ASSERT_EQ(value.has_value(), c.expected.has_value()) << c.date << " + " << c.time;
        if (value) {
            EXPECT_EQ(FormatDateTime(*value), U16(*c.expected)) << c.date << " + " << c.time;
        }
    }
}

} // namespace
