// The statements in samples/ are what the README shows and what the fuzzers
// start from, so each must load completely and agree with its own summary.

#include "locale/CodePage.h"
#include "statement/Conversions.h"
#include "statement/StatementReader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <numeric>
#include <ostream>
#include <string>

namespace {

struct Sample {
    const char* file;
    const char16_t* telNum;
    int calls;
    int connections;
};

void PrintTo(const Sample& sample, std::ostream* out)
{
    *out << sample.file;
}

class SampleStatement : public testing::TestWithParam<Sample> { };

template <typename Table> std::int64_t ChargeSum(const Table& table)
{
    return std::accumulate(table.begin(), table.end(), std::int64_t{0},
        [](std::int64_t sum, const auto& row) { return sum + row.Charge; });
}

TEST_P(SampleStatement, LoadsCompletelyAndMatchesItsSummary)
{
    const Sample& sample = GetParam();
    statement::Statement loaded;
    const auto failure = statement::LoadStatement(std::string(MARROWICK_SAMPLES_DIR "/") + sample.file, loaded);
    ASSERT_FALSE(failure) << locale::utf8::Encode(failure->message);

    const statement::StatementSummary& summary = loaded.summary;
    EXPECT_EQ(summary.txtTelNum, sample.telNum);
    EXPECT_EQ(loaded.telDetails.Count(), sample.calls);
    EXPECT_EQ(loaded.dupDetails.Count(), sample.connections);
    EXPECT_EQ(summary.txtCountTel, statement::FormatGrouped(sample.calls));
    EXPECT_EQ(summary.txtCountDup, statement::FormatGrouped(sample.connections));
    const std::int64_t telTotal = ChargeSum(loaded.telDetails);
    const std::int64_t dupTotal = ChargeSum(loaded.dupDetails);
    EXPECT_EQ(summary.txtSubtotalTel, statement::FormatGrouped(telTotal));
    EXPECT_EQ(summary.txtSubtotalDup, statement::FormatGrouped(dupTotal));
    EXPECT_EQ(summary.txtTotal, statement::FormatGrouped(telTotal + dupTotal));
    EXPECT_FALSE(summary.txtDateStart.empty());
    EXPECT_FALSE(summary.txtDateEnd.empty());
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleStatement,
    testing::Values(Sample{"2003-04.csv", u"03-0142-7788", 86, 7}, Sample{"2003-05.csv", u"03-0142-7788", 54, 0},
        Sample{"2003-06-week.csv", u"03-0142-7790", 6, 2}),
    [](const testing::TestParamInfo<Sample>& info) {
        std::string name;
        for (const char c : std::string(info.param.file))
            if (std::isalnum(static_cast<unsigned char>(c)))
                name += c;
        return name;
    });

} // namespace
