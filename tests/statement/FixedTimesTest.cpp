/*
 * Runs two strict readers of time text, one for M:SS and one for H:MM:SS, over tables of inputs
 * and expected totals in seconds. Results are compared as optionals, so a nullopt row demands that
 * the text is refused, which is not the same as reading it as 0.
 */
#include "statement/FixedForms.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using statement::fixed_forms::ReadHoursMinutesSeconds;
using statement::fixed_forms::ReadMinutesSeconds;

struct TimeCase {
    std::string text;
    std::optional<std::int64_t> seconds;
};

TEST(FixedTimes, ARowTimeIsMinutesAndTwoDigitsOfSeconds)
{
    // The total is minutes * 60 + seconds, so 125:30 gives 7530: minutes may pass 59, seconds may
    // not. Seven digits of minutes is the longest accepted, 9999999 * 60 + 59 = 599999999.
    const std::vector<TimeCase> cases{
        {"3:07", 187},
        {"0:00", 0},
        {"125:30", 7530},
        {"9999999:59", 599999999},
        {"10000000:00", std::nullopt}, // eight digits of minutes
        {"1:02:03", std::nullopt},
        {"-1:30", std::nullopt},
        {"+1:30", std::nullopt},
        {"1:30.5", std::nullopt},
        {"3:7", std::nullopt},
        {"3:60", std::nullopt},
        {"3:0a", std::nullopt},
        {":07", std::nullopt},
        {"3:", std::nullopt},
        {"307", std::nullopt},
        {" 3:07", std::nullopt},
        {"３:07", std::nullopt}, // a full-width digit
        {"", std::nullopt},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadMinutesSeconds(U16(c.text)), c.seconds);
    }
}

TEST(FixedTimes, ASummaryTimeIsHoursAndTwoDigitsOfMinutesAndOfSeconds)
{
    // Hours may pass 24: 128 * 3600 + 6 * 60 = 461160. Minutes and seconds each stop at 59.
    const std::vector<TimeCase> cases{
        {"0:04:07", 247},
        {"6:09:01", 22141},
        {"128:06:00", 461160},
        {"0:59:59", 3599},
        {"0:99:99", std::nullopt},
        {"0:60:00", std::nullopt},
        {"0:00:60", std::nullopt},
        {"4:07", std::nullopt}, // hours and minutes, or minutes and seconds?
        {"1:2:03", std::nullopt},
        {"1:02:3", std::nullopt},
        {"1:02:03:04", std::nullopt},
        {"-0:01:00", std::nullopt},
        {"a:01:00", std::nullopt},
        {"1-02-03", std::nullopt},
        {"", std::nullopt},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadHoursMinutesSeconds(U16(c.text)), c.seconds);
    }
}

} // namespace
