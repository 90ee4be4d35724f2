// The viewer's behaviours, stated once and run against each front end through
// its ViewerDriver: the Qt windows offscreen, and the Windows ones in process
// under Wine with each system code page.
#include "tests/support/StatementLines.h"
#include "tests/support/Text.h"
#include "tests/support/ViewerDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using viewertest::ShownMessage;

const std::vector<std::string> kBoxes{"txtTelNum", "txtDateStart", "txtDateEnd", "txtTotal", "txtCountTel",
    "txtTimeTel", "txtSubtotalTel", "txtCountDup", "txtTimeDup", "txtSubtotalDup"};

// Three calls and two connections, in file order, one of each column kind
// out of order.
const std::vector<std::string> kStatement{
    "01,ご利用明細,03-1111-2222,住宅用,2003/04/01～2003/04/30",
    "02,ご請求金額,13040",
    "10,電話サービス,3,0:16:58,13590",
    "20,ダイヤルアップ接続サービス,2,1:15:00,1220",
    "12,03-1111-2222,2003/04/30,23:59:59,06-6123-4567,大阪,10:00,1500,県外",
    "12,03-1111-2222,2003/04/01,08:48:02,042-033-2782,府中,5:58,980,県内",
    "12,03-1111-2222,2003/04/15,12:00:00,03-3333-4444,東京,1:00,12000,区内",
    "22,user01,2003/04/03,21:00:00,,,30:00,610",
    "22,user02,2003/04/02,09:00:00,,,45:00,610",
};

const std::vector<std::string> kStatementBoxes{
    "03-1111-2222", "2003/04/01", "2003/04/30", "13,040", "3", "0:16:58", "13,590", "2", "1:15:00", "1,220"};

// Only calls, in another period.
const std::vector<std::string> kCalls{
    "01,ご利用明細,03-5555-6666,住宅用,2003/05/01～2003/05/31",
    "12,03-5555-6666,2003/05/02,10:00:00,042-033-2782,府中,2:00,80,県内",
};

class ViewerBehaviourTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::size_t name = std::hash<std::string>()(std::string(test->test_suite_name()) + "." + test->name());
        folder_ = std::filesystem::temp_directory_path() / ("mrwk-behaviour-" + std::to_string(name % 1000000007));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        driver_ = viewertest::MakeViewerDriver();
    }
    void TearDown() override
    {
        driver_.reset();
        std::filesystem::remove_all(folder_);
    }

    // Writes statement lines, given in UTF-8, as the CP932 file a carrier writes.
    std::filesystem::path File(const std::string& name, const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\r\n";
        const std::filesystem::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << Cp932(text);
        return path;
    }

    static std::string PathText(const std::filesystem::path& path)
    {
        const std::u8string text = path.u8string();
        return std::string(text.begin(), text.end());
    }

    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> texts;
        for (const std::string& box : kBoxes)
            texts.push_back(driver_->Text(box));
        return texts;
    }

    std::pair<bool, bool> Buttons() const
    {
        return {driver_->Enabled("cmdDetailsTel"), driver_->Enabled("cmdDetailsDup")};
    }

    std::filesystem::path folder_;
    std::unique_ptr<viewertest::ViewerDriver> driver_;
};

// ---- Opening ----

TEST_F(ViewerBehaviourTest, StartsWithEmptyBoxesAndOnlyTheCommandsThatNeedNoStatement)
{
    EXPECT_EQ(Boxes(), std::vector<std::string>(10));
    EXPECT_EQ(Buttons(), std::make_pair(false, false));
    EXPECT_TRUE(driver_->Enabled("mnuOpen"));
    EXPECT_TRUE(driver_->Enabled("mnuExit"));
    EXPECT_TRUE(driver_->Enabled("mnuAbout"));
    EXPECT_FALSE(driver_->Enabled("mnuShowHelp"));
    EXPECT_FALSE(driver_->Enabled("mnuAnalysis"));
}

TEST_F(ViewerBehaviourTest, AGoodFileFillsTheBoxesAndEnablesTheButtonsOfTablesWithRows)
{
    driver_->Open(File("good.csv", kStatement));
    EXPECT_EQ(Boxes(), kStatementBoxes);
    EXPECT_EQ(Buttons(), std::make_pair(true, true));
    EXPECT_TRUE(driver_->Enabled("mnuAnalysis"));
    EXPECT_TRUE(driver_->Messages().empty());

    driver_->Open(File("calls.csv", kCalls));
    EXPECT_EQ(Buttons(), std::make_pair(true, false));
    // What the second file does not set keeps what the first showed.
    EXPECT_EQ(driver_->Text("txtTelNum"), "03-5555-6666");
    EXPECT_EQ(driver_->Text("txtTotal"), "13,040");
}

TEST_F(ViewerBehaviourTest, ACancelledDialogChangesNothing)
{
    driver_->Open(File("good.csv", kStatement));
    driver_->Open(std::nullopt);
    EXPECT_EQ(driver_->DialogsShown(), 2);
    EXPECT_EQ(Boxes(), kStatementBoxes);
    EXPECT_EQ(Buttons(), std::make_pair(true, true));
    EXPECT_TRUE(driver_->Messages().empty());
}

TEST_F(ViewerBehaviourTest, AFailingFileKeepsWhatWasReadAndSaysWhereItStopped)
{
    driver_->Open(File("good.csv", kStatement));
    const std::filesystem::path path = File("broken.csv",
        {"01,ご利用明細,03-5555-6666,住宅用,2003/06/01～2003/06/30",
            "12,03-5555-6666,2003/06/01,08:48:02,042-033-2782,府中,5:58,120,県内",
            "12,03-5555-6666,2003/13/45,08:48:02,042-033-2782,府中,5:58,120,県内"});
    driver_->Open(path);

    const std::vector<ShownMessage> messages = driver_->Messages();
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_FALSE(messages[0].information);
    EXPECT_EQ(messages[0].title, "Marrowick");
    EXPECT_EQ(messages[0].text,
        "ファイル「" + PathText(path)
            + "」の 3 行目で読み込みを中止しました。\n"
              "通話開始日時には日付と時刻（例: 2003/04/01 9:05:03）が必要ですが、"
              "日付は「2003/13/45」、時刻は「08:48:02」と書かれています。\n"
              "それより前に読み込んだ内容はそのまま表示しています。");
    EXPECT_EQ(Boxes(),
        (std::vector<std::string>{
            "03-5555-6666", "2003/06/01", "2003/06/30", "13,040", "3", "0:16:58", "13,590", "2", "1:15:00", "1,220"}));
    EXPECT_EQ(Buttons(), std::make_pair(true, false)); // the call read before the fault
}

TEST_F(ViewerBehaviourTest, AMissingFileIsReportedByNameAndChangesNoValue)
{
    driver_->Open(File("good.csv", kStatement));
    const std::filesystem::path gone = folder_ / "gone.csv";
    driver_->Open(gone);
    const std::vector<ShownMessage> messages = driver_->Messages();
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_FALSE(messages[0].information);
    EXPECT_EQ(messages[0].text.rfind("ファイル「" + PathText(gone) + "」を開けませんでした。\n", 0), 0U)
        << messages[0].text;
    EXPECT_EQ(Boxes(), kStatementBoxes);
    EXPECT_EQ(Buttons(), std::make_pair(false, false)); // every load empties the tables
}

TEST_F(ViewerBehaviourTest, AFileWithNoStatementRecordIsSaidSoAndKeepsTheSummary)
{
    driver_->Open(File("good.csv", kStatement));
    const std::filesystem::path path = File("addresses.csv", {"氏名,住所,電話番号", "山田,東京,03-1234-5678"});
    driver_->Open(path);
    const std::vector<ShownMessage> messages = driver_->Messages();
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_TRUE(messages[0].information);
    EXPECT_EQ(messages[0].title, "Marrowick");
    EXPECT_EQ(messages[0].text,
        "ファイル「" + PathText(path)
            + "」には明細のレコードが一つもありませんでした。\n"
              "利用明細のファイルかどうか確かめてください。");
    EXPECT_EQ(Boxes(), kStatementBoxes);
    EXPECT_EQ(Buttons(), std::make_pair(false, false));
}

TEST_F(ViewerBehaviourTest, ALoadClosesTheListsAndTheTotalsWindowAndTheNextOpeningShowsTheNewFile)
{
    driver_->Open(File("good.csv", kStatement));
    driver_->Click("cmdDetailsTel");
    driver_->Click("cmdDetailsDup");
    driver_->Click("mnuAnalysis");
    ASSERT_TRUE(driver_->IsOpen("frmTel"));
    ASSERT_TRUE(driver_->IsOpen("frmDup"));
    ASSERT_TRUE(driver_->IsOpen("frmAnalysis"));

    driver_->Open(File("calls.csv", kCalls));
    EXPECT_FALSE(driver_->IsOpen("frmTel"));
    EXPECT_FALSE(driver_->IsOpen("frmDup"));
    EXPECT_FALSE(driver_->IsOpen("frmAnalysis"));

    driver_->Click("cmdDetailsTel");
    ASSERT_TRUE(driver_->IsOpen("frmTel"));
    EXPECT_EQ(driver_->Column("frmTel", 6), std::vector<std::string>{"80"});
    driver_->Click("mnuAnalysis");
    ASSERT_TRUE(driver_->IsOpen("frmAnalysis"));
    EXPECT_EQ(driver_->Column("lvwTelByArea", 1), std::vector<std::string>{"府中"});
}

TEST_F(ViewerBehaviourTest, ADetailButtonOnlyBringsAnOpenListForwardWithItsOrder)
{
    driver_->Open(File("good.csv", kStatement));
    driver_->Click("cmdDetailsTel");
    driver_->ClickHeader("frmTel", 6);
    driver_->Click("cmdDetailsTel");
    EXPECT_EQ(driver_->Column("frmTel", 6), (std::vector<std::string>{"980", "1,500", "12,000"}));
}

TEST_F(ViewerBehaviourTest, ClosingTheMainWindowClosesTheListsAndTheTotalsWindow)
{
    driver_->Open(File("good.csv", kStatement));
    driver_->Click("cmdDetailsTel");
    driver_->Click("cmdDetailsDup");
    driver_->Click("mnuAnalysis");
    ASSERT_TRUE(driver_->IsOpen("frmAnalysis"));
    driver_->Click("mnuExit");
    EXPECT_FALSE(driver_->IsOpen("frmTel"));
    EXPECT_FALSE(driver_->IsOpen("frmDup"));
    EXPECT_FALSE(driver_->IsOpen("frmAnalysis"));
}

// ---- Drops ----

TEST_F(ViewerBehaviourTest, ADroppedFileIsReadAsFileOpenReadsIt)
{
    driver_->Drop({File("dropped.csv", kStatement)});
    EXPECT_EQ(Boxes(), kStatementBoxes);
    EXPECT_EQ(Buttons(), std::make_pair(true, true));
    EXPECT_EQ(driver_->DialogsShown(), 0);
    EXPECT_TRUE(driver_->Messages().empty());
}

TEST_F(ViewerBehaviourTest, OfSeveralDroppedFilesTheFirstIsReadWithAWord)
{
    const std::filesystem::path first = File("first.csv", kCalls);
    driver_->Drop({first, File("second.csv", kStatement)});
    const std::vector<ShownMessage> messages = driver_->Messages();
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_TRUE(messages[0].information);
    EXPECT_EQ(messages[0].text, "一度に表示できる明細は一つだけです。最初のファイル「first.csv」を開きます。");
    EXPECT_EQ(driver_->Text("txtTelNum"), "03-5555-6666");
}

TEST_F(ViewerBehaviourTest, ADropOfAFolderOrOfAMissingFileIsRefused)
{
    driver_->Drop({folder_});
    driver_->Drop({folder_ / "gone.csv"});
    // Not read at all: a load of either would have said it could not open it.
    EXPECT_TRUE(driver_->Messages().empty());
    EXPECT_EQ(Boxes(), std::vector<std::string>(10));
}

// ---- The lists: their rows, the sort and copying ----

TEST_F(ViewerBehaviourTest, TheListsShowTheTablesInFileOrderFormatted)
{
    driver_->Open(File("good.csv", kStatement));
    driver_->Click("cmdDetailsTel");
    driver_->Click("cmdDetailsDup");
    EXPECT_EQ(driver_->Column("frmTel", 2),
        (std::vector<std::string>{"2003/04/30 23:59:59", "2003/04/01 8:48:02", "2003/04/15 12:00:00"}));
    EXPECT_EQ(driver_->Column("frmTel", 6), (std::vector<std::string>{"1,500", "980", "12,000"}));
    EXPECT_EQ(driver_->Column("frmTel", 7), (std::vector<std::string>{"県外", "県内", "区内"}));
    EXPECT_EQ(driver_->Column("frmDup", 1), (std::vector<std::string>{"user01", "user02"}));
    EXPECT_EQ(driver_->Column("frmDup", 4), (std::vector<std::string>{"610", "610"}));
}

struct SortCase {
    const char* name;
    const char* window;
    std::vector<int> clicks; // 1-based columns, in order
    int column; // read after the last click
    std::vector<std::string> expected;
};

class ViewerSortTest : public ViewerBehaviourTest, public ::testing::WithParamInterface<SortCase> { };

TEST_P(ViewerSortTest, AHeaderClickSortsByTheColumnsKindAndASecondClickReverses)
{
    const SortCase& c = GetParam();
    driver_->Open(File("good.csv", kStatement));
    driver_->Click(std::string(c.window) == "frmTel" ? "cmdDetailsTel" : "cmdDetailsDup");
    for (const int column : c.clicks)
        driver_->ClickHeader(c.window, column);
    EXPECT_EQ(driver_->Column(c.window, c.column), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Columns, ViewerSortTest,
    ::testing::Values(SortCase{"NumberAscending", "frmTel", {6}, 6, {"980", "1,500", "12,000"}},
        SortCase{"NumberDescending", "frmTel", {6, 6}, 6, {"12,000", "1,500", "980"}},
        SortCase{"NumberThirdClickAscending", "frmTel", {6, 6, 6}, 6, {"980", "1,500", "12,000"}},
        SortCase{"DateTimeAcrossTheMonth", "frmTel", {2}, 2,
            {"2003/04/01 8:48:02", "2003/04/15 12:00:00", "2003/04/30 23:59:59"}},
        SortCase{"DurationAsMinutes", "frmTel", {5}, 5, {"1:00", "5:58", "10:00"}},
        SortCase{"TextInCodeUnitOrder", "frmTel", {4}, 4, {"大阪", "府中", "東京"}},
        SortCase{
            "AnotherColumnStartsAscending", "frmTel", {3, 5, 3}, 3, {"03-3333-4444", "042-033-2782", "06-6123-4567"}},
        SortCase{"DialUpDateTime", "frmDup", {2}, 1, {"user02", "user01"}},
        SortCase{"DialUpDurationDescending", "frmDup", {3, 3}, 1, {"user02", "user01"}},
        // Equal charges keep the order the date sort gave them, either way.
        SortCase{"TiesKeepThePreviousOrder", "frmDup", {2, 4}, 1, {"user02", "user01"}},
        SortCase{"TiesKeepThePreviousOrderDescending", "frmDup", {2, 4, 4}, 1, {"user02", "user01"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewerBehaviourTest, AReopenedListShowsFileOrderAndSortsAfresh)
{
    driver_->Open(File("good.csv", kStatement));
    driver_->Click("cmdDetailsTel");
    driver_->ClickHeader("frmTel", 6);
    driver_->Open(File("good.csv", kStatement)); // closes the list
    driver_->Click("cmdDetailsTel");
    EXPECT_EQ(driver_->Column("frmTel", 6), (std::vector<std::string>{"1,500", "980", "12,000"}));
    driver_->ClickHeader("frmTel", 6);
    EXPECT_EQ(driver_->Column("frmTel", 6), (std::vector<std::string>{"980", "1,500", "12,000"}));
}

TEST_F(ViewerBehaviourTest, CopyGivesTheHeadersAndTheSelectedRowsTabSeparated)
{
    driver_->Open(File("good.csv", kStatement));
    driver_->Click("cmdDetailsDup");
    const std::string end = driver_->LineEnd();
    EXPECT_EQ(driver_->Copy("frmDup", {1, 0}),
        "ダイヤルアップ接続 ID\t接続開始日時\t接続時間\t接続料金" + end + "user01\t2003/04/03 21:00:00\t30:00\t610"
            + end + "user02\t2003/04/02 9:00:00\t45:00\t610" + end);
}

// ---- The totals window ----

// Three calls and a connection in a period of four days, under a summary
// that adds up.
const std::vector<std::string> kAddsUp{
    "01,ご利用明細,03-1111-2222,住宅用,2003/04/01～2003/04/04",
    "02,ご請求金額,820",
    "10,電話サービス,3,0:10:00,210",
    "12,03-1111-2222,2003/04/01,08:48:02,06-0318-2290,大阪,5:00,120,県外",
    "12,03-1111-2222,2003/04/01,09:00:00,03-0263-1150,東京,2:00,10,市内",
    "12,03-1111-2222,2003/04/04,10:00:00,090-0071-4415,携帯電話,3:00,80,携帯",
    "20,ダイヤルアップ接続サービス,1,0:30:00,610",
    "22,user01,2003/04/03,21:00:00,,,30:00,610",
};

// The same rows; the summary's call charge is 10 yen short of the rows', and
// its total leaves out other charges.
const std::vector<std::string>& kMismatch = kStatementThatDoesNotAddUp;

using Rows = std::vector<std::vector<std::string>>;

const Rows kAddsUpRows{
    {"電話 回数", "3", "3", "0", "一致"},
    {"電話 時間", "0:10:00", "0:10:00", "0", "一致"},
    {"電話 料金", "210", "210", "0", "一致"},
    {"ダイヤルアップ 回数", "1", "1", "0", "一致"},
    {"ダイヤルアップ 時間", "0:30:00", "0:30:00", "0", "一致"},
    {"ダイヤルアップ 料金", "610", "610", "0", "一致"},
    {"総通話料金", "820", "820", "0", "一致"},
};

struct CheckCase {
    const char* name;
    std::vector<std::string> lines;
    Rows rows;
    std::vector<std::string> marks;
    std::string sentence; // with {path} for the file's path
};

class TotalsCheckTest : public ViewerBehaviourTest, public ::testing::WithParamInterface<CheckCase> { };

TEST_P(TotalsCheckTest, EachCheckRowShowsItsValuesAndMarkAndTheSentenceSaysWhatDiffers)
{
    const CheckCase& c = GetParam();
    const std::filesystem::path path = File("statement.csv", c.lines);
    driver_->Open(path);
    driver_->Click("mnuAnalysis");
    ASSERT_TRUE(driver_->IsOpen("frmAnalysis"));
    EXPECT_EQ(driver_->CheckRows(), c.rows);
    EXPECT_EQ(driver_->CheckMarks(), c.marks);
    std::string sentence = c.sentence;
    if (const std::size_t at = sentence.find("{path}"); at != std::string::npos)
        sentence.replace(at, 6, PathText(path));
    EXPECT_EQ(driver_->AnalysisText("lblCompleteness"), sentence);
}

const std::vector<std::string> kAllMatch(7, "Match");

INSTANTIATE_TEST_SUITE_P(Statements, TotalsCheckTest,
    ::testing::Values(CheckCase{"AddsUp", kAddsUp, kAddsUpRows, kAllMatch,
                          "明細書の回数・時間・料金は、すべて明細の合計と一致しています。"},
        CheckCase{"Mismatch", kMismatch,
            {{"電話 回数", "3", "3", "0", "一致"}, {"電話 時間", "0:10:00", "0:10:00", "0", "一致"},
                {"電話 料金", "200", "210", "-10", "不一致"}, {"ダイヤルアップ 回数", "1", "1", "0", "一致"},
                {"ダイヤルアップ 時間", "0:30:00", "0:30:00", "0", "一致"},
                {"ダイヤルアップ 料金", "610", "610", "0", "一致"}, {"総通話料金", "1,000", "820", "+180", "不一致"}},
            {"Match", "Match", "Mismatch", "Match", "Match", "Match", "Mismatch"},
            "明細書の値と明細の合計が合わない項目が 2 つあります。\n"
            "電話 料金: 明細書の額が明細の合計より 10 円少ない。\n"
            "総通話料金: 明細書の額が明細の合計より 180 円多い。(明細にない料金が請求されていることもあります。)"},
        // A summary time written as minutes cannot be read as hours:mm:ss.
        CheckCase{"UnreadableSummaryTime",
            {"01,ご利用明細,03-1111-2222,住宅用,2003/04/01～2003/04/04", "02,ご請求金額,820",
                "10,電話サービス,3,10:00,210", "12,03-1111-2222,2003/04/01,08:48:02,06-0318-2290,大阪,5:00,120,県外",
                "12,03-1111-2222,2003/04/01,09:00:00,03-0263-1150,東京,2:00,10,市内",
                "12,03-1111-2222,2003/04/04,10:00:00,090-0071-4415,携帯電話,3:00,80,携帯",
                "20,ダイヤルアップ接続サービス,1,0:30:00,610", "22,user01,2003/04/03,21:00:00,,,30:00,610"},
            {{"電話 回数", "3", "3", "0", "一致"}, {"電話 時間", "10:00", "0:10:00", "", "確認できません"},
                {"電話 料金", "210", "210", "0", "一致"}, {"ダイヤルアップ 回数", "1", "1", "0", "一致"},
                {"ダイヤルアップ 時間", "0:30:00", "0:30:00", "0", "一致"},
                {"ダイヤルアップ 料金", "610", "610", "0", "一致"}, {"総通話料金", "820", "820", "0", "一致"}},
            {"Match", "Unchecked", "Match", "Match", "Match", "Match", "Match"},
            "確認できた項目は、すべて明細の合計と一致しています。\n"
            "電話 時間: 明細書の時間「10:00」が「時:分:秒」として読めません。"},
        // A load that stopped part way checks nothing and says why.
        CheckCase{"PartialLoad",
            {"12,03-1111-2222,2003/04/01,08:48:02,06-0318-2290,大阪,5:00,120,県外",
                "12,03-1111-2222,2003/04/01,25:00:00,03-0263-1150,東京,2:00,10,市内"},
            {{"電話 回数", "(記載なし)", "1", "", "確認できません"},
                {"電話 時間", "(記載なし)", "0:05:00", "", "確認できません"},
                {"電話 料金", "(記載なし)", "120", "", "確認できません"},
                {"ダイヤルアップ 回数", "(記載なし)", "0", "", "確認できません"},
                {"ダイヤルアップ 時間", "(記載なし)", "0:00:00", "", "確認できません"},
                {"ダイヤルアップ 料金", "(記載なし)", "0", "", "確認できません"},
                {"総通話料金", "(記載なし)", "120", "", "確認できません"}},
            std::vector<std::string>(7, "Unchecked"),
            "ファイルを最後まで読めなかったため、明細の合計は確認できません。読み込めた分だけを集計しています。\n"
            "ファイル「{path}」の 2 行目で読み込みを中止しました。\n"
            "通話開始日時には日付と時刻（例: 2003/04/01 9:05:03）が必要ですが、"
            "日付は「2003/04/01」、時刻は「25:00:00」と書かれています。\n"
            "それより前に読み込んだ内容はそのまま表示しています。"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewerBehaviourTest, TheTotalsWindowHasATabForEachPageInOrder)
{
    driver_->Open(File("statement.csv", kAddsUp));
    driver_->Click("mnuAnalysis");
    ASSERT_TRUE(driver_->IsOpen("frmAnalysis"));
    EXPECT_EQ(driver_->AnalysisTabs(),
        (std::vector<std::string>{
            "日別の料金", "電話 日別", "電話 地域別", "電話 区分別", "電話 通話先別", "ダイヤルアップ 日別"}));
    EXPECT_EQ(driver_->Column("lvwTelByDay", 1), (std::vector<std::string>{"2003/04/01", "2003/04/04"}));
    EXPECT_EQ(driver_->Column("lvwDupByDay", 4), std::vector<std::string>{"610"});
}

struct BreakdownSortCase {
    const char* name;
    const char* list;
    std::vector<int> clicks; // 1-based columns, in order
    int column; // read after the last click
    std::vector<std::string> expected;
};

class TotalsSortTest : public ViewerBehaviourTest, public ::testing::WithParamInterface<BreakdownSortCase> { };

TEST_P(TotalsSortTest, AHeaderClickSortsABreakdownByTheColumnsKindAndASecondClickReverses)
{
    const BreakdownSortCase& c = GetParam();
    driver_->Open(File("statement.csv", kMismatch));
    driver_->Click("mnuAnalysis");
    ASSERT_TRUE(driver_->IsOpen("frmAnalysis"));
    for (const int column : c.clicks)
        driver_->ClickHeader(c.list, column);
    EXPECT_EQ(driver_->Column(c.list, c.column), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Columns, TotalsSortTest,
    ::testing::Values(BreakdownSortCase{"ByChargeAtFirst", "lvwTelByArea", {}, 1, {"大阪", "携帯電話", "東京"}},
        BreakdownSortCase{"TimeAsHoursMinutesSeconds", "lvwTelByArea", {3}, 3, {"0:02:00", "0:03:00", "0:05:00"}},
        BreakdownSortCase{"TimeDescending", "lvwTelByArea", {3, 3}, 3, {"0:05:00", "0:03:00", "0:02:00"}},
        BreakdownSortCase{"ChargeAsNumbers", "lvwTelByArea", {3, 4}, 4, {"10", "80", "120"}},
        BreakdownSortCase{"KeyAsText", "lvwTelByArea", {4, 1}, 1, {"大阪", "携帯電話", "東京"}},
        BreakdownSortCase{"KeyAsTextDescending", "lvwTelByArea", {1, 1}, 1, {"東京", "携帯電話", "大阪"}},
        // The check keeps its order: its headers do not sort.
        BreakdownSortCase{"TheCheckDoesNotSort", "lvwCheck", {1}, 1,
            {"電話 回数", "電話 時間", "電話 料金", "ダイヤルアップ 回数", "ダイヤルアップ 時間", "ダイヤルアップ 料金",
                "総通話料金"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewerBehaviourTest, CopyGivesTheChecksHeadersAndTheSelectedRows)
{
    driver_->Open(File("statement.csv", kMismatch));
    driver_->Click("mnuAnalysis");
    ASSERT_TRUE(driver_->IsOpen("frmAnalysis"));
    const std::string end = driver_->LineEnd();
    EXPECT_EQ(driver_->Copy("lvwCheck", {2, 6}),
        "項目\t明細書の値\t明細の合計\t差 (明細書 − 明細)\t判定" + end + "電話 料金\t200\t210\t-10\t不一致" + end
            + "総通話料金\t1,000\t820\t+180\t不一致" + end);
}

} // namespace
