#include "win32/mainwin/MainWindow.h"
#include "statement/Model.h"
#include "tests/win32/WindowTestSupport.h"
#include "win32/analysis/AnalysisWindow.h"
#include "win32/details/DupWindow.h"
#include "win32/details/TelWindow.h"
#include "win32/ids/ControlIds.h"
#include "win32/winapi/MessageBox.h"
#include "win32/winapi/OpenFileDialog.h"

#include <commdlg.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using win32test::WindowTextOf;

const std::vector<int> kSummaryBoxes{IDC_txtTelNum, IDC_txtDateStart, IDC_txtDateEnd, IDC_txtTotal, IDC_txtCountTel,
    IDC_txtTimeTel, IDC_txtSubtotalTel, IDC_txtCountDup, IDC_txtTimeDup, IDC_txtSubtotalDup};

struct MessageShown {
    HWND owner;
    std::string text;
    std::string caption;
    UINT type;
    std::string telNumShown; // what txtTelNum showed when the box came up
};

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        win32::winapi::SetOpenFileNameHandler([this](win32::winapi::OpenFileName& ofn) {
            dialogs_.push_back(ofn);
            if (!nextChoice_)
                return false;
            ofn.file = *nextChoice_;
            return true;
        });
        win32::winapi::SetMessageBoxHandler(
            [this](HWND owner, const std::wstring& text, const std::wstring& caption, UINT type) {
                messages_.push_back({owner, win32test::Utf8(text), win32test::Utf8(caption), type, box(IDC_txtTelNum)});
            });
        ASSERT_TRUE(window_.Create(SW_SHOWNORMAL));
    }

    void TearDown() override
    {
        if (window_.window())
            SendMessageW(window_.window(), WM_CLOSE, 0, 0);
        win32::winapi::SetOpenFileNameHandler({});
        win32::winapi::SetMessageBoxHandler({});
    }

    HWND control(int id) const { return GetDlgItem(window_.window(), id); }
    std::string box(int id) const { return WindowTextOf(control(id)); }

    std::vector<std::string> boxTexts() const
    {
        std::vector<std::string> texts;
        for (int id : kSummaryBoxes)
            texts.push_back(box(id));
        return texts;
    }

    std::pair<bool, bool> buttonsEnabled() const
    {
        return {
            IsWindowEnabled(control(IDC_cmdDetailsTel)) != FALSE, IsWindowEnabled(control(IDC_cmdDetailsDup)) != FALSE};
    }

    // File, Open with the user choosing path (or cancelling, for nothing).
    void openThroughDialog(std::optional<std::wstring> path)
    {
        nextChoice_ = std::move(path);
        SendMessageW(window_.window(), WM_COMMAND, MAKEWPARAM(IDC_mnuOpen, 0), 0);
        win32test::PumpMessages();
    }

    void click(int id)
    {
        SendMessageW(control(id), BM_CLICK, 0, 0);
        win32test::PumpMessages();
    }

    statement::Statement statement_;
    win32::mainwin::MainWindow window_{statement_, [] {}};
    std::optional<std::wstring> nextChoice_;
    std::vector<win32::winapi::OpenFileName> dialogs_;
    std::vector<MessageShown> messages_;
    win32test::TemporaryFolder folder_;
};

TEST_F(MainWindowTest, IsAFixedWindowCaptionedMarrowickWithAMinimizeButNoMaximizeBox)
{
    EXPECT_EQ(WindowTextOf(window_.window()), "Marrowick");
    const auto style = GetWindowLongPtrW(window_.window(), GWL_STYLE);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_TRUE(
        SendMessageW(window_.window(), WM_GETICON, ICON_BIG, 0) || GetClassLongPtrW(window_.window(), GCLP_HICON));
}

TEST_F(MainWindowTest, StartsWithEmptyBoxesDisabledButtonsAndTheFocusOnTheTelephoneNumber)
{
    EXPECT_EQ(boxTexts(), std::vector<std::string>(10));
    EXPECT_EQ(buttonsEnabled(), std::make_pair(false, false));
    EXPECT_EQ(GetNextDlgTabItem(window_.window(), nullptr, FALSE), control(IDC_txtTelNum));
}

TEST_F(MainWindowTest, TheFocusGoesFromTheButtonsThroughTheBoxesInReadingOrder)
{
    EnableWindow(control(IDC_cmdDetailsTel), TRUE);
    EnableWindow(control(IDC_cmdDetailsDup), TRUE);
    std::vector<int> order{GetDlgCtrlID(GetNextDlgTabItem(window_.window(), nullptr, FALSE))};
    for (int i = 0; i < 12; ++i)
        order.push_back(GetDlgCtrlID(GetNextDlgTabItem(window_.window(), control(order.back()), FALSE)));
    EXPECT_EQ(order,
        (std::vector<int>{IDC_cmdDetailsTel, IDC_cmdDetailsDup, IDC_txtTelNum, IDC_txtDateStart, IDC_txtDateEnd,
            IDC_txtTotal, IDC_txtCountTel, IDC_txtTimeTel, IDC_txtSubtotalTel, IDC_txtCountDup, IDC_txtTimeDup,
            IDC_txtSubtotalDup, IDC_cmdDetailsTel}));
}

TEST_F(MainWindowTest, TheSummaryBoxesAreReadOnly)
{
    for (int id : kSummaryBoxes)
        EXPECT_TRUE(GetWindowLongPtrW(control(id), GWL_STYLE) & ES_READONLY) << id;
}

TEST_F(MainWindowTest, TheMenusHaveTheirCaptionsShortcutsSeparatorsAndStates)
{
    HMENU bar = GetMenu(window_.window());
    ASSERT_TRUE(bar);
    const auto caption = [](HMENU menu, UINT position) {
        wchar_t text[128] = {};
        GetMenuStringW(menu, position, text, 127, MF_BYPOSITION);
        return win32test::Utf8(text);
    };
    ASSERT_EQ(GetMenuItemCount(bar), 3);
    EXPECT_EQ(caption(bar, 0), "ファイル(&F)");
    EXPECT_EQ(caption(bar, 1), "表示(&V)");
    EXPECT_EQ(caption(bar, 2), "ヘルプ(&H)");
    HMENU file = GetSubMenu(bar, 0);
    HMENU view = GetSubMenu(bar, 1);
    HMENU help = GetSubMenu(bar, 2);
    ASSERT_EQ(GetMenuItemCount(file), 3);
    EXPECT_EQ(caption(file, 0), "開く(&O)...\tCtrl+O");
    EXPECT_EQ(GetMenuItemID(file, 0), static_cast<UINT>(IDC_mnuOpen));
    EXPECT_TRUE(GetMenuState(file, 1, MF_BYPOSITION) & MF_SEPARATOR);
    EXPECT_EQ(caption(file, 2), "終了(&X)");
    ASSERT_EQ(GetMenuItemCount(view), 1);
    EXPECT_EQ(caption(view, 0), "集計(&S)...");
    EXPECT_EQ(GetMenuItemID(view, 0), static_cast<UINT>(IDC_mnuAnalysis));
    EXPECT_TRUE(GetMenuState(view, 0, MF_BYPOSITION) & MF_GRAYED); // until a statement is read
    ASSERT_EQ(GetMenuItemCount(help), 3);
    EXPECT_EQ(caption(help, 0), "ヘルプ(&H)");
    EXPECT_TRUE(GetMenuState(help, 0, MF_BYPOSITION) & MF_GRAYED);
    EXPECT_TRUE(GetMenuState(help, 1, MF_BYPOSITION) & MF_SEPARATOR);
    EXPECT_EQ(caption(help, 2), "バージョン情報(&A)...");
    EXPECT_FALSE(GetMenuState(help, 2, MF_BYPOSITION) & MF_GRAYED);
}

TEST_F(MainWindowTest, OpenAsksForAnExistingFileTitledOpenWithCsvFilesFirst)
{
    openThroughDialog(std::nullopt);
    ASSERT_EQ(dialogs_.size(), 1U);
    const win32::winapi::OpenFileName& ofn = dialogs_.front();
    EXPECT_EQ(ofn.owner, window_.window());
    EXPECT_EQ(win32test::Utf8(ofn.title), "開く");
    EXPECT_EQ(ofn.flags, static_cast<DWORD>(OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST));
    EXPECT_EQ(ofn.filterIndex, 0);
    using namespace std::string_literals;
    EXPECT_EQ(win32test::Utf8(ofn.filter), "CSV ファイル (*.csv)\0*.csv\0すべてのファイル\0*.*\0"s);
}

TEST_F(MainWindowTest, TheOpenRecordHasThePlatformsSizeForThisWordSize)
{
    EXPECT_EQ(win32::winapi::OpenFileNameRecordSize(), sizeof(void*) == 8 ? 136U : 76U);
}

TEST_F(MainWindowTest, CtrlOOpensTheDialog)
{
    MSG message{window_.window(), WM_KEYDOWN, 'O', 0, 0, {}};
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    const bool handled = window_.PreTranslateMessage(message);
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    win32test::PumpMessages();
    EXPECT_TRUE(handled);
    EXPECT_EQ(dialogs_.size(), 1U);
}

TEST_F(MainWindowTest, CancellingTheDialogChangesNothing)
{
    openThroughDialog(win32test::SamplePath("2003-04.csv"));
    const std::vector<std::string> before = boxTexts();
    openThroughDialog(std::nullopt);
    EXPECT_EQ(boxTexts(), before);
    EXPECT_EQ(buttonsEnabled(), std::make_pair(true, true));
    EXPECT_EQ(statement_.telDetails.Count(), 86);
    EXPECT_TRUE(messages_.empty());
}

struct SampleCase {
    const char* file;
    std::vector<std::string> boxes;
    std::pair<bool, bool> buttons;
};

class MainWindowSampleTest : public MainWindowTest, public ::testing::WithParamInterface<SampleCase> { };

TEST_P(MainWindowSampleTest, ASampleFillsTheBoxesAndEnablesTheButtonsOfTablesWithRows)
{
    openThroughDialog(win32test::SamplePath(GetParam().file));
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(boxTexts(), GetParam().boxes);
    EXPECT_EQ(buttonsEnabled(), GetParam().buttons);
}

INSTANTIATE_TEST_SUITE_P(Samples, MainWindowSampleTest,
    ::testing::Values(
        SampleCase{"2003-04.csv",
            {"03-0142-7788", "2003/04/01", "2003/04/30", "13,040", "86", "6:09:01", "11,820", "7", "5:59:07", "1,220"},
            {true, true}},
        SampleCase{"2003-05.csv",
            {"03-0142-7788", "2003/05/01", "2003/05/31", "5,940", "54", "3:25:25", "5,940", "0", "0:00:00", "0"},
            {true, false}},
        SampleCase{"2003-06-week.csv",
            {"03-0142-7790", "2003/06/01", "2003/06/07", "1,300", "6", "0:25:00", "1,070", "2", "1:06:51", "230"},
            {true, true}}));

TEST_F(MainWindowTest, ABoxShowsTheStartOfItsValueOnceTheFocusLeavesAndAWideValueWholeInATip)
{
    openThroughDialog(folder_.WriteStatement(L"wide.csv",
        {"\"02\",\"ご請求金額\",\"15926680\"", "\"10\",\"電話サービス\",\"1234\",\"1000:00:00\",\"11820\""}));
    HWND tips = nullptr;
    for (HWND found = nullptr; (found = FindWindowExW(nullptr, found, TOOLTIPS_CLASSW, nullptr)) != nullptr;)
        if (GetWindow(found, GW_OWNER) == window_.window())
            tips = found;
    ASSERT_NE(tips, nullptr);
    const auto tip = [&](int id) {
        wchar_t text[256] = {};
        TOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.hwnd = window_.window();
        tool.uId = reinterpret_cast<UINT_PTR>(control(id));
        tool.lpszText = text;
        SendMessageW(tips, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
        return win32test::Utf8(text);
    };
    for (const int id : {IDC_txtTotal, IDC_txtTimeTel}) {
        SCOPED_TRACE(box(id));
        SetFocus(control(id));
        SendMessageW(control(id), EM_SETSEL, 0, -1);
        SendMessageW(control(id), EM_SETSEL, static_cast<WPARAM>(-1), -1); // the caret at the end
        SendMessageW(control(id), EM_SCROLLCARET, 0, 0);
        SetFocus(control(IDC_txtSubtotalDup));
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(control(id), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u) << "the caret is back at the start"; // Wine scrolls a right-aligned box its own way
        EXPECT_EQ(end, 0u);
        EXPECT_EQ(tip(id), box(id));
    }
    EXPECT_EQ(box(IDC_txtTotal), "15,926,680");
    EXPECT_EQ(tip(IDC_txtCountTel), "") << "1,234 fits its box";
}

TEST_F(MainWindowTest, ASecondFileReplacesOnlyTheValuesItSets)
{
    openThroughDialog(win32test::SamplePath("2003-04.csv"));
    openThroughDialog(folder_.WriteStatement(
        L"period-only.csv", {"\"01\",\"ご利用明細\",\"03-5555-6666\",\"住宅用\",\"2003/06/01～2003/06/30\""}));
    EXPECT_EQ(boxTexts(),
        (std::vector<std::string>{
            "03-5555-6666", "2003/06/01", "2003/06/30", "13,040", "86", "6:09:01", "11,820", "7", "5:59:07", "1,220"}));
    EXPECT_EQ(buttonsEnabled(), std::make_pair(false, false));
}

TEST_F(MainWindowTest, AFailingFileShowsTheMessageOwnedByTheWindowAndKeepsWhatWasRead)
{
    openThroughDialog(folder_.WriteStatement(L"broken.csv",
        {"01,ご利用明細,03-5555-6666,住宅用,2003/06/01～2003/06/30",
            "12,03-5555-6666,2003/06/01,08:48:02,042-033-2782,府中,5:58,120,県内",
            "12,03-5555-6666,2003/13/45,08:48:02,042-033-2782,府中,5:58,120,県内",
            "20,ダイヤルアップ接続サービス,5,2:30:00,3050"}));
    ASSERT_EQ(messages_.size(), 1U);
    const MessageShown& message = messages_.front();
    EXPECT_EQ(message.owner, window_.window());
    EXPECT_EQ(message.caption, "Marrowick");
    EXPECT_EQ(message.type, static_cast<UINT>(MB_ICONWARNING));
    EXPECT_NE(message.text.find("\\broken.csv」の 3 行目で読み込みを中止しました。"), std::string::npos)
        << message.text;
    EXPECT_NE(message.text.find("2003/13/45"), std::string::npos) << message.text;
    // The box comes up once the load is over, with what was read on screen.
    EXPECT_EQ(message.telNumShown, "03-5555-6666");
    EXPECT_EQ(box(IDC_txtDateEnd), "2003/06/30");
    EXPECT_EQ(box(IDC_txtCountDup), "");
    EXPECT_EQ(statement_.telDetails.Count(), 1); // the row that failed is dropped
    EXPECT_EQ(buttonsEnabled(), std::make_pair(true, false));
}

TEST_F(MainWindowTest, AFileWithNoStatementRecordIsSaidSoAndKeepsTheSummary)
{
    openThroughDialog(win32test::SamplePath("2003-06-week.csv"));
    const std::vector<std::string> before = boxTexts();
    const std::wstring path
        = folder_.WriteStatement(L"addresses.csv", {"氏名,住所,電話番号", "山田,東京,03-1234-5678"});
    openThroughDialog(path);
    ASSERT_EQ(messages_.size(), 1U);
    const MessageShown& message = messages_.front();
    EXPECT_EQ(message.owner, window_.window());
    EXPECT_EQ(message.caption, "Marrowick");
    EXPECT_EQ(message.type, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_NE(message.text.find("\\addresses.csv」には明細のレコードが一つもありませんでした。\n"
                                "利用明細のファイルかどうか確かめてください。"),
        std::string::npos)
        << message.text;
    EXPECT_EQ(boxTexts(), before);
    EXPECT_EQ(buttonsEnabled(), std::make_pair(false, false));
}

TEST_F(MainWindowTest, AMissingFileIsReportedByNameAndChangesNoValue)
{
    openThroughDialog(win32test::SamplePath("2003-06-week.csv"));
    const std::vector<std::string> before = boxTexts();
    openThroughDialog(win32test::SamplePath("gone.csv"));
    ASSERT_EQ(messages_.size(), 1U);
    EXPECT_NE(messages_.front().text.find("\\gone.csv」を開けませんでした。"), std::string::npos)
        << messages_.front().text;
    EXPECT_EQ(boxTexts(), before);
}

TEST_F(MainWindowTest, APathLongerThanTheClassicLimitWithCharactersOutsideCodePage932IsRead)
{
    // Longer than 260 characters, with a Korean and an emoji character.
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH, temp);
    std::wstring path = std::wstring(L"\\\\?\\") + temp + L"marrowick-長いパス-한글-\U0001F600";
    std::vector<std::wstring> folders;
    CreateDirectoryW(path.c_str(), nullptr);
    folders.push_back(path);
    while (path.size() < 300) {
        path += L"\\" + std::wstring(40, L'x');
        CreateDirectoryW(path.c_str(), nullptr);
        folders.push_back(path);
    }
    const std::wstring file = path + L"\\statement.csv";
    {
        std::ofstream out(std::filesystem::path(file), std::ios::binary);
        out << locale::cp932::Encode(
            u"\"01\",\"ご利用明細\",\"03-7777-8888\",\"住宅用\",\"2003/07/01～2003/07/31\"\r\n");
    }
    openThroughDialog(file.substr(4)); // as the dialog gives it, without the extended prefix
    DeleteFileW(file.c_str());
    for (auto it = folders.rbegin(); it != folders.rend(); ++it)
        RemoveDirectoryW(it->c_str());
    EXPECT_TRUE(messages_.empty()) << (messages_.empty() ? "" : messages_.front().text);
    EXPECT_EQ(box(IDC_txtTelNum), "03-7777-8888");
}

TEST_F(MainWindowTest, TheButtonsOpenTheListsWithoutOwnerAndBringAnOpenOneForward)
{
    openThroughDialog(win32test::SamplePath("2003-04.csv"));
    click(IDC_cmdDetailsTel);
    click(IDC_cmdDetailsDup);
    win32::details::TelWindow* tel = window_.detailWindows().telWindow();
    win32::details::DupWindow* dup = window_.detailWindows().dupWindow();
    ASSERT_TRUE(tel && dup);
    EXPECT_EQ(GetWindow(tel->window(), GW_OWNER), nullptr);
    EXPECT_EQ(GetParent(tel->window()), nullptr);
    EXPECT_TRUE(IsWindowVisible(tel->window()));
    EXPECT_TRUE(IsWindowEnabled(window_.window())); // modeless
    EXPECT_EQ(win32test::RowCount(tel->listView()), 86);
    EXPECT_EQ(win32test::RowCount(dup->listView()), 7);

    win32test::ClickHeader(tel->listView(), 6);
    click(IDC_cmdDetailsTel);
    EXPECT_EQ(window_.detailWindows().telWindow(), tel); // the same window, its order kept
    EXPECT_EQ(tel->sortState().SortKey, 6);
    EXPECT_EQ(win32test::CellText(tel->listView(), 0, 5), "10");
}

TEST_F(MainWindowTest, EveryLoadClosesTheListsAndTheNextOpeningListsTheNewFile)
{
    openThroughDialog(win32test::SamplePath("2003-04.csv"));
    click(IDC_cmdDetailsTel);
    click(IDC_cmdDetailsDup);
    HWND tel = window_.detailWindows().telWindow()->window();
    openThroughDialog(win32test::SamplePath("2003-06-week.csv"));
    EXPECT_FALSE(IsWindow(tel));
    EXPECT_EQ(window_.detailWindows().telWindow(), nullptr);
    EXPECT_EQ(window_.detailWindows().dupWindow(), nullptr);
    click(IDC_cmdDetailsTel);
    ASSERT_TRUE(window_.detailWindows().telWindow());
    EXPECT_EQ(win32test::RowCount(window_.detailWindows().telWindow()->listView()), 6);
}

TEST_F(MainWindowTest, ClosingTheMainWindowClosesTheLists)
{
    openThroughDialog(win32test::SamplePath("2003-04.csv"));
    click(IDC_cmdDetailsTel);
    click(IDC_cmdDetailsDup);
    HWND tel = window_.detailWindows().telWindow()->window();
    HWND dup = window_.detailWindows().dupWindow()->window();
    SendMessageW(window_.window(), WM_COMMAND, MAKEWPARAM(IDC_mnuExit, 0), 0);
    EXPECT_EQ(window_.window(), nullptr);
    EXPECT_FALSE(IsWindow(tel));
    EXPECT_FALSE(IsWindow(dup));
}

// A drop as the shell hands it over: a DROPFILES header and the wide paths,
// each ended by a NUL, and one more NUL.
HGLOBAL DropOf(const std::vector<std::wstring>& paths)
{
    std::wstring list;
    for (const std::wstring& path : paths)
        list += path + L'\0';
    const std::size_t bytes = sizeof(DROPFILES) + (list.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    std::copy(list.begin(), list.end(), reinterpret_cast<wchar_t*>(drop + 1));
    GlobalUnlock(memory);
    return memory;
}

TEST_F(MainWindowTest, ADroppedFileIsRead)
{
    SendMessageW(window_.window(), WM_DROPFILES,
        reinterpret_cast<WPARAM>(DropOf({win32test::SamplePath("2003-06-week.csv")})), 0);
    win32test::PumpMessages();
    EXPECT_EQ(box(IDC_txtTelNum), "03-0142-7790");
    EXPECT_TRUE(messages_.empty());
}

TEST_F(MainWindowTest, ADropOnAListOrTheTotalsWindowOpensTheFirstFileAndSaysOnlyOneIsShown)
{
    // Each window of the statement, opened from the main window.
    const std::vector<std::pair<const char*, std::function<HWND()>>> windows{
        {"frmTel",
            [&] {
                click(IDC_cmdDetailsTel);
                return window_.detailWindows().telWindow() ? window_.detailWindows().telWindow()->window() : nullptr;
            }},
        {"frmDup",
            [&] {
                click(IDC_cmdDetailsDup);
                return window_.detailWindows().dupWindow() ? window_.detailWindows().dupWindow()->window() : nullptr;
            }},
        {"frmAnalysis",
            [&] {
                SendMessageW(window_.window(), WM_COMMAND, MAKEWPARAM(IDC_mnuAnalysis, 0), 0);
                win32test::PumpMessages();
                return window_.analysisWindow() ? window_.analysisWindow()->window() : nullptr;
            }},
    };
    for (const auto& [name, open] : windows) {
        SCOPED_TRACE(name);
        window_.openStatement(win32test::SamplePath("2003-04.csv"));
        messages_.clear();
        HWND window = open();
        ASSERT_TRUE(window);
        EXPECT_TRUE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
        SendMessageW(window, WM_DROPFILES,
            reinterpret_cast<WPARAM>(
                DropOf({win32test::SamplePath("2003-06-week.csv"), win32test::SamplePath("2003-04.csv")})),
            0);
        win32test::PumpMessages();
        EXPECT_EQ(box(IDC_txtTelNum), "03-0142-7790");
        EXPECT_FALSE(IsWindow(window)) << "the load closed it";
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(
            messages_[0].text, "一度に表示できる明細は一つだけです。最初のファイル「2003-06-week.csv」を開きます。");
        EXPECT_EQ(messages_[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
    }
}

} // namespace
