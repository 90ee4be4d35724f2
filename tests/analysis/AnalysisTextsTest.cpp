/*
 * Pins down the wording of the analysis's times, check cells and breakdown rows, and which days
 * the daily charges cover. The text tests hand made-up values straight to the formatting functions
 * and compare the results as UTF-8. The daily charge tests instead load a short statement from its
 * text and ask its analysis for the days.
 */
#include "analysis/AnalysisTexts.h"
#include "analysis/DailyCharges.h"
#include "forms/Forms.h"
#include "tests/analysis/AnalysisFixtures.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace {

using analysis::CheckItem;
using analysis::CheckName;

TEST(AnalysisTexts, TimesAreWrittenAsTheStatementAndTheRowsWriteThem)
{
    // 22141 is 6 x 3600 + 9 x 60 + 1. Hours have no leading zero; minutes and seconds are padded
    // to two digits.
    EXPECT_EQ(Utf8(analysis::HoursMinutesSeconds(22141)), "6:09:01");
    EXPECT_EQ(Utf8(analysis::HoursMinutesSeconds(59)), "0:00:59");
    // The sign stands once, before the whole time: -65 seconds is a minute and five seconds below
    // zero.
    EXPECT_EQ(Utf8(analysis::HoursMinutesSeconds(-65)), "-0:01:05");
    // Minutes do not carry into hours here: 369 x 60 + 1.
    EXPECT_EQ(Utf8(analysis::MinutesSeconds(22141)), "369:01");
    EXPECT_EQ(Utf8(analysis::MinutesSeconds(5)), "0:05");
    EXPECT_EQ(Utf8(analysis::MinutesSeconds(std::nullopt)), "不明");
}

TEST(AnalysisTexts, CheckCellsShowValuesDifferencesAndMarks)
{
    struct Case {
        CheckItem item;
        std::string summaryText;
        std::vector<std::string> cells;
    };
    // The difference is details less statement: 13,020 - 11,820 gives +1,200, and 3946 - 4011
    // seconds gives -0:01:05. A total that disagrees has a mark of its own. Without a statement
    // value, the summary's text decides the cell: empty text counts as not given, other text is
    // shown as unreadable.
    const std::vector<Case> cases{
        {{CheckName::TelCount, 86, 86}, "86", {"電話 回数", "86", "86", "0", "一致"}},
        {{CheckName::TelCharge, 11820, 13020}, "11,820", {"電話 料金", "11,820", "13,020", "+1,200", "不一致"}},
        {{CheckName::DupTime, 4011, 3946}, "1:06:51",
            {"ダイヤルアップ 時間", "1:06:51", "1:05:46", "-0:01:05", "不一致"}},
        {{CheckName::Total, 13340, 13040}, "13,340", {"総通話料金", "13,340", "13,040", "-300", "差額あり"}},
        {{CheckName::DupCount, std::nullopt, 2}, "", {"ダイヤルアップ 回数", "(記載なし)", "2", "", "確認できません"}},
        {{CheckName::TelTime, std::nullopt, 247}, "4分",
            {"電話 時間", "4分 (読めません)", "0:04:07", "", "確認できません"}},
        {{CheckName::TelTime, 247, std::nullopt}, "0:04:07", {"電話 時間", "0:04:07", "不明", "", "確認できません"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells[0] + " " + c.summaryText);
        std::vector<std::string> cells{Utf8(analysis::CheckCaption(c.item.name)),
            Utf8(analysis::StatementValueText(c.item, U16(c.summaryText))), Utf8(analysis::DetailsValueText(c.item)),
            Utf8(analysis::DifferenceText(c.item)), Utf8(analysis::MarkText(c.item))};
        EXPECT_EQ(cells, c.cells);
    }
}

TEST(AnalysisTexts, BreakdownCellsSortAsTheirColumnsRead)
{
    const analysis::BreakdownEntry entry{u"大阪", 1234, 22141, 56789};
    std::vector<std::string> cells;
    for (const std::u16string& cell : analysis::BreakdownCells(entry))
        cells.push_back(Utf8(cell));
    EXPECT_EQ(cells, (std::vector<std::string>{"大阪", "1,234", "369:01", "56,789"}));
    // These lists share one column layout, which must fit the cells above. Sorted as text,
    // "369:01" would come before "4:00" and "1,234" before "86".
    for (const char* list : {"lvwTelByDay", "lvwTelByArea", "lvwTelByKind", "lvwTelByNumber", "lvwDupByDay"}) {
        SCOPED_TRACE(list);
        const std::span<const forms::Column> columns = forms::ListColumns(forms::frmAnalysis, list);
        // Stops the test here if the size is wrong, as the lines below index the columns.
        ASSERT_EQ(columns.size(), 4u);
        EXPECT_EQ(columns[0].kind, forms::SortKind::Text);
        EXPECT_EQ(columns[1].kind, forms::SortKind::Number);
        EXPECT_EQ(columns[2].kind, forms::SortKind::Duration);
        EXPECT_EQ(columns[3].kind, forms::SortKind::Number);
    }
}

TEST(DailyCharges, EveryDayOfThePeriodHasABarAndDaysWithoutUsageAreEmpty)
{
    const analysistest::LoadedStatement loaded("01,ご利用明細,03-1111-2222,住宅用,2003/04/01～2003/04/04\r\n"
                                               "12,03-1111-2222,2003/04/02,08:48:02,03-0263-1150,東京,3:07,10,市内\r\n"
                                               "12,03-1111-2222,2003/04/02,09:48:02,03-0263-1150,東京,3:07,30,市内\r\n"
                                               "22,user01,2003/04/02,21:00:00,,,30:00,610\r\n"
                                               "22,user01,2003/04/06,21:00:00,,,30:00,100\r\n");
    ASSERT_FALSE(loaded.load);
    const std::vector<analysis::DayCharge> days = analysis::ChargesPerDay(loaded.analysis);
    // Day numbers rise by one a day, so the expected days are offsets from the first. The 2nd adds
    // up its two calls, 10 + 30 = 40, apart from the connection's 610.
    const std::int64_t first = statement::DateTime::FromCivil(2003, 4, 1, 0, 0, 0).DayNumber();
    // The period ends on the 4th; a connection on the 6th stretches the chart.
    const std::vector<std::array<std::int64_t, 3>> expected{{first, 0, 0}, {first + 1, 40, 610}, {first + 2, 0, 0},
        {first + 3, 0, 0}, {first + 4, 0, 0}, {first + 5, 0, 100}};
    ASSERT_EQ(days.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(days[i].dayNumber, expected[i][0]);
        EXPECT_EQ(days[i].calls, expected[i][1]);
        EXPECT_EQ(days[i].connections, expected[i][2]);
    }
}

TEST(DailyCharges, AStatementWithoutRowsOrPeriodHasNoDays)
{
    // A lone total record gives neither a period nor a dated row, so there is no first day to
    // start from.
    const analysistest::LoadedStatement loaded("02,ご請求金額,0\r\n");
    EXPECT_TRUE(analysis::ChargesPerDay(loaded.analysis).empty());
}

} // namespace
