/*
 * Checks the words and numbers the analysis shows: times, check cells and sentences, breakdown
 * lists and chart labels, then the charges per day and the ticks of the yen axis. Some tests build
 * their input values by hand, which isolates the formatting; others load a small statement through
 * LoadedStatement, so that reading and analysis run first. Results are turned into UTF-8 before
 * they are compared with the literals here.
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
using analysis::CheckReason;

TEST(AnalysisTexts, TimesAreHoursMinutesSecondsEverywhere)
{
    // 22141 is 6 * 3600 + 9 * 60 + 1. Hours are not padded and do not wrap into days, so 461160
    // gives 128 hours; minutes and seconds have two digits.
    EXPECT_EQ(Utf8(analysis::HoursMinutesSeconds(22141)), "6:09:01");
    EXPECT_EQ(Utf8(analysis::HoursMinutesSeconds(461160)), "128:06:00");
    EXPECT_EQ(Utf8(analysis::HoursMinutesSeconds(59)), "0:00:59");
    // The sign stands once, before the hours, even though the hours are 0.
    EXPECT_EQ(Utf8(analysis::HoursMinutesSeconds(-65)), "-0:01:05");
    EXPECT_EQ(Utf8(analysis::HoursMinutesSeconds(std::optional<std::int64_t>{})), "不明");
}

// Fills the fields that all cases share. Those that point at a single row (row, rowText,
// connectionRow) keep their defaults and are set by the cases that need them.
CheckItem Item(CheckName name, std::string text, std::optional<std::int64_t> statementValue,
    std::optional<std::int64_t> detailsValue, CheckReason reason = CheckReason::None)
{
    CheckItem item;
    item.name = name;
    item.statementText = U16(text);
    item.statementValue = statementValue;
    item.detailsValue = detailsValue;
    item.reason = reason;
    return item;
}

// The five cells are the item's name, the statement's value, the rows' value, the difference and
// the mark. Telephone charge: 11,820 - 13,020 = -1,200. Dial-up time: 4011 - 3946 = 65 seconds,
// shown as +0:01:05. With a reason set, the difference stays blank and the mark says the item
// cannot be confirmed.
TEST(AnalysisTexts, CheckCellsShowValuesTheDifferenceOfTheStatementLessTheRowsAndOneWordForTheMark)
{
    struct Case {
        CheckItem item;
        std::vector<std::string> cells;
        std::string reason;
    };
    // One unreadable row time leaves the rows' sum unknown, so detailsValue is empty and its cell
    // reads 不明. The row number is grouped like other numbers, and connectionRow makes the reason
    // name the dial-up rows instead of the telephone rows.
    CheckItem rowTime = Item(CheckName::DupTime, "0:30:00", 1800, std::nullopt, CheckReason::RowTime);
    rowTime.row = 1234;
    rowTime.rowText = u"1:02:03";
    rowTime.connectionRow = true;
    // Both values are 660, yet the item must not count as matching: the reason outweighs equal
    // numbers.
    CheckItem rowCharge = Item(CheckName::Total, "660", 660, 660, CheckReason::RowCharge);
    rowCharge.row = 2;
    rowCharge.rowText = u"39.5";
    const std::vector<Case> cases{
        {Item(CheckName::TelCount, "86", 86, 86), {"電話 回数", "86", "86", "0", "一致"}, ""},
        {Item(CheckName::TelCharge, "11,820", 11820, 13020), {"電話 料金", "11,820", "13,020", "-1,200", "不一致"}, ""},
        {Item(CheckName::DupTime, "1:06:51", 4011, 3946),
            {"ダイヤルアップ 時間", "1:06:51", "1:05:46", "+0:01:05", "不一致"}, ""},
        {Item(CheckName::Total, "13,340", 13340, 13040), {"総通話料金", "13,340", "13,040", "+300", "不一致"}, ""},
        {Item(CheckName::DupCount, "", std::nullopt, 2, CheckReason::NotWritten),
            {"ダイヤルアップ 回数", "(記載なし)", "2", "", "確認できません"}, "明細書に記載がありません"},
        {Item(CheckName::TelCount, "1.5", std::nullopt, 2, CheckReason::Fraction),
            {"電話 回数", "1.5", "2", "", "確認できません"}, "明細書の値「1.5」が整数ではありません"},
        {Item(CheckName::TelCharge, "50円", std::nullopt, 50, CheckReason::NotANumber),
            {"電話 料金", "50円", "50", "", "確認できません"}, "明細書の値「50円」が数として読めません"},
        {Item(CheckName::TelTime, "0:99:99", std::nullopt, 247, CheckReason::NotATime),
            {"電話 時間", "0:99:99", "0:04:07", "", "確認できません"},
            "明細書の時間「0:99:99」が「時:分:秒」として読めません"},
        {rowTime, {"ダイヤルアップ 時間", "0:30:00", "不明", "", "確認できません"},
            "ダイヤルアップ接続の明細 1,234 件目の時間「1:02:03」が「分:秒」ではありません"},
        {rowCharge, {"総通話料金", "660", "660", "", "確認できません"},
            "電話の明細 2 件目の料金「39.5」が整数ではありません"},
        {Item(CheckName::Total, "660", 660, 10, CheckReason::IncompleteLoad),
            {"総通話料金", "660", "10", "", "確認できません"}, "ファイルを最後まで読めなかったため確認できません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells[0] + " " + Utf8(c.item.statementText));
        std::vector<std::string> cells;
        for (const std::u16string& cell : analysis::CheckCells(c.item))
            cells.push_back(Utf8(cell));
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(Utf8(analysis::ReasonText(c.item)), c.reason);
    }
}

// Follows whole statements from bytes to sentence. The sentence has one form each for full
// agreement, differences, items that could not be checked, and a load that stopped early.
TEST(AnalysisTexts, TheSentenceAboveTheCheckSaysWhatDiffersAndByHowMuch)
{
    // Two calls of 3:07 and 1:00, 50 yen; one connection of 30:00, 610 yen.
    const auto statement = [](const std::string& telLine, const std::string& total) {
        // Only the telephone summary and the billed total vary. The dial-up summary agrees with
        // its single row in each case, so it adds nothing to the sentences.
        return "02,ご請求金額," + total + "\r\n" + telLine
            + "\r\n"
              "12,03-1111-2222,2003/04/01,08:48:02,03-0263-1150,東京,3:07,10,市内\r\n"
              "12,03-1111-2222,2003/04/02,10:00:00,06-0318-2290,大阪,1:00,40,県外\r\n"
              "20,ダイヤルアップ接続サービス,1,0:30:00,610\r\n"
              "22,user01,2003/04/03,21:00:00,,,30:00,610\r\n";
    };
    struct Case {
        std::string name;
        std::string text;
        std::string sentence;
    };
    // The rows give 2 calls, 3:07 + 1:00 = 4:07, and 50 + 610 = 660 yen. The mismatch case states
    // 3 calls, 3:07 and 670 yen, so it is 1 call over, 1:00 short and 10 yen over; its telephone
    // charge of 50 agrees and is not mentioned. The partial case appends a line that breaks off
    // after its date.
    const std::vector<Case> cases{
        {"match", statement("10,電話サービス,2,0:04:07,50", "660"),
            "明細書の回数・時間・料金は、すべて明細の合計と一致しています。"},
        {"mismatch", statement("10,電話サービス,3,0:03:07,50", "670"),
            "明細書の値と明細の合計が合わない項目が 3 つあります。\n"
            "電話 回数: 明細書の回数が明細の件数より 1 回多い。\n"
            "電話 時間: 明細書の時間が明細の合計より 0:01:00 短い。\n"
            "総通話料金: 明細書の額が明細の合計より 10 円多い。(明細にない料金が請求されていることもあります。)"},
        {"unchecked", statement("10,電話サービス,2,4:07,50.5", "660"),
            "確認できた項目は、すべて明細の合計と一致しています。\n"
            "電話 時間: 明細書の時間「4:07」が「時:分:秒」として読めません。\n"
            "電話 料金: 明細書の値「50.5」が整数ではありません。"},
        {"partial", statement("10,電話サービス,2,0:04:07,50", "660") + "12,03-1111-2222,2003/04/31,",
            "ファイルを最後まで読めなかったため、明細の合計は確認できません。読み込めた分だけを集計しています。\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const analysistest::LoadedStatement loaded(c.text);
        const std::string sentence = Utf8(analysis::CheckSentence(loaded.analysis));
        // The sentence of a stopped load ends with the reader's own message, so that part is taken
        // from the load result. The assertion comes first because the optional is dereferenced
        // next.
        if (c.name == "partial") {
            ASSERT_TRUE(loaded.load);
            EXPECT_EQ(sentence, c.sentence + Utf8(loaded.load->message));
        } else {
            ASSERT_FALSE(loaded.load);
            EXPECT_EQ(sentence, c.sentence);
        }
    }
}

// Ties the cell texts to the sort kind of their columns. Grouped numbers and times sorted as plain
// text would come out wrong: "1,234" would stand before "86".
TEST(AnalysisTexts, BreakdownCellsSortAsTheirColumnsRead)
{
    const analysis::BreakdownEntry entry{u"大阪", 1234, 22141, 56789};
    std::vector<std::string> cells;
    for (const std::u16string& cell : analysis::BreakdownCells(entry))
        cells.push_back(Utf8(cell));
    EXPECT_EQ(cells, (std::vector<std::string>{"大阪", "1,234", "6:09:01", "56,789"}));
    for (const char* list : {"lvwTelByDay", "lvwTelByArea", "lvwTelByKind", "lvwTelByNumber", "lvwDupByDay"}) {
        SCOPED_TRACE(list);
        const std::span<const forms::Column> columns = forms::ListColumns(forms::frmAnalysis, list);
        // An assertion, not an expectation, because the lines below index four columns.
        ASSERT_EQ(columns.size(), 4u);
        EXPECT_EQ(columns[0].kind, forms::SortKind::Text);
        EXPECT_EQ(columns[1].kind, forms::SortKind::Number);
        EXPECT_EQ(columns[2].kind, forms::SortKind::HoursMinutesSeconds);
        EXPECT_EQ(columns[3].kind, forms::SortKind::Number);
    }
}

TEST(AnalysisTexts, TheChartSaysItsUnitAndGroupsItsNumbers)
{
    // The day has 1,200 yen of calls and 30 yen of connections; its axis label is the day of the
    // month alone.
    const analysis::DayCharge day{statement::DateTime::FromCivil(2003, 4, 2, 0, 0, 0).DayNumber(), 1200, 30};
    EXPECT_EQ(Utf8(analysis::ChartYenAxisTitle()), "料金（円）");
    EXPECT_EQ(Utf8(analysis::ChartYenLabel(3000)), "3,000");
    EXPECT_EQ(Utf8(analysis::ChartDayLabel(day)), "2");
    EXPECT_EQ(Utf8(analysis::ChartDayTip(day)), "2003/04/02\n電話: 1,200 円\nダイヤルアップ接続: 30 円");
    // The title runs from the first day to the last, so the same day given twice shows one date at
    // both ends.
    EXPECT_EQ(Utf8(analysis::ChartDayAxisTitle({day, day})), "日付 (2003/04/02～2003/04/02)");
}

TEST(DailyCharges, EveryDayOfThePeriodHasABarAndDaysWithoutUsageAreEmpty)
{
    // The period covers 1 to 4 April, with usage on the 2nd and 6th. The two calls on the 2nd add
    // up to 10 + 30 = 40 yen, kept apart from the 610 yen of the connection.
    const analysistest::LoadedStatement loaded("01,ご利用明細,03-1111-2222,住宅用,2003/04/01～2003/04/04\r\n"
                                               "12,03-1111-2222,2003/04/02,08:48:02,03-0263-1150,東京,3:07,10,市内\r\n"
                                               "12,03-1111-2222,2003/04/02,09:48:02,03-0263-1150,東京,3:07,30,市内\r\n"
                                               "22,user01,2003/04/02,21:00:00,,,30:00,610\r\n"
                                               "22,user01,2003/04/06,21:00:00,,,30:00,100\r\n");
    ASSERT_FALSE(loaded.load);
    const std::vector<analysis::DayCharge> days = analysis::ChargesPerDay(loaded.analysis);
    const std::int64_t first = statement::DateTime::FromCivil(2003, 4, 1, 0, 0, 0).DayNumber();
    // The period ends on the 4th; a connection on the 6th stretches the chart.
    const std::vector<std::array<std::int64_t, 3>> expected{{first, 0, 0}, {first + 1, 40, 610}, {first + 2, 0, 0},
        {first + 3, 0, 0}, {first + 4, 0, 0}, {first + 5, 0, 100}};
    // Stops the test on a wrong count, since the loop indexes both vectors by the expected size.
    ASSERT_EQ(days.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(days[i].dayNumber, expected[i][0]);
        EXPECT_EQ(days[i].calls, expected[i][1]);
        EXPECT_EQ(days[i].connections, expected[i][2]);
    }
}

TEST(DailyCharges, AStatementWithoutRowsOrPeriodHasNoDays)
{
    // A billed amount alone gives no date from which a range of days could start.
    const analysistest::LoadedStatement loaded("02,ご請求金額,0\r\n");
    EXPECT_TRUE(analysis::ChargesPerDay(loaded.analysis).empty());
}

TEST(DailyCharges, TheYenAxisStepsRoundlyFromBelowTheLowestBarToAboveTheHighest)
{
    struct Case {
        std::vector<std::pair<std::int64_t, std::int64_t>> days; // calls, connections
        std::vector<std::int64_t> ticks;
    };
    // A day of 3,000 and 720 totals 3,720, under the top tick of 4,000, while a highest bar of
    // exactly 10 may end on the last tick. From -300 to 900 the step is 500, so the axis runs from
    // -500 to 1,000 and passes through 0. Without days it still gets a scale, 0 to 100.
    const std::vector<Case> cases{
        {{{130, 0}, {0, 610}, {80, 0}}, {0, 200, 400, 600, 800}},
        {{{3000, 720}}, {0, 1000, 2000, 3000, 4000}},
        {{{10, 0}}, {0, 2, 4, 6, 8, 10}},
        {{{-300, 0}, {900, 0}}, {-500, 0, 500, 1000}}, // a refund below zero
        {{}, {0, 20, 40, 60, 80, 100}},
    };
    for (const Case& c : cases) {
        std::vector<analysis::DayCharge> days;
        // The cases give charges only, so the days all share day number 0.
        for (const auto& [calls, connections] : c.days)
            days.push_back({0, calls, connections});
        EXPECT_EQ(analysis::YenTicks(days), c.ticks);
    }
}

} // namespace
