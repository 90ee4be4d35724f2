// The viewer's behaviours, stated once and run against each front end through
// its ViewerDriver: the Qt windows offscreen, and the Windows ones in process
// under Wine with each system code page.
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
    if (driver_->HasAnalysisWindow()) {
        EXPECT_FALSE(driver_->Enabled("mnuAnalysis"));
    }
}

TEST_F(ViewerBehaviourTest, AGoodFileFillsTheBoxesAndEnablesTheButtonsOfTablesWithRows)
{
    driver_->Open(File("good.csv", kStatement));
    EXPECT_EQ(Boxes(), kStatementBoxes);
    EXPECT_EQ(Buttons(), std::make_pair(true, true));
    if (driver_->HasAnalysisWindow()) {
        EXPECT_TRUE(driver_->Enabled("mnuAnalysis"));
    }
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
    if (driver_->HasAnalysisWindow())
        driver_->Click("mnuAnalysis");
    ASSERT_TRUE(driver_->IsOpen("frmTel"));
    ASSERT_TRUE(driver_->IsOpen("frmDup"));
    EXPECT_EQ(driver_->IsOpen("frmAnalysis"), driver_->HasAnalysisWindow());

    driver_->Open(File("calls.csv", kCalls));
    EXPECT_FALSE(driver_->IsOpen("frmTel"));
    EXPECT_FALSE(driver_->IsOpen("frmDup"));
    EXPECT_FALSE(driver_->IsOpen("frmAnalysis"));

    driver_->Click("cmdDetailsTel");
    ASSERT_TRUE(driver_->IsOpen("frmTel"));
    EXPECT_EQ(driver_->Column("frmTel", 6), std::vector<std::string>{"80"});
}

TEST_F(ViewerBehaviourTest, ADetailButtonOnlyBringsAnOpenListForwardWithItsOrder)
{
    driver_->Open(File("good.csv", kStatement));
    driver_->Click("cmdDetailsTel");
    driver_->ClickHeader("frmTel", 6);
    driver_->Click("cmdDetailsTel");
    EXPECT_EQ(driver_->Column("frmTel", 6), (std::vector<std::string>{"980", "1,500", "12,000"}));
}

TEST_F(ViewerBehaviourTest, ClosingTheMainWindowClosesTheLists)
{
    driver_->Open(File("good.csv", kStatement));
    driver_->Click("cmdDetailsTel");
    driver_->Click("cmdDetailsDup");
    driver_->Click("mnuExit");
    EXPECT_FALSE(driver_->IsOpen("frmTel"));
    EXPECT_FALSE(driver_->IsOpen("frmDup"));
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

} // namespace
