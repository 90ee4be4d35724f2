#include "analysis/AnalysisTexts.h"
#include "analysis/DailyCharges.h"
#include "tests/analysis/AnalysisFixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using analysis::CheckName;
using analysistest::LoadedStatement;

// Two calls of 3:07 and 1:00 (247 seconds, 50 yen) and one connection of
// 30:00 (1800 seconds, 610 yen); the summary agrees with them.
struct Summary {
    std::string total = "660";
    std::string telCount = "2";
    std::string telTime = "0:04:07";
    std::string telCharge = "50";
    std::string dupCount = "1";
    std::string dupTime = "0:30:00";
    std::string dupCharge = "610";
};

std::string Statement(const Summary& s, const std::string& secondCallTime = "1:00")
{
    return "01,ご利用明細,03-1111-2222,住宅用,2003/04/01～2003/04/30\r\n"
           "02,ご請求金額,\""
        + s.total + "\"\r\n10,電話サービス,\"" + s.telCount + "\"," + s.telTime + ",\"" + s.telCharge
        + "\"\r\n"
          "12,03-1111-2222,2003/04/01,08:48:02,03-0263-1150,東京,3:07,10,市内\r\n"
          "12,03-1111-2222,2003/04/02,10:00:00,06-0318-2290,大阪,"
        + secondCallTime + ",40,県外\r\n20,ダイヤルアップ接続サービス,\"" + s.dupCount + "\"," + s.dupTime + ",\""
        + s.dupCharge
        + "\"\r\n"
          "22,user01,2003/04/03,21:00:00,,,30:00,610\r\n";
}

struct Expected {
    std::optional<std::int64_t> statementValue;
    std::optional<std::int64_t> detailsValue;
    std::optional<bool> matches;
};

void ExpectItem(const analysis::CheckItem& item, const Expected& expected)
{
    SCOPED_TRACE(std::string(analysis::ExportName(item.name)));
    EXPECT_EQ(item.statementValue, expected.statementValue);
    EXPECT_EQ(item.detailsValue, expected.detailsValue);
    EXPECT_EQ(item.Matches(), expected.matches);
}

TEST(Check, AStatementThatAddsUpMatchesInEveryItem)
{
    const LoadedStatement loaded(Statement({}));
    ASSERT_FALSE(loaded.load);
    EXPECT_TRUE(loaded.analysis.complete);
    const analysis::Check& check = loaded.analysis.check;
    const std::vector<CheckName> order{CheckName::TelCount, CheckName::TelTime, CheckName::TelCharge,
        CheckName::DupCount, CheckName::DupTime, CheckName::DupCharge, CheckName::Total};
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(check[i].name, order[i]);
    ExpectItem(check[0], {2, 2, true});
    ExpectItem(check[1], {247, 247, true});
    ExpectItem(check[2], {50, 50, true});
    ExpectItem(check[3], {1, 1, true});
    ExpectItem(check[4], {1800, 1800, true});
    ExpectItem(check[5], {610, 610, true});
    ExpectItem(check[6], {660, 660, true});
}

TEST(Check, EachItemThatDisagreesIsTheOnlyMismatch)
{
    struct Case {
        CheckName name;
        void (*change)(Summary&);
        std::int64_t statementValue;
    };
    const std::vector<Case> cases{
        {CheckName::TelCount, [](Summary& s) { s.telCount = "3"; }, 3},
        {CheckName::TelTime, [](Summary& s) { s.telTime = "0:04:08"; }, 248},
        {CheckName::TelCharge, [](Summary& s) { s.telCharge = "60"; }, 60},
        {CheckName::DupCount, [](Summary& s) { s.dupCount = "2"; }, 2},
        {CheckName::DupTime, [](Summary& s) { s.dupTime = "0:31:00"; }, 1860},
        {CheckName::DupCharge, [](Summary& s) { s.dupCharge = "600"; }, 600},
        {CheckName::Total, [](Summary& s) { s.total = "1,660"; }, 1660},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(analysis::ExportName(c.name)));
        Summary summary;
        c.change(summary);
        const LoadedStatement loaded(Statement(summary));
        for (const analysis::CheckItem& item : loaded.analysis.check) {
            if (item.name == c.name) {
                EXPECT_EQ(item.statementValue, c.statementValue);
                EXPECT_EQ(item.Matches(), false);
            } else {
                EXPECT_EQ(item.Matches(), true) << analysis::ExportName(item.name);
            }
        }
    }
}

TEST(Check, SummaryTimesReadAsHoursMinutesSecondsOrMinutesSeconds)
{
    const std::vector<std::pair<std::string, std::optional<std::int64_t>>> cases{
        {"0:04:07", 247},
        {"4:07", 247},
        {"1:00:00", 3600},
        {"100:00:01", 360001},
        {"247", std::nullopt},
        {"1:2:3:4", std::nullopt},
        {"4:", std::nullopt},
        {"4分07秒", std::nullopt},
    };
    for (const auto& [text, seconds] : cases) {
        SCOPED_TRACE(text);
        Summary summary;
        summary.telTime = text;
        const LoadedStatement loaded(Statement(summary));
        const analysis::CheckItem& time = loaded.analysis.check[1];
        EXPECT_EQ(time.statementValue, seconds);
        EXPECT_EQ(time.Matches(), seconds ? std::optional(*seconds == 247) : std::nullopt);
    }
}

// A summary value longer than the analysis keeps whole is checked as the file
// wrote it, and shown cut short.
TEST(Check, ALongSummaryValueIsCheckedWholeAndShownCut)
{
    Summary summary;
    summary.telTime = std::string(300, '0') + ":04:07";
    const LoadedStatement loaded(Statement(summary));
    ASSERT_FALSE(loaded.load);
    ExpectItem(loaded.analysis.check[1], {247, 247, true});
    EXPECT_EQ(loaded.analysis.summary.txtTimeTel, std::u16string(256, u'0') + u"…");
}

TEST(Check, UnreadableSummaryValuesCannotBeChecked)
{
    Summary summary;
    summary.telCount = "二回";
    summary.telCharge = "50円";
    summary.dupCharge = "";
    summary.total = "-";
    const LoadedStatement loaded(Statement(summary));
    const analysis::Check& check = loaded.analysis.check;
    ExpectItem(check[0], {std::nullopt, 2, std::nullopt});
    ExpectItem(check[2], {std::nullopt, 50, std::nullopt});
    ExpectItem(check[5], {std::nullopt, 610, std::nullopt});
    ExpectItem(check[6], {std::nullopt, 660, std::nullopt});
    ExpectItem(check[1], {247, 247, true});
    EXPECT_EQ(check[6].Difference(), std::nullopt);
}

TEST(Check, SummaryRecordsTheFileDoesNotGiveCannotBeChecked)
{
    const LoadedStatement loaded("01,ご利用明細,03-1111-2222,住宅用,2003/04/01～2003/04/30\r\n"
                                 "12,03-1111-2222,2003/04/01,08:48:02,03-0263-1150,東京,3:07,10,市内\r\n");
    ASSERT_FALSE(loaded.load);
    for (const analysis::CheckItem& item : loaded.analysis.check) {
        SCOPED_TRACE(std::string(analysis::ExportName(item.name)));
        EXPECT_EQ(item.statementValue, std::nullopt);
        EXPECT_EQ(item.Matches(), std::nullopt);
    }
    EXPECT_EQ(loaded.analysis.check[0].detailsValue, 1);
    EXPECT_EQ(loaded.analysis.check[3].detailsValue, 0);
}

TEST(Check, ValuesOnlyAnEarlierFileGaveAreNotThisStatements)
{
    // The second file has no "01", "10" or "20" record: the viewer's summary
    // still shows the first file's values there, but they are not checked
    // against this file's rows, and its period does not widen the chart.
    const LoadedStatement loaded(Statement({}),
        "02,ご請求金額,10\r\n"
        "12,03-1111-2222,2003/05/02,10:00:00,03-0263-1150,東京,1:00,10,市内\r\n");
    ASSERT_FALSE(loaded.load);
    EXPECT_EQ(loaded.statement.summary.txtCountTel, u"2");
    const analysis::Check& check = loaded.analysis.check;
    ExpectItem(check[0], {std::nullopt, 1, std::nullopt});
    ExpectItem(check[1], {std::nullopt, 60, std::nullopt});
    ExpectItem(check[2], {std::nullopt, 10, std::nullopt});
    ExpectItem(check[3], {std::nullopt, 0, std::nullopt});
    ExpectItem(check[6], {10, 10, true});
    EXPECT_EQ(
        analysis::StatementValueText(check[0], analysis::SummaryText(CheckName::TelCount, loaded.analysis.summary)),
        u"(記載なし)");
    const std::vector<analysis::DayCharge> days = analysis::ChargesPerDay(loaded.analysis);
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].dayNumber, statement::DateTime::FromCivil(2003, 5, 2, 0, 0, 0).DayNumber());
}

TEST(Check, ARowTimeThatDoesNotReadLeavesItsTotalTimeUnchecked)
{
    const LoadedStatement loaded(Statement({}, "1分"));
    const analysis::Check& check = loaded.analysis.check;
    ExpectItem(check[1], {247, std::nullopt, std::nullopt});
    ExpectItem(check[0], {2, 2, true});
    ExpectItem(check[2], {50, 50, true});
}

TEST(Check, AFailedLoadIsIncompleteAndChecksWhatWasRead)
{
    // The second call's start time does not exist, so the load stops there.
    std::string text = Statement({});
    text.replace(text.find("10:00:00"), 8, "25:00:00");
    const LoadedStatement loaded(text);
    ASSERT_TRUE(loaded.load);
    EXPECT_FALSE(loaded.analysis.complete);
    ASSERT_TRUE(loaded.analysis.error);
    EXPECT_NE(Utf8(*loaded.analysis.error).find("25:00:00"), std::string::npos);
    const analysis::Check& check = loaded.analysis.check;
    ExpectItem(check[0], {2, 1, false});
    ExpectItem(check[1], {247, 187, false});
    ExpectItem(check[2], {50, 10, false});
    ExpectItem(check[3], {std::nullopt, 0, std::nullopt});
    EXPECT_EQ(loaded.analysis.calls.byArea.size(), 1u);
}

} // namespace
