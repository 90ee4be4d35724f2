#include "statement/StatementReader.h"
#include "statement/Conversions.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>

#include <vector>

using namespace statement;

namespace {

const char* const kFullStatement = "利用明細,照会番号,氏名,利用期間\r\n"
                                   "01,ご利用明細,03-1234-5678,テスト様,2003/03/01～2003/03/31\r\n"
                                   "02,ご請求金額,12345\r\n"
                                   "03,電話サービス\r\n"
                                   "10,電話小計,1234,12:34:56,5678\r\n"
                                   "11,電話番号,通話日,通話時刻,通話先,地域,時間,料金,区分\r\n"
                                   "12,03-1234-5678,2003/03/31,23:59:00,06-6123-4567,大阪,3:07,80,県外\r\n"
                                   "12, 03-1234-5678 ,2003/4/1,9:05:03,011-222-3333,札幌,0:59,\"1,500\",県外\r\n"
                                   "21,ID,日付,時刻,アクセス番号,地域,時間,料金\r\n"
                                   "20,接続小計,2,45:10,0\r\n"
                                   "22,user01,2003/03/02,22:10:00,0570-00-1234,東京,45:00,0\r\n"
                                   "22,user01,2003/03/03,7:00:00,0570-00-1234,東京,0:10,-300\r\n";

LoadResult Load(std::string_view utf8Text, Statement& statement, const LoadCallbacks& callbacks = {})
{
    return LoadStatementFromBytes(Cp932(utf8Text), u"test.csv", statement, callbacks);
}

// A number is grouped up to 4096 digits, far beyond any count or charge; one
// longer is kept as written rather than grouped into a text larger still.
TEST(LoadStatement, GroupsNumbersOfUpToFourThousandDigits)
{
    std::u16string grouped = u"1";
    for (int i = 0; i < 4095 / 3; ++i)
        grouped += u",000";
    const std::string longest = "1" + std::string(4095, '0');
    const std::string longer = longest + "0";
    Statement statement;
    ASSERT_FALSE(Load("02,x," + longest + "\r\n10,x," + longer + ",1:00,5\r\n", statement));
    EXPECT_EQ(statement.summary.txtTotal, grouped);
    EXPECT_EQ(statement.summary.txtCountTel, U16(longer));
}

// What the viewer's notice of a file with no statement record goes by: the
// records of the six known codes, complete or not, and nothing else.
TEST(LoadStatement, CountsTheStatementRecordsItComesUpon)
{
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"\r\n\r\n", 0}, {"99,a,b\r\nAB,c\r\n03\r\n11\r\n21\r\n", 0}, {"012,a\r\n1,2\r\n", 0},
        {"22,u,2003/04/05,21:05:28,,,0:10,30\r\n22,u,2003/04/06,21:05:28,,,0:10,30\r\n", 2},
        {"02,x,1\r\n12,a", 2}, // the call is cut short
    };
    for (const auto& [text, records] : cases) {
        Statement statement;
        (void)Load(text, statement);
        EXPECT_EQ(statement.recordsFound, records) << text;
    }
}

TEST(LoadStatement, ReadsEveryRecordOfAStatement)
{
    Statement statement;
    ASSERT_FALSE(Load(kFullStatement, statement));

    const StatementSummary& s = statement.summary;
    EXPECT_EQ(s.txtTelNum, u"03-1234-5678");
    EXPECT_EQ(s.txtDateStart, u"2003/03/01");
    EXPECT_EQ(s.txtDateEnd, u"2003/03/31");
    EXPECT_EQ(s.txtTotal, u"12,345");
    EXPECT_EQ(s.txtCountTel, u"1,234");
    EXPECT_EQ(s.txtTimeTel, u"12:34:56");
    EXPECT_EQ(s.txtSubtotalTel, u"5,678");
    EXPECT_EQ(s.txtCountDup, u"2");
    EXPECT_EQ(s.txtTimeDup, u"45:10");
    EXPECT_EQ(s.txtSubtotalDup, u"0");

    ASSERT_EQ(statement.telDetails.Count(), 2);
    const TelDetail& first = statement.telDetails.At(1);
    EXPECT_EQ(first.TelNum, u"03-1234-5678");
    EXPECT_EQ(FormatDateTime(first.StartTime), u"2003/03/31 23:59:00");
    EXPECT_EQ(first.DestTelNum, u"06-6123-4567");
    EXPECT_EQ(first.DestArea, U16("大阪"));
    EXPECT_EQ(first.Duration, u"3:07");
    EXPECT_EQ(first.Charge, 80);
    EXPECT_EQ(first.CallKind, U16("県外"));
    const TelDetail& second = statement.telDetails.At(2);
    EXPECT_EQ(second.TelNum, u"03-1234-5678"); // trimmed
    EXPECT_EQ(FormatDateTime(second.StartTime), u"2003/04/01 9:05:03");
    EXPECT_EQ(second.Charge, 1500);

    ASSERT_EQ(statement.dupDetails.Count(), 2);
    const DupDetail& connection = statement.dupDetails.At(2);
    EXPECT_EQ(connection.DupId, u"user01");
    EXPECT_EQ(FormatDateTime(connection.StartTime), u"2003/03/03 7:00:00");
    EXPECT_EQ(connection.Duration, u"0:10");
    EXPECT_EQ(connection.Charge, -300);
}

TEST(LoadStatement, ReadsRecordsAsAStreamOfFields)
{
    struct Case {
        const char* name;
        const char* text;
        const char* total; // txtTotal afterwards
        int calls;
    };
    const Case cases[] = {
        // A call line's ninth field is read as a record code.
        {"NinthFieldOfACallIsACode", "12,a,2003/04/01,9:00:00,b,c,1:00,10,d,02,x,777\n", "777", 1},
        // Pass-over codes take no fields: the rest of their line is examined field by field.
        {"AfterPassOver03", "03,02,x,1000\n", "1,000", 0},
        {"AfterPassOver11", "11,x,02,y,2000\n", "2,000", 0},
        {"AfterPassOver21", "21,02,y,3000\n", "3,000", 0},
        {"RecordSpansLines", "02\n x \n 4000 \n", "4,000", 0},
        {"CodeTrimmed", " 02 ,x,5000", "5,000", 0},
        {"QuotedCode", "\"02\",x,6000", "6,000", 0},
        // A closing quote that comes late still closes: the field holds the line end.
        {"QuotedFieldOverLines", "02,\"x\ny\",8000\n", "8,000", 0},
        {"CodeWithSuffixIsNoCode", "02a,x,7000", "", 0},
        {"CodeWithPrefixIsNoCode", "002,x,7000", "", 0},
        {"FieldsOfUnknownRecordsPassedOver", "99,1,2,3\n", "", 0},
        {"TotalThatIsNoNumberShownAsWritten", "02,x,abc", "abc", 0},
        {"BlankLinesAndEmptyFields", "\n\n,,\n02,x,,\n", "", 0},
    };
    for (const auto& c : cases) {
        Statement statement;
        EXPECT_FALSE(Load(c.text, statement)) << c.name;
        EXPECT_EQ(statement.summary.txtTotal, U16(c.total)) << c.name;
        EXPECT_EQ(statement.telDetails.Count(), c.calls) << c.name;
    }
}

TEST(LoadStatement, EmptyOrHeaderOnlyFileLeavesEverythingEmpty)
{
    for (const char* text : {"", "\r\n", "利用明細,照会番号,氏名\r\n"}) {
        Statement statement;
        ASSERT_FALSE(Load(kFullStatement, statement));
        EXPECT_FALSE(Load(text, statement));
        EXPECT_FALSE(statement.telDetails.HasRows());
        EXPECT_FALSE(statement.dupDetails.HasRows());
        EXPECT_EQ(statement.summary.txtTelNum, u"03-1234-5678"); // the summary is never cleared
    }
}

TEST(LoadStatement, SecondLoadReplacesOnlyWhatItSets)
{
    Statement statement;
    ASSERT_FALSE(Load(kFullStatement, statement));
    ASSERT_FALSE(Load("01,x,090-0000-1111,y,2003/05/01～2003/05/31\n02,x,99\n", statement));

    EXPECT_EQ(statement.summary.txtTelNum, u"090-0000-1111");
    EXPECT_EQ(statement.summary.txtDateStart, u"2003/05/01");
    EXPECT_EQ(statement.summary.txtTotal, u"99");
    EXPECT_EQ(statement.summary.txtCountTel, u"1,234"); // left from the first file
    EXPECT_EQ(statement.summary.txtTimeDup, u"45:10");
    EXPECT_FALSE(statement.telDetails.HasRows());
    EXPECT_FALSE(statement.dupDetails.HasRows());
}

TEST(LoadStatement, NamesTheSummaryValuesThisLoadWrote)
{
    // After a full statement, a file without a "20" record that ends inside
    // its "10" record, after the count: what it did not write is the first
    // file's.
    Statement statement;
    ASSERT_FALSE(Load(kFullStatement, statement));
    ASSERT_TRUE(Load("01,x,090-0000-1111,y,2003/05/01～2003/05/31\n02,x,99\n10,電話小計,7\n", statement));
    const std::vector<std::pair<SummaryValues::Value, bool>> values{
        {&StatementSummary::txtTelNum, true},
        {&StatementSummary::txtDateStart, true},
        {&StatementSummary::txtDateEnd, true},
        {&StatementSummary::txtTotal, true},
        {&StatementSummary::txtCountTel, true},
        {&StatementSummary::txtTimeTel, false},
        {&StatementSummary::txtSubtotalTel, false},
        {&StatementSummary::txtCountDup, false},
        {&StatementSummary::txtTimeDup, false},
        {&StatementSummary::txtSubtotalDup, false},
    };
    for (std::size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(statement.summaryWritten.Contains(values[i].first), values[i].second);
    }
    EXPECT_EQ(statement.summary.txtCountTel, u"7");
    EXPECT_EQ(statement.summary.txtTimeTel, u"12:34:56");

    ASSERT_FALSE(Load("", statement));
    for (const auto& [value, written] : values)
        EXPECT_FALSE(statement.summaryWritten.Contains(value));
}

TEST(LoadStatement, KeepsTheSummaryFieldsAsTheFileWroteThem)
{
    // The shown values are grouped and rounded; the fields keep the fraction.
    // Values this load did not write have no field, not an earlier file's.
    Statement statement;
    ASSERT_FALSE(Load(kFullStatement, statement));
    ASSERT_FALSE(Load("02,x, 1239.5 \n10,電話小計,\"1,234\",0:99:99,1.5\n", statement));
    EXPECT_EQ(statement.summary.txtTotal, u"1,240");
    EXPECT_EQ(statement.FieldAsWritten(&StatementSummary::txtTotal), u"1239.5");
    EXPECT_EQ(statement.FieldAsWritten(&StatementSummary::txtCountTel), u"1,234");
    EXPECT_EQ(statement.FieldAsWritten(&StatementSummary::txtTimeTel), u"0:99:99");
    EXPECT_EQ(statement.summary.txtSubtotalTel, u"2");
    EXPECT_EQ(statement.FieldAsWritten(&StatementSummary::txtSubtotalTel), u"1.5");
    EXPECT_EQ(statement.summary.txtTelNum, u"03-1234-5678");
    EXPECT_EQ(statement.FieldAsWritten(&StatementSummary::txtTelNum), u"");
    EXPECT_EQ(statement.FieldAsWritten(&StatementSummary::txtCountDup), u"");
}

TEST(LoadStatement, NotesEachTablesFirstRowWhoseChargeItRounded)
{
    Statement statement;
    ASSERT_FALSE(Load("12,a,2003/04/01,9:00:00,b,c,1:00,10,d\n"
                      "12,a,2003/04/01,9:00:00,b,c,1:00,10.00,d\n"
                      "12,a,2003/04/01,9:00:00,b,c,1:00,\"1,200.5\",d\n"
                      "12,a,2003/04/01,9:00:00,b,c,1:00,7.25,d\n"
                      "22,e,2003/04/01,9:00:00,f,g,1:00,0\n",
        statement));
    EXPECT_EQ(statement.telDetails.At(3).Charge, 1200); // halves to even
    EXPECT_EQ(statement.telRoundedCharge.row, 3);
    EXPECT_EQ(statement.telRoundedCharge.text, u"1,200.5");
    EXPECT_EQ(statement.dupRoundedCharge.row, 0);

    ASSERT_FALSE(Load("22,e,2003/04/01,9:00:00,f,g,1:00,-0.5\n", statement));
    EXPECT_EQ(statement.telRoundedCharge.row, 0);
    EXPECT_EQ(statement.dupRoundedCharge.row, 1);
    EXPECT_EQ(statement.dupRoundedCharge.text, u"-0.5");
}

TEST(LoadStatement, SplitsThePeriodAtATilde)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2003/03/01～2003/03/31", "2003/03/31"},
        {"2003/03/01〜2003/03/30", "2003/03/30"}, // wave dash, as other mappings of the same bytes give it
        {"2003/03/01~2003/03/29", "2003/03/29"},
        {"2003/03/01 ～ 2003/03/28", "2003/03/28"},
        {"2003/03/01～2003/03/27 12:00", "2003/03/27 12:00:00"},
    };
    for (const auto& [period, end] : cases) {
        Statement statement;
        const std::string utf8 = std::string("\xEF\xBB\xBF"
                                             "01,x,y,z,")
            + period;
        EXPECT_FALSE(LoadStatementFromBytes(utf8, u"test.csv", statement)) << period;
        EXPECT_EQ(statement.summary.txtDateStart, u"2003/03/01") << period;
        EXPECT_EQ(statement.summary.txtDateEnd, U16(end)) << period;
    }
}

TEST(LoadStatement, ReadsTheTildeAsItsCodePageBytes)
{
    Statement statement;
    const std::string bytes = "01,x,y,z,2003/03/01\x81\x60"
                              "2003/03/31";
    EXPECT_FALSE(LoadStatementFromBytes(bytes, u"test.csv", statement));
    EXPECT_EQ(statement.summary.txtDateEnd, u"2003/03/31");
}

struct FailureCase {
    const char* name;
    const char* text;
    int line;
    std::vector<const char*> messageParts;
    int calls; // complete rows kept
    int connections;
    const char* telNum;
    const char* dateStart;
    const char* dateEnd;
};

class LoadFailures : public testing::TestWithParam<FailureCase> { };

TEST_P(LoadFailures, StopKeepWhatWasReadAndSayWhere)
{
    const FailureCase& c = GetParam();
    Statement statement;
    statement.summary.txtDateEnd = u"before";
    int ends = 0;
    const LoadResult failure = Load(c.text, statement, {{}, [&] { ++ends; }});

    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->line, c.line);
    EXPECT_NE(failure->message.find(u"test.csv"), std::u16string::npos) << locale::utf8::Encode(failure->message);
    for (const char* part : c.messageParts)
        EXPECT_NE(failure->message.find(U16(part)), std::u16string::npos)
            << part << " in " << locale::utf8::Encode(failure->message);
    EXPECT_EQ(statement.telDetails.Count(), c.calls);
    EXPECT_EQ(statement.dupDetails.Count(), c.connections);
    EXPECT_EQ(statement.summary.txtTelNum, U16(c.telNum));
    EXPECT_EQ(statement.summary.txtDateStart, U16(c.dateStart));
    EXPECT_EQ(statement.summary.txtDateEnd, U16(c.dateEnd));
    EXPECT_EQ(ends, 1);
}

const char* const kGoodCall = "12,03-1111-2222,2003/04/01,9:00:00,06-1111-2222,大阪,1:00,10,県外\n";
const char* const kGoodConnection = "22,id,2003/04/01,9:00:00,a,b,1:00,0\n";

std::string Text(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines)
        text += line;
    return text;
}

const std::string kBadCallDate = Text({kGoodCall, kGoodConnection, "12,x,2003/02/30,9:00:00,y,z,1:00,10,k\n"});
const std::string kBadCallCharge = Text({kGoodCall, kGoodCall, "12,x,2003/04/01,9:00:00,y,z,1:00,32768,k\n"});
const std::string kBadConnectionCharge = Text({kGoodConnection, "22,id,2003/04/01,9:00:00,a,b,1:00,abc\n"});
const std::string kCutCall = Text({kGoodCall, "12,x,2003/04/01,9:00:00,y\n"});
const std::string kCutHeader = Text({"01,x,03-9999-0000\n"});
const std::string kQuoteNeverCloses = Text({"01,x,03-9999-0000,y,2003/03/01～2003/03/31\n", kGoodCall,
    "\"12,x,2003/04/01,9:00:00,y,z,1:00,10,k\n", kGoodCall, kGoodConnection});
// Nothing after the first failure is read: neither a later record nor a later
// fault takes its place.
const std::string kFailureThenMore
    = Text({"12,x,2003/02/30,9:00:00,y,z,1:00,10,k\n", "01,x,03-9999-0000,y,2003/03/01～2003/03/31\n", "\"12,x\n"});
const std::string kQuoteNeverClosesInCall
    = Text({kGoodCall, "12,x,2003/04/01,9:00:00,\"y,z,1:00,10,k\n", kGoodCall, kGoodConnection});

INSTANTIATE_TEST_SUITE_P(Reader, LoadFailures,
    testing::Values(FailureCase{"CallDateThatIsNoDate", kBadCallDate.c_str(), 3,
                        {"3 行目", "通話開始日時", "日付は「2003/02/30」、時刻は「9:00:00」"}, 1, 1, "", "", "before"},
        // Empty fields are shown as empty, not as a space.
        FailureCase{"CallWithEmptyDateAndTime", "12,x,,,y,z,1:00,10,k\n", 1, {"日付は「」、時刻は「」"}, 0, 0, "", "",
            "before"},
        FailureCase{
            "CallChargeOutOfRange", kBadCallCharge.c_str(), 3, {"通話料金", "「32768」"}, 2, 0, "", "", "before"},
        FailureCase{"ConnectionChargeThatIsNoNumber", kBadConnectionCharge.c_str(), 2, {"接続料金", "「abc」"}, 0, 1,
            "", "", "before"},
        FailureCase{"PeriodWithoutTilde", "01,x,03-9999-0000,y,2003/03/01\n", 1, {"利用期間", "～", "「2003/03/01」"},
            0, 0, "03-9999-0000", "2003/03/01", "before"},
        FailureCase{"EmptyPeriod", "01,x,03-9999-0000,y,\n", 1, {"利用期間"}, 0, 0, "03-9999-0000", "", "before"},
        // The period splits at its first tilde, so the end piece holds the second.
        FailureCase{"PeriodWithTwoTildes", "01,x,03-9999-0000,y,2003/03/01～2003/03/31～2003/04/30\n", 1,
            {"終了日", "「2003/03/31～2003/04/30」"}, 0, 0, "03-9999-0000", "2003/03/01", "before"},
        FailureCase{"PeriodEndThatIsNoDate", "01,x,03-9999-0000,y,2003/03/01～later\n", 1, {"終了日", "「later」"}, 0,
            0, "03-9999-0000", "2003/03/01", "before"},
        // The date's text must outlive the reading of the time field.
        FailureCase{"QuotedDateAndTimeWithQuotes", "12,x,\"a\"\"b\",\"cccccccccccccccccccccccc\"\"d\",y,z,1:00,10,k\n",
            1, {"日付は「a\"b」、時刻は「cccccccccccccccccccccccc\"d」"}, 0, 0, "", "", "before"},
        // A quote that never closes would swallow the rest of the file as one
        // field: the load stops at the line where it opened.
        FailureCase{"QuoteThatNeverCloses", kQuoteNeverCloses.c_str(), 3, {"3 行目", "引用符"}, 1, 0, "03-9999-0000",
            "2003/03/01", "2003/03/31"},
        FailureCase{"QuoteThatNeverClosesInsideACall", kQuoteNeverClosesInCall.c_str(), 2, {"2 行目", "引用符"}, 1, 0,
            "", "", "before"},
        FailureCase{
            "FirstFailureEndsTheRead", kFailureThenMore.c_str(), 1, {"1 行目", "通話開始日時"}, 0, 0, "", "", "before"},
        FailureCase{"FileEndsInsideACall", kCutCall.c_str(), 2, {"「12」", "8 個", "4 個"}, 1, 0, "", "", "before"},
        FailureCase{"FileEndsInsideTheHeader", kCutHeader.c_str(), 1, {"「01」", "4 個", "2 個"}, 0, 0, "03-9999-0000",
            "", "before"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

std::string ManyCalls(int count)
{
    std::string text;
    text.reserve(static_cast<std::size_t>(count) * 64);
    for (int i = 0; i < count; ++i)
        text += "12,03-1111-2222,2003/04/01,9:00:00,06-1111-2222,x,1:00," + std::to_string(i % 1000) + ",k\n";
    return text;
}

std::string ManyConnections(int count)
{
    std::string text;
    text.reserve(static_cast<std::size_t>(count) * 48);
    for (int i = 0; i < count; ++i)
        text += "22,id,2003/04/01,9:00:00,a,b,1:00," + std::to_string(i % 1000) + "\n";
    return text;
}

TEST(LoadStatement, HoldsBothTablesUpToTheirLimit)
{
    Statement statement;
    EXPECT_FALSE(LoadStatementFromBytes(ManyCalls(TelDetails::kMaxRows), u"full.csv", statement));
    EXPECT_EQ(statement.telDetails.Count(), 32767);
    EXPECT_EQ(statement.telDetails.At(32767).Charge, 766);

    EXPECT_FALSE(LoadStatementFromBytes(ManyConnections(DupDetails::kMaxRows), u"full.csv", statement));
    EXPECT_EQ(statement.dupDetails.Count(), 32767);
    EXPECT_EQ(statement.dupDetails.At(32767).Charge, 766);
}

TEST(LoadStatement, StopsAtTheRowPastEitherLimit)
{
    struct Case {
        const char* name;
        std::string text;
        const char* message;
        int calls;
        int connections;
    };
    const Case cases[] = {
        {"Calls", ManyCalls(TelDetails::kMaxRows + 1) + kGoodConnection, "電話サービスの明細は 32,767 件まで", 32767,
            0},
        {"Connections", ManyConnections(DupDetails::kMaxRows + 1) + kGoodCall,
            "ダイヤルアップ接続サービスの明細は 32,767 件まで", 0, 32767},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Statement statement;
        const LoadResult failure = LoadStatementFromBytes(c.text, u"full.csv", statement);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->line, 32768);
        EXPECT_NE(failure->message.find(U16(c.message)), std::u16string::npos)
            << locale::utf8::Encode(failure->message);
        EXPECT_EQ(statement.telDetails.Count(), c.calls);
        EXPECT_EQ(statement.dupDetails.Count(), c.connections);
    }
}

TEST(LoadStatement, RunsItsPointsAroundTheRead)
{
    Statement statement;
    ASSERT_FALSE(Load(kFullStatement, statement));
    std::vector<std::string> events;
    const LoadCallbacks callbacks{[&] {
                                      events.push_back("start");
                                      EXPECT_FALSE(statement.telDetails.HasRows()); // the tables are emptied first
                                      EXPECT_FALSE(statement.dupDetails.HasRows());
                                  },
        [&] {
            events.push_back("end");
            EXPECT_EQ(statement.telDetails.Count(), 1);
        }};
    EXPECT_TRUE(Load(Text({kGoodCall, "12,x"}), statement, callbacks));
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
}

TEST(LoadStatement, ReadsUtf8ResavedByAnEditor)
{
    const std::string text
        = "01,x,03-1234-5678,y,2003/03/01～2003/03/31\n12,a,2003/04/01,9:00:00,b,那覇,1:00,10,県外\n";
    for (const std::string& bytes : {"\xEF\xBB\xBF" + text, text}) {
        Statement statement;
        EXPECT_FALSE(LoadStatementFromBytes(bytes, u"utf8.csv", statement));
        EXPECT_EQ(statement.summary.txtDateEnd, u"2003/03/31");
        ASSERT_EQ(statement.telDetails.Count(), 1);
        EXPECT_EQ(statement.telDetails.At(1).DestArea, U16("那覇"));
    }
}

TEST(LoadStatement, DecodesInvalidCodePageBytesAsReplacement)
{
    Statement statement;
    // 0xA0 is no character; 0x81 followed by a comma is a lead byte without its trail.
    const std::string bytes = "12,a,2003/04/01,9:00:00,b,\xA0\x81,1:00,10,\x83\n";
    EXPECT_FALSE(LoadStatementFromBytes(bytes, u"bad.csv", statement));
    ASSERT_EQ(statement.telDetails.Count(), 1);
    EXPECT_EQ(statement.telDetails.At(1).DestArea, u"\uFFFD\uFFFD");
    EXPECT_EQ(statement.telDetails.At(1).Duration, u"1:00");
    EXPECT_EQ(statement.telDetails.At(1).CallKind, u"\uFFFD");
}

} // namespace
