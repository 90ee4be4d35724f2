/*
 * Compares the sums a statement's summary claims with the sums of its own rows, in seven items:
 * count, time and charge for calls and for connections, and the total. Most tests take the text
 * that Statement builds, where everything agrees, change one part, load it and look at the items.
 * An item ends in one of three ways: a match, a mismatch with a difference, or unchecked with a
 * reason. A value that cannot be read exactly must leave its item unchecked, even where rounding
 * would make it agree.
 */
#include "analysis/DailyCharges.h"
#include "tests/analysis/AnalysisFixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using analysis::CheckName;
using analysis::CheckReason;
using analysistest::LoadedStatement;

// Two calls of 3:07 and 1:00 (247 seconds, 50 yen) and one connection of
// 30:00 (1800 seconds, 610 yen); the summary agrees with them.
struct Summary {
    // 50 + 610. The default members let a test change a single value and keep the rest in
    // agreement with the rows.
    std::string total = "660";
    std::string telCount = "2";
    // Summary times are written with hours, row times as minutes and seconds: 4 * 60 + 7 = 247
    // seconds.
    std::string telTime = "0:04:07";
    std::string telCharge = "50";
    std::string dupCount = "1";
    std::string dupTime = "0:30:00";
    std::string dupCharge = "610";
};

// Writes the summary values and three fixed rows as one file. Counts and charges are quoted, so
// "1,660" stays one field; times are not, so a comma in one would split it. The second call's time
// can be replaced to spoil a single row.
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

// What an item should hold, filled by position. Empty matches means the item is unchecked; the
// default reason lets items that were checked be listed with three values.
struct Expected {
    std::optional<std::int64_t> statementValue;
    std::optional<std::int64_t> detailsValue;
    std::optional<bool> matches;
    CheckReason reason = CheckReason::None;
};

void ExpectItem(const analysis::CheckItem& item, const Expected& expected)
{
    SCOPED_TRACE(std::string(analysis::ExportName(item.name)));
    EXPECT_EQ(item.statementValue, expected.statementValue);
    EXPECT_EQ(item.detailsValue, expected.detailsValue);
    EXPECT_EQ(item.Matches(), expected.matches);
    EXPECT_EQ(item.reason, expected.reason);
    // With no answer to whether the values match there must be no difference either, even when
    // both values are known.
    if (!expected.matches) {
        EXPECT_EQ(item.Difference(), std::nullopt);
    }
}

// Uses the enumerator's value as the index, so the enumerators must be numbered in the order in
// which the items stand in the check.
const analysis::CheckItem& Item(const analysis::Check& check, CheckName name)
{
    return check[static_cast<std::size_t>(name)];
}

TEST(Check, AStatementThatAddsUpMatchesInEveryItem)
{
    const LoadedStatement loaded(Statement({}));
    // load tests true when the load stopped part way, so false means that the whole file was read.
    ASSERT_FALSE(loaded.load);
    EXPECT_TRUE(loaded.analysis.complete);
    const analysis::Check& check = loaded.analysis.check;
    // The tests below index the check by number, so this order is part of what they rely on.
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
    EXPECT_EQ(Utf8(check[6].statementText), "660");
}

TEST(Check, EachItemThatDisagreesIsTheOnlyMismatchAndItsDifferenceIsTheStatementsLessTheRows)
{
    // The lambdas below capture nothing, which lets them convert to this plain function pointer.
    struct Case {
        CheckName name;
        void (*change)(Summary&);
        std::int64_t statementValue;
        std::int64_t difference;
    };
    // The rows stay as they are, so the difference is the new value less theirs: 0:04:08 is 248 -
    // 247 = 1, a charge of 40 is 40 - 50 = -10, and "1,660", read as 1660, is 1660 - 660 = 1000.
    const std::vector<Case> cases{
        {CheckName::TelCount, [](Summary& s) { s.telCount = "3"; }, 3, 1},
        {CheckName::TelTime, [](Summary& s) { s.telTime = "0:04:08"; }, 248, 1},
        {CheckName::TelCharge, [](Summary& s) { s.telCharge = "40"; }, 40, -10},
        {CheckName::DupCount, [](Summary& s) { s.dupCount = "0"; }, 0, -1},
        {CheckName::DupTime, [](Summary& s) { s.dupTime = "0:31:00"; }, 1860, 60},
        {CheckName::DupCharge, [](Summary& s) { s.dupCharge = "600"; }, 600, -10},
        {CheckName::Total, [](Summary& s) { s.total = "1,660"; }, 1660, 1000},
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
                EXPECT_EQ(item.Difference(), c.difference);
            } else {
                // The total is compared with the sum of the rows, not with the summary's
                // subtotals. A wrong telCharge therefore leaves the total matching.
                EXPECT_EQ(item.Matches(), true) << analysis::ExportName(item.name);
            }
        }
    }
}

TEST(Check, ASummaryValueThatIsNotAWholeNumberOrATimeIsNeverAMatch)
{
    // The main window shows "1.5" as "2" and "49.5" as "50", which the rows
    // add up to: the check reads the fields as the file wrote them.
    struct Case {
        CheckName name;
        std::string text;
        std::optional<std::int64_t> statementValue;
        CheckReason reason;
    };
    // The values that can be read all agree with the rows, so a reason of None also means a match
    // below. A fraction of zeros or a leading plus is accepted, a comma out of place or a bare
    // final point is not. Times need hours, minutes and seconds: "4:07" has the right digits but
    // no hours, and "247" is only a number.
    const std::vector<Case> cases{
        {CheckName::TelCount, "1.5", std::nullopt, CheckReason::Fraction},
        {CheckName::TelCount, "2.0", 2, CheckReason::None},
        {CheckName::TelCount, "2.000001", std::nullopt, CheckReason::Fraction},
        {CheckName::TelCharge, "49.5", std::nullopt, CheckReason::Fraction},
        {CheckName::TelCharge, "50.", std::nullopt, CheckReason::NotANumber},
        {CheckName::TelCharge, "50円", std::nullopt, CheckReason::NotANumber},
        {CheckName::TelCharge, "五十", std::nullopt, CheckReason::NotANumber},
        {CheckName::TelCharge, "5,0", std::nullopt, CheckReason::NotANumber},
        {CheckName::TelCharge, "", std::nullopt, CheckReason::NotWritten},
        {CheckName::DupCharge, "610", 610, CheckReason::None},
        {CheckName::Total, "659.5", std::nullopt, CheckReason::Fraction},
        {CheckName::Total, "66,0", std::nullopt, CheckReason::NotANumber},
        {CheckName::Total, "+660", 660, CheckReason::None},
        {CheckName::TelTime, "0:99:99", std::nullopt, CheckReason::NotATime},
        {CheckName::TelTime, "4:07", std::nullopt, CheckReason::NotATime},
        {CheckName::TelTime, "247", std::nullopt, CheckReason::NotATime},
        {CheckName::DupTime, "0:30:00.4", std::nullopt, CheckReason::NotATime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(analysis::ExportName(c.name)) + " " + c.text);
        Summary summary;
        // The last branch takes any name not listed before it. A case for DupCount would land in
        // dupTime unless the chain gets a branch for it.
        std::string& field = c.name == CheckName::TelCount ? summary.telCount
            : c.name == CheckName::TelCharge               ? summary.telCharge
            : c.name == CheckName::DupCharge               ? summary.dupCharge
            : c.name == CheckName::Total                   ? summary.total
            : c.name == CheckName::TelTime                 ? summary.telTime
                                                           : summary.dupTime;
        field = c.text;
        const LoadedStatement loaded(Statement(summary));
        ASSERT_FALSE(loaded.load);
        const analysis::CheckItem& item = Item(loaded.analysis.check, c.name);
        EXPECT_EQ(item.statementValue, c.statementValue);
        EXPECT_EQ(item.reason, c.reason);
        EXPECT_EQ(item.Matches(), c.reason == CheckReason::None ? std::optional(true) : std::nullopt);
        // The item keeps the text as the file wrote it, also when no value could be read from it.
        EXPECT_EQ(Utf8(item.statementText), c.text);
    }
}

TEST(Check, ALongSummaryValueIsCheckedWholeAndShownCut)
{
    // Leading zeros are no digits too many; a time of 300 digits of hours is
    // none; either is shown cut short.
    Summary summary;
    // The "2" is the 301st character, so it is missing from the shown text, yet the value must
    // still come out as 2.
    summary.telCount = std::string(300, '0') + "2";
    summary.telTime = std::string(300, '0') + ":04:07";
    const LoadedStatement loaded(Statement(summary));
    ASSERT_FALSE(loaded.load);
    const analysis::Check& check = loaded.analysis.check;
    ExpectItem(check[0], {2, 2, true});
    EXPECT_EQ(check[0].statementText, std::u16string(256, u'0') + u"…");
    // The rows are summed whether or not the summary's value can be read, so 247 is still there.
    ExpectItem(check[1], {std::nullopt, 247, std::nullopt, CheckReason::NotATime});
    EXPECT_EQ(check[1].statementText, std::u16string(256, u'0') + u"…");
    EXPECT_EQ(loaded.analysis.summary.txtTimeTel, std::u16string(256, u'0') + u"…");
}

TEST(Check, ARowTimeThatIsNotMinutesAndSecondsLeavesOnlyItsTimeUncheckedAndNamesTheRow)
{
    for (const std::string time : {"1:02:03", "-1:30", "1:30.5", "1分"}) {
        SCOPED_TRACE(time);
        const LoadedStatement loaded(Statement({}, time));
        ASSERT_FALSE(loaded.load);
        const analysis::Check& check = loaded.analysis.check;
        // One bad row leaves the whole sum of the call times empty rather than short, while the
        // summary's own 247 is kept.
        ExpectItem(check[1], {247, std::nullopt, std::nullopt, CheckReason::RowTime});
        // Rows are numbered from 1, and this is the second call.
        EXPECT_EQ(check[1].row, 2);
        EXPECT_EQ(Utf8(check[1].rowText), time);
        ExpectItem(check[0], {2, 2, true});
        ExpectItem(check[2], {50, 50, true});
        ExpectItem(check[4], {1800, 1800, true});
    }
}

TEST(Check, ARowChargeWithAFractionLeavesItsSubtotalAndTheTotalUnchecked)
{
    // "39.5" is read as 40 (halves to even), which would add up exactly.
    struct Case {
        std::string from;
        std::string to;
        CheckName subtotal;
        int row;
        bool connection;
        std::string written;
    };
    // Rounded, both rows would hide the fraction: 10 + 40 is the 50 of the summary, and 610.4
    // would become 610. Calls and connections are numbered apart, so the connection is row 1
    // although it stands third among the rows.
    const std::vector<Case> cases{
        {",40,県外", ",39.5,県外", CheckName::TelCharge, 2, false, "39.5"},
        {",30:00,610", ",30:00,\"610.4\"", CheckName::DupCharge, 1, true, "610.4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        std::string text = Statement({});
        // The text to replace must occur in the statement: otherwise find gives npos and replace
        // throws std::out_of_range.
        text.replace(text.find(c.from), c.from.size(), c.to);
        const LoadedStatement loaded(text);
        ASSERT_FALSE(loaded.load);
        for (const analysis::CheckItem& item : loaded.analysis.check) {
            SCOPED_TRACE(std::string(analysis::ExportName(item.name)));
            if (item.name != c.subtotal && item.name != CheckName::Total) {
                EXPECT_EQ(item.Matches(), true);
                continue;
            }
            // The subtotal and the total both contain the bad row, so both name it as their
            // reason.
            EXPECT_EQ(item.reason, CheckReason::RowCharge);
            EXPECT_EQ(item.Matches(), std::nullopt);
            EXPECT_EQ(item.row, c.row);
            EXPECT_EQ(item.connectionRow, c.connection);
            EXPECT_EQ(Utf8(item.rowText), c.written);
        }
    }
    // A whole charge written with a fraction of zeros is no rounding.
    std::string whole = Statement({});
    const std::string wholeFrom = ",40,県外";
    whole.replace(whole.find(wholeFrom), wholeFrom.size(), ",40.00,県外");
    const LoadedStatement loaded(whole);
    EXPECT_EQ(loaded.analysis.check[2].Matches(), true);
}

TEST(Check, SummaryRecordsTheFileDoesNotGiveAreNotWritten)
{
    const LoadedStatement loaded("01,ご利用明細,03-1111-2222,住宅用,2003/04/01～2003/04/30\r\n"
                                 "12,03-1111-2222,2003/04/01,08:48:02,03-0263-1150,東京,3:07,10,市内\r\n");
    ASSERT_FALSE(loaded.load);
    for (const analysis::CheckItem& item : loaded.analysis.check) {
        SCOPED_TRACE(std::string(analysis::ExportName(item.name)));
        EXPECT_EQ(item.statementValue, std::nullopt);
        EXPECT_EQ(item.reason, CheckReason::NotWritten);
        EXPECT_EQ(item.Matches(), std::nullopt);
    }
    // The rows are still counted without a summary: one call, and zero connections rather than no
    // value.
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
    // The statement's own summary carries the first file's count over, which is why the check
    // cannot take its values from there.
    EXPECT_EQ(loaded.statement.summary.txtCountTel, u"2");
    const analysis::Check& check = loaded.analysis.check;
    ExpectItem(check[0], {std::nullopt, 1, std::nullopt, CheckReason::NotWritten});
    ExpectItem(check[1], {std::nullopt, 60, std::nullopt, CheckReason::NotWritten});
    ExpectItem(check[3], {std::nullopt, 0, std::nullopt, CheckReason::NotWritten});
    // The second file does have a "02" record, so its total is checked: 10 yen against its single
    // call.
    ExpectItem(check[6], {10, 10, true});
    EXPECT_EQ(check[0].statementText, u"");
    const std::vector<analysis::DayCharge> days = analysis::ChargesPerDay(loaded.analysis);
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].dayNumber, statement::DateTime::FromCivil(2003, 5, 2, 0, 0, 0).DayNumber());
}

TEST(Check, AfterALoadThatStoppedPartWayNoItemIsChecked)
{
    // The second call's start time does not exist, so the load stops there,
    // after the first call: the rows would be 40 yen short of the summary.
    std::string text = Statement({});
    // The first "10:00:00" in the text is the second call's start time, and the new time has the
    // same eight characters.
    text.replace(text.find("10:00:00"), 8, "25:00:00");
    const LoadedStatement loaded(text);
    ASSERT_TRUE(loaded.load);
    EXPECT_FALSE(loaded.analysis.complete);
    ASSERT_TRUE(loaded.analysis.error);
    EXPECT_NE(Utf8(*loaded.analysis.error).find("25:00:00"), std::string::npos);
    const analysis::Check& check = loaded.analysis.check;
    // The "10" record stands before the faulty row, so its count of 2 was read, but only one call
    // was. The gap comes from the stop and must not be reported as a mismatch.
    ExpectItem(check[0], {2, 1, std::nullopt, CheckReason::IncompleteLoad});
    ExpectItem(check[1], {247, 187, std::nullopt, CheckReason::IncompleteLoad});
    ExpectItem(check[2], {50, 10, std::nullopt, CheckReason::IncompleteLoad});
    // The "20" record comes after the stop, so there is no value. The reason is still the
    // incomplete load, not NotWritten, since the file does contain the record.
    ExpectItem(check[3], {std::nullopt, 0, std::nullopt, CheckReason::IncompleteLoad});
    ExpectItem(check[6], {660, 10, std::nullopt, CheckReason::IncompleteLoad});
    // The first call was read before the stop and stays in the breakdowns.
    EXPECT_EQ(loaded.analysis.calls.byArea.size(), 1u);
}

} // namespace
