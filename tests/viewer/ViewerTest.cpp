#include "viewer/Viewer.h"
#include "viewer/MainWindowView.h"
#include "viewer/Usage.h"

#include "statement/Model.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Every request the viewer makes of its window, as one line of text each.
class RecordingView : public viewer::MainWindowView {
public:
    std::vector<std::string> calls;
    std::vector<viewer::Message> messages;
    std::u16string filterAsked;
    std::filesystem::path dialogAnswer; // empty: the user cancels
    statement::LoadResult analysisLoad;

    std::filesystem::path ShowOpenDialog(std::u16string_view filter) override
    {
        calls.push_back("ShowOpenDialog");
        filterAsked = filter;
        return dialogAnswer;
    }
    void SetBoxText(std::string_view box, std::u16string_view text) override
    {
        calls.push_back(std::string(box) + "=" + Utf8(text));
    }
    void SetEnabled(std::string_view control, bool enabled) override
    {
        calls.push_back(std::string(control) + (enabled ? " on" : " off"));
    }
    void ShowMessage(const viewer::Message& message) override
    {
        calls.push_back("ShowMessage");
        messages.push_back(message);
    }
    void ShowTelWindow() override { calls.push_back("ShowTelWindow"); }
    void ShowDupWindow() override { calls.push_back("ShowDupWindow"); }
    void CloseDetailWindows() override { calls.push_back("CloseDetailWindows"); }
    void ShowAnalysisWindow(const statement::LoadResult& lastLoad) override
    {
        calls.push_back("ShowAnalysisWindow");
        analysisLoad = lastLoad;
    }
    void CloseAnalysisWindow() override { calls.push_back("CloseAnalysisWindow"); }
    void ShowAboutBox() override { calls.push_back("ShowAboutBox"); }
    void CloseMainWindow() override { calls.push_back("CloseMainWindow"); }
};

class ViewerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One folder for each test, short enough that messages name it whole;
        // the tests of a run may run side by side.
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::size_t name = std::hash<std::string>()(std::string(test->test_suite_name()) + "." + test->name());
        folder_ = std::filesystem::temp_directory_path() / ("mrwk-viewer-" + std::to_string(name % 1000000007));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Writes statement lines, given in UTF-8, as the CP932 file a carrier writes.
    std::filesystem::path File(const std::filesystem::path& name, const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\r\n";
        const std::filesystem::path path = folder_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << Cp932(text);
        return path;
    }

    static std::string PathText(const std::filesystem::path& path)
    {
        const std::u8string text = path.u8string();
        return std::string(text.begin(), text.end());
    }

    std::filesystem::path folder_;
    statement::Statement statement_;
    RecordingView view_;
    viewer::Viewer viewer_{statement_, view_};
};

const std::vector<std::string> kFullStatement{
    "01,ご利用明細,03-1111-2222,住宅用,2003/04/01～2003/04/30",
    "02,ご請求金額,13040",
    "10,電話サービス,1234,6:09:01,11820",
    "20,ダイヤルアップ接続サービス,2,1:00:00,1220",
    "12,03-1111-2222,2003/04/01,08:48:02,042-033-2782,府中,5:58,120,県内",
    "22,user01,2003/04/03,21:00:00,,,30:00,610",
};

const std::vector<std::string> kFullBoxes{
    "03-1111-2222", "2003/04/01", "2003/04/30", "13,040", "1,234", "6:09:01", "11,820", "2", "1:00:00", "1,220"};

// What every load asks, in this order: the windows of the old statement
// close, then the ten boxes and the commands follow the new one.
std::vector<std::string> LoadCalls(const std::vector<std::string>& boxes, bool tel, bool dup)
{
    const char* names[] = {"txtTelNum", "txtDateStart", "txtDateEnd", "txtTotal", "txtCountTel", "txtTimeTel",
        "txtSubtotalTel", "txtCountDup", "txtTimeDup", "txtSubtotalDup"};
    std::vector<std::string> calls{"CloseDetailWindows", "CloseAnalysisWindow"};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        calls.push_back(std::string(names[i]) + "=" + boxes[i]);
    calls.push_back(tel ? "cmdDetailsTel on" : "cmdDetailsTel off");
    calls.push_back(dup ? "cmdDetailsDup on" : "cmdDetailsDup off");
    calls.push_back("mnuAnalysis on");
    return calls;
}

std::vector<std::string> Then(std::vector<std::string> calls, const std::vector<std::string>& more)
{
    calls.insert(calls.end(), more.begin(), more.end());
    return calls;
}

TEST_F(ViewerTest, FileOpenAsksForAStatementWithCsvFilesFirstAndReadsTheChoice)
{
    view_.dialogAnswer = File("full.csv", kFullStatement);
    viewer_.mnuOpenClick();
    using namespace std::string_literals;
    EXPECT_EQ(view_.filterAsked, u"CSV ファイル (*.csv)\0*.csv\0すべてのファイル\0*.*\0"s);
    EXPECT_EQ(view_.calls, Then({"ShowOpenDialog"}, LoadCalls(kFullBoxes, true, true)));
    EXPECT_TRUE(view_.messages.empty());
    EXPECT_FALSE(viewer_.lastLoad());
}

TEST_F(ViewerTest, ACancelledDialogReadsNothingAndChangesNothing)
{
    viewer_.OpenStatement(File("full.csv", kFullStatement));
    view_.calls.clear();
    viewer_.mnuOpenClick();
    EXPECT_EQ(view_.calls, std::vector<std::string>{"ShowOpenDialog"});
    EXPECT_EQ(statement_.telDetails.Count(), 1);
}

TEST_F(ViewerTest, AFailingFileIsReportedOnceTheLoadIsOverWithWhatWasReadOnShow)
{
    const std::filesystem::path path = File("broken.csv",
        {"01,ご利用明細,03-5555-6666,住宅用,2003/06/01～2003/06/30",
            "12,03-5555-6666,2003/06/01,08:48:02,042-033-2782,府中,5:58,120,県内",
            "12,03-5555-6666,2003/13/45,08:48:02,042-033-2782,府中,5:58,120,県内"});
    viewer_.OpenStatement(path);

    EXPECT_EQ(view_.calls,
        Then(LoadCalls({"03-5555-6666", "2003/06/01", "2003/06/30", "", "", "", "", "", "", ""}, true, false),
            {"ShowMessage"}));
    ASSERT_EQ(view_.messages.size(), 1U);
    const viewer::Message& message = view_.messages.front();
    EXPECT_EQ(message.kind, viewer::MessageKind::Warning);
    EXPECT_EQ(Utf8(message.title), "Marrowick");
    EXPECT_EQ(Utf8(message.text),
        "ファイル「" + PathText(path)
            + "」の 3 行目で読み込みを中止しました。\n"
              "通話開始日時には日付と時刻（例: 2003/04/01 9:05:03）が必要ですが、"
              "日付は「2003/13/45」、時刻は「08:48:02」と書かれています。\n"
              "それより前に読み込んだ内容はそのまま表示しています。");
    ASSERT_TRUE(viewer_.lastLoad());
    EXPECT_EQ(viewer_.lastLoad()->line, 3);
}

TEST_F(ViewerTest, AFileThatCannotBeOpenedKeepsTheSummaryAndSaysSo)
{
    viewer_.OpenStatement(File("full.csv", kFullStatement));
    view_.calls.clear();
    const std::filesystem::path gone = folder_ / "gone.csv";
    viewer_.OpenStatement(gone);
    // The boxes show what they showed: an unread file sets no value.
    EXPECT_EQ(view_.calls, Then(LoadCalls(kFullBoxes, false, false), {"ShowMessage"}));
    ASSERT_EQ(view_.messages.size(), 1U);
    EXPECT_EQ(view_.messages.front().kind, viewer::MessageKind::Warning);
    EXPECT_EQ(Utf8(view_.messages.front().text).rfind("ファイル「" + PathText(gone) + "」を開けませんでした。", 0), 0U)
        << Utf8(view_.messages.front().text);
}

TEST_F(ViewerTest, AFileWithNoStatementRecordIsSaidSoWithItsPathShortened)
{
    viewer_.OpenStatement(File("full.csv", kFullStatement));
    view_.calls.clear();
    const std::filesystem::path path = File(std::filesystem::path(std::string(120, 'f')) / "addresses.csv",
        {"氏名,住所,電話番号", "山田,東京,03-1234-5678"});
    viewer_.OpenStatement(path);

    EXPECT_EQ(view_.calls, Then(LoadCalls(kFullBoxes, false, false), {"ShowMessage"}));
    ASSERT_EQ(view_.messages.size(), 1U);
    const viewer::Message& message = view_.messages.front();
    EXPECT_EQ(message.kind, viewer::MessageKind::Information);
    EXPECT_EQ(Utf8(message.title), "Marrowick");
    const std::string folders = PathText(path.parent_path()) + PathText(std::filesystem::path("/").make_preferred());
    EXPECT_EQ(Utf8(message.text),
        "ファイル「" + folders.substr(0, 30) + "…" + folders.substr(folders.size() - 30)
            + "addresses.csv」には明細のレコードが一つもありませんでした。\n"
              "利用明細のファイルかどうか確かめてください。");
    EXPECT_FALSE(viewer_.lastLoad());
}

// A load that read bytes as U+FFFD says so after it, how many and where; a
// load that stopped says it in the same box, after why it stopped.
TEST_F(ViewerTest, BytesReadAsReplacementCharactersAreSaidAfterTheLoad)
{
    const auto write = [this](const char* name, const std::string& bytes) {
        const std::filesystem::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    };
    // A UTF-8 mark put before code page 932 text: あい is no UTF-8.
    const std::filesystem::path marked = write("marked.csv",
        "\xEF\xBB\xBF"
        "02,x,1\r\n02,\x82\xA0\x82\xA2,15\r\n");
    viewer_.OpenStatement(marked);
    ASSERT_EQ(view_.messages.size(), 1U);
    EXPECT_EQ(view_.calls.back(), "ShowMessage"); // once the boxes show the load
    EXPECT_EQ(view_.messages[0].kind, viewer::MessageKind::Information);
    EXPECT_EQ(Utf8(view_.messages[0].text),
        "ファイル「" + PathText(marked)
            + "」には文字として読めないバイトが 4 か所あり、「\xEF\xBF\xBD」に置き換えて読み込みました。\n"
              "最初の箇所は 2 行目です: 「02,\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD,15」");

    view_.messages.clear();
    viewer_.OpenStatement(write("stops.csv", "02,\xFF,1\r\n12,a"));
    ASSERT_EQ(view_.messages.size(), 1U);
    EXPECT_EQ(view_.messages[0].kind, viewer::MessageKind::Warning);
    const std::string text = Utf8(view_.messages[0].text);
    EXPECT_NE(text.find("で読み込みを中止しました。"), std::string::npos) << text;
    EXPECT_NE(text.find("\n\nファイル「"), std::string::npos) << text;
    EXPECT_NE(text.find("バイトが 1 か所あり"), std::string::npos) << text;

    view_.messages.clear();
    viewer_.OpenStatement(File("full.csv", kFullStatement));
    EXPECT_TRUE(view_.messages.empty());
}

TEST_F(ViewerTest, AStatementWhoseRecordsHoldNothingIsStillAStatement)
{
    viewer_.OpenStatement(File("no-calls.csv", {"10,電話サービス,0,0:00:00,0"}));
    EXPECT_TRUE(view_.messages.empty());
    EXPECT_EQ(view_.calls, LoadCalls({"", "", "", "", "0", "0:00:00", "0", "", "", ""}, false, false));
}

struct ClickCase {
    const char* name;
    std::function<void(viewer::Viewer&)> click;
    std::vector<std::string> calls;
};

void PrintTo(const ClickCase& c, std::ostream* out)
{
    *out << c.name;
}

class ViewerClickTest : public ViewerTest, public ::testing::WithParamInterface<ClickCase> { };

TEST_P(ViewerClickTest, EachCommandAsksTheWindowForWhatFollowsFromIt)
{
    GetParam().click(viewer_);
    EXPECT_EQ(view_.calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(Commands, ViewerClickTest,
    ::testing::Values(ClickCase{"DetailsTel", &viewer::Viewer::cmdDetailsTelClick, {"ShowTelWindow"}},
        ClickCase{"DetailsDup", &viewer::Viewer::cmdDetailsDupClick, {"ShowDupWindow"}},
        ClickCase{"Analysis", &viewer::Viewer::mnuAnalysisClick, {"ShowAnalysisWindow"}},
        ClickCase{"About", &viewer::Viewer::mnuAboutClick, {"ShowAboutBox"}},
        ClickCase{"Exit", &viewer::Viewer::mnuExitClick, {"CloseMainWindow"}},
        ClickCase{"Closing", &viewer::Viewer::frmMainClosing, {"CloseDetailWindows", "CloseAnalysisWindow"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewerTest, TheTotalsWindowIsToldHowTheLastLoadEnded)
{
    viewer_.OpenStatement(folder_ / "gone.csv");
    viewer_.mnuAnalysisClick();
    ASSERT_TRUE(view_.analysisLoad);
    EXPECT_EQ(view_.analysisLoad->line, 0);

    viewer_.OpenStatement(File("full.csv", kFullStatement));
    viewer_.mnuAnalysisClick();
    EXPECT_FALSE(view_.analysisLoad);
}

TEST_F(ViewerTest, ADropOpensItsFirstFileAndNothingElse)
{
    const std::filesystem::path file = File("dropped.csv", kFullStatement);
    const std::filesystem::path second = File("second.csv", kFullStatement);
    const std::vector<std::pair<const char*, std::vector<std::filesystem::path>>> refused{
        {"nothing", {}},
        {"a folder", {folder_}},
        {"a missing file", {folder_ / "gone.csv"}},
    };
    for (const auto& [what, dropped] : refused)
        EXPECT_EQ(viewer::Viewer::DroppedStatement(dropped), std::nullopt) << what;
    const std::vector<std::pair<const char*, std::vector<std::filesystem::path>>> opened{
        {"one file", {file}},
        {"two files", {file, second}},
        {"a folder, then a file", {folder_, file}},
    };
    for (const auto& [what, dropped] : opened)
        EXPECT_EQ(viewer::Viewer::DroppedStatement(dropped), file) << what;
}

TEST_F(ViewerTest, ADropOfSeveralFilesSaysThatOnlyTheFirstIsShown)
{
    const std::vector<std::filesystem::path> two{File("first.csv", kFullStatement), File("second.csv", {})};
    viewer_.OpenDroppedStatement(two);
    ASSERT_EQ(view_.messages.size(), 1u);
    EXPECT_EQ(view_.messages[0].kind, viewer::MessageKind::Information);
    EXPECT_EQ(
        Utf8(view_.messages[0].text), "一度に表示できる明細は一つだけです。最初のファイル「first.csv」を開きます。");
    EXPECT_EQ(view_.calls.front(), "ShowMessage") << "said before the load";
    EXPECT_NE(std::find(view_.calls.begin(), view_.calls.end(), "txtTelNum=03-1111-2222"), view_.calls.end())
        << "the first file is read";

    view_ = RecordingView();
    viewer_.OpenDroppedStatement(std::vector<std::filesystem::path>{two[0]});
    EXPECT_TRUE(view_.messages.empty()) << "one file needs no word";
}

TEST(UsageTest, SaysHowToNameAFileAndWhatEachOptionDoes)
{
    const std::string usage = "使い方: marrowick [--] [FILE]\n"
                              "電話の利用明細を表示します。利用明細のファイル FILE を指定すると、"
                              "起動してすぐ「開く」と同じように読み込みます。\n"
                              "  --help     この説明を表示します\n"
                              "  --version  バージョンを表示します\n"
                              "  --         以後の引数をファイル名として扱います (\"-\" で始まる名前のため)\n";
    EXPECT_EQ(viewer::UsageText(false), usage);
    EXPECT_EQ(viewer::UsageText(true), usage + "Qt のオプション (-platform など) も使えます。\n");
}

} // namespace
