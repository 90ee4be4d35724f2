#include "analysis/ReadBack.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(ReadBack, RowTimesReadAsTheDurationColumnsSortThem)
{
    // The short forms are read apart from the others; both must agree with
    // how the duration columns read a time.
    const std::vector<std::pair<std::string, std::optional<double>>> cases{
        {"3:07", 187},
        {"0:00", 0},
        {"12:59", 779},
        {"125:30", 7530},
        {"1000:00", 60000},
        {"3:7", 187},
        {"3:75", 255},
        {"1:30.5", 90.5},
        {"-1:00", -60},
        {"59999999:59", 3599999999.0},
        {"60000001:00", std::nullopt}, // beyond a million hours
        {"3:", std::nullopt},
        {":07", std::nullopt},
        {"3-07", std::nullopt},
        {"3:0a", std::nullopt},
        {"a:07", std::nullopt},
        {"3:a7", std::nullopt},
        {"3/07", std::nullopt},
        {"1a:00", std::nullopt},
        {"a2:00", std::nullopt},
        {"12:/0", std::nullopt},
        {"12-00", std::nullopt},
        {"12a:00", std::nullopt},
        {"1a3:00", std::nullopt},
        {"a23:00", std::nullopt},
        {"123:0a", std::nullopt},
        {"3分07秒", std::nullopt},
        // In each place of a digit in the short forms, the units just below
        // and above the digits, read as the general form reads them.
        {"/:07", std::nullopt},
        {"::07", std::nullopt},
        {"3:/7", std::nullopt},
        {"3::7", std::nullopt},
        {"3:0/", std::nullopt},
        {"3:0:", 180},
        {"/2:00", std::nullopt},
        {":2:00", std::nullopt},
        {"/23:00", std::nullopt},
        {":23:00", std::nullopt},
        {"1/3:00", std::nullopt},
        {"1:3:00", 63},
        {"3:0ｚ", std::nullopt}, // a unit with its top bit set, far above a digit
        {"", std::nullopt},
    };
    for (const auto& [text, seconds] : cases) {
        SCOPED_TRACE(text);
        const double read = analysis::ReadRowSeconds(U16(text));
        if (seconds)
            EXPECT_EQ(read, *seconds);
        else
            EXPECT_TRUE(std::isnan(read)) << read;
    }
}

} // namespace
