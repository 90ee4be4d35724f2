#include "viewer/ChargeChart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct AxisCase {
    const char* name;
    std::vector<analysis::DayCharge> days;
    int steps;
    viewer::ChargeAxis expected;
};

class ChargeAxisTest : public ::testing::TestWithParam<AxisCase> { };

TEST_P(ChargeAxisTest, EndsOnRoundStepsAroundEveryStackedDay)
{
    const viewer::ChargeAxis axis = viewer::ChargeAxisFor(GetParam().days, GetParam().steps);
    EXPECT_EQ(axis.lowest, GetParam().expected.lowest);
    EXPECT_EQ(axis.highest, GetParam().expected.highest);
    EXPECT_EQ(axis.step, GetParam().expected.step);
}

INSTANTIATE_TEST_SUITE_P(Days, ChargeAxisTest,
    ::testing::Values(AxisCase{"NoDays", {}, 5, {0, 1, 1}}, AxisCase{"NoCharge", {{1, 0, 0}}, 5, {0, 1, 1}},
        // 100 + 610 stacked is 710: about five round steps of 200 reach 800.
        AxisCase{"CallsAndConnectionsStack", {{1, 130, 0}, {2, 100, 610}}, 5, {0, 800, 200}},
        AxisCase{"OneStep", {{1, 99, 0}}, 1, {0, 100, 100}},
        AxisCase{"ARefundGoesBelowZero", {{1, -300, 0}, {2, 700, 0}}, 5, {-400, 800, 200}},
        AxisCase{"LargeCharges", {{1, 123'456, 0}}, 4, {0, 150'000, 50'000}}),
    [](const ::testing::TestParamInfo<AxisCase>& info) { return std::string(info.param.name); });

} // namespace
