// frmAnalysis on Windows: what only this front end has, the window's frame
// and layout, the pages of the tab control and the keys of a tab dialog, the
// sort arrow and Find, the colours and icons of the check's marks, and the
// chart, at each dpi (what both front ends share is stated in
// tests/viewer/behaviours/).
#include "win32/analysis/AnalysisWindow.h"
#include "statement/Model.h"
#include "tests/win32/WindowTestSupport.h"
#include "win32/analysis/ChargeChart.h"
#include "win32/ids/ControlIds.h"
#include "win32/mainwin/MainWindow.h"
#include "win32/winapi/HighContrast.h"
#include "win32/winapi/MessageBox.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using win32test::RowTexts;
using win32test::WindowTextOf;

const std::vector<std::string>& kStatement = kStatementThatDoesNotAddUp;

// The same rows under a summary that adds up, but for a time written as
// minutes, which the check of the calls' time cannot read.
const std::vector<std::string> kStatementWithAnUnreadableTime{
    "01,ご利用明細,03-1111-2222,住宅用,2003/04/01～2003/04/04",
    "02,ご請求金額,820",
    "10,電話サービス,3,10:00,210",
    "12,03-1111-2222,2003/04/01,08:48:02,06-0318-2290,大阪,5:00,120,県外",
    "12,03-1111-2222,2003/04/01,09:00:00,03-0263-1150,東京,2:00,10,市内",
    "12,03-1111-2222,2003/04/04,10:00:00,090-0071-4415,携帯電話,3:00,80,携帯",
    "20,ダイヤルアップ接続サービス,1,0:30:00,610",
    "22,user01,2003/04/03,21:00:00,,,30:00,610",
};

// A key pressed in the window, through the main window's PreTranslateMessage
// as the program's message loop hands it every message first.
void PressKey(win32::mainwin::MainWindow& frmMain, HWND target, WORD key, bool control, bool shift = false)
{
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = control ? 0x80 : 0;
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
    MSG message{target, WM_KEYDOWN, key, 0, static_cast<DWORD>(GetMessageTime()), {}};
    if (!frmMain.PreTranslateMessage(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    keys[VK_CONTROL] = 0;
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
    win32test::PumpMessages();
}

BOOL CALLBACK CollectTooltip(HWND window, LPARAM tooltips)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 63);
    if (std::wstring_view(name) == TOOLTIPS_CLASSW)
        reinterpret_cast<std::vector<HWND>*>(tooltips)->push_back(window);
    return TRUE;
}

class AnalysisWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        win32::winapi::SetMessageBoxHandler(
            [this](HWND, const std::wstring& text, const std::wstring&, UINT) { messages_.push_back(text); });
        ASSERT_TRUE(window_.Create(SW_SHOWNORMAL));
    }

    void TearDown() override
    {
        if (window_.window())
            SendMessageW(window_.window(), WM_CLOSE, 0, 0);
        win32::winapi::SetMessageBoxHandler({});
    }

    void open(const std::vector<std::string>& lines)
    {
        window_.openStatement(folder_.WriteStatement(L"statement.csv", lines));
        win32test::PumpMessages();
    }

    HWND openAnalysis()
    {
        SendMessageW(window_.window(), WM_COMMAND, MAKEWPARAM(IDC_mnuAnalysis, 0), 0);
        win32test::PumpMessages();
        return window_.analysisWindow() ? window_.analysisWindow()->window() : nullptr;
    }

    static HWND control(HWND frmAnalysis, int id) { return GetDlgItem(frmAnalysis, id); }

    win32test::TemporaryFolder folder_;
    statement::Statement statement_;
    win32::mainwin::MainWindow window_{statement_, [] {}};
    std::vector<std::wstring> messages_;
};

TEST_F(AnalysisWindowTest, TheViewMenuOpensAWindowOfItsOwnAndBringsAnOpenOneForward)
{
    open(kStatement);
    HWND frmAnalysis = openAnalysis();
    ASSERT_TRUE(frmAnalysis);
    EXPECT_EQ(WindowTextOf(frmAnalysis), "集計");
    EXPECT_EQ(GetWindow(frmAnalysis, GW_OWNER), nullptr);
    EXPECT_TRUE(GetWindowLongPtrW(frmAnalysis, GWL_STYLE) & WS_THICKFRAME);
    EXPECT_EQ(openAnalysis(), frmAnalysis);

    // The sentence above the check takes a line for each item that differs.
    const RECT label = win32test::RectInParent(control(frmAnalysis, IDC_lblCompleteness));
    EXPECT_GE(label.bottom - label.top, 3 * 12) << "three lines of 9 points";
    EXPECT_EQ(
        win32test::RectInParent(control(frmAnalysis, IDC_lvwCheck)).top - label.bottom, 7); // as the form has them
}

TEST_F(AnalysisWindowTest, OnlyTheChosenPageShowsAndTheKeysOfATabDialogMoveThroughThePages)
{
    open(kStatement);
    HWND frmAnalysis = openAnalysis();
    ASSERT_TRUE(frmAnalysis);
    HWND tabs = control(frmAnalysis, IDC_tabBreakdowns);
    const std::vector<int> pages{
        IDC_chtChargeByDay, IDC_lvwTelByDay, IDC_lvwTelByArea, IDC_lvwTelByKind, IDC_lvwTelByNumber, IDC_lvwDupByDay};
    ASSERT_EQ(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0), static_cast<LRESULT>(pages.size()));
    for (std::size_t i = 0; i < pages.size(); ++i)
        EXPECT_EQ(IsWindowVisible(control(frmAnalysis, pages[i])) != FALSE, i == 0) << i;

    // The keys of a tab dialog, wherever the focus is in the window.
    HWND lvwCheck = control(frmAnalysis, IDC_lvwCheck);
    const auto shown = [&] { return SendMessageW(tabs, TCM_GETCURSEL, 0, 0); };
    PressKey(window_, lvwCheck, VK_TAB, true);
    EXPECT_EQ(shown(), 1);
    EXPECT_TRUE(IsWindowVisible(control(frmAnalysis, IDC_lvwTelByDay)));
    EXPECT_FALSE(IsWindowVisible(control(frmAnalysis, IDC_chtChargeByDay)));
    PressKey(window_, lvwCheck, VK_NEXT, true);
    EXPECT_EQ(shown(), 2);
    PressKey(window_, lvwCheck, VK_PRIOR, true);
    EXPECT_EQ(shown(), 1);
    PressKey(window_, lvwCheck, VK_TAB, true, true);
    EXPECT_EQ(shown(), 0);
    PressKey(window_, lvwCheck, VK_TAB, true, true); // from the first page round to the last
    EXPECT_EQ(shown(), 5);

    // Tab goes from the check to the tab bar and on to the page shown.
    SetFocus(lvwCheck);
    PressKey(window_, lvwCheck, VK_TAB, false);
    EXPECT_EQ(GetFocus(), tabs);
    PressKey(window_, tabs, VK_TAB, false);
    EXPECT_EQ(GetFocus(), control(frmAnalysis, IDC_lvwDupByDay));
}

TEST_F(AnalysisWindowTest, ASentenceLongerThanItsPlaceGrowsTheLabelAndMovesTheCheckDown)
{
    open({"12,03-1111-2222,2003/04/01,08:48:02,06-0318-2290,大阪,5:00,120,県外",
        "12,03-1111-2222,2003/04/01,25:00:00,03-0263-1150,東京,2:00,10,市内"});
    ASSERT_EQ(messages_.size(), 1u);
    HWND frmAnalysis = openAnalysis();
    ASSERT_TRUE(frmAnalysis);
    // The text of a failed load wraps to more lines than the form's place
    // holds: the label grows, and the check moves down below it.
    const RECT labelRect = win32test::RectInParent(control(frmAnalysis, IDC_lblCompleteness));
    const RECT check = win32test::RectInParent(control(frmAnalysis, IDC_lvwCheck));
    EXPECT_GT(labelRect.bottom - labelRect.top, 17);
    EXPECT_EQ(check.top - labelRect.bottom, 7); // as the form has them
}

// The chart, at the dots per inch of the screens a user has.
TEST_F(AnalysisWindowTest, TheChartHasABarForEveryDayAndATipWithTheDaysValues)
{
    open(kStatement);
    HWND frmAnalysis = openAnalysis();
    ASSERT_TRUE(frmAnalysis);
    HWND chart = control(frmAnalysis, IDC_chtChargeByDay);
    ASSERT_TRUE(chart);
    UpdateWindow(chart);
    const std::vector<RECT> bars = win32::analysis::ChargeChart::BarRects(chart);
    ASSERT_EQ(bars.size(), 4u); // 4/1 to 4/4, days without charge too
    const RECT client = win32test::ClientRect(chart);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        EXPECT_GT(bars[i].right - bars[i].left, 2) << i;
        EXPECT_GE(bars[i].left, client.left) << i;
        EXPECT_LE(bars[i].right, client.right) << i;
        if (i > 0) {
            EXPECT_LT(bars[i - 1].right, bars[i].left) << i; // apart
        }
    }
    // The heights follow the charges: 130 and 610 yen stand, the empty days not.
    EXPECT_GT(bars[0].bottom - bars[0].top, 0);
    EXPECT_EQ(bars[1].bottom - bars[1].top, 0);
    EXPECT_GT(bars[2].bottom - bars[2].top, bars[0].bottom - bars[0].top);

    // The tip of the day under the mouse.
    SendMessageW(chart, WM_MOUSEMOVE, 0, MAKELPARAM((bars[2].left + bars[2].right) / 2, bars[2].bottom - 1));
    std::vector<HWND> tooltips;
    EnumThreadWindows(GetCurrentThreadId(), CollectTooltip, reinterpret_cast<LPARAM>(&tooltips));
    TTTOOLINFOW chartTool{};
    chartTool.cbSize = sizeof chartTool;
    chartTool.hwnd = chart;
    chartTool.uId = reinterpret_cast<UINT_PTR>(chart);
    HWND tooltip = nullptr;
    for (HWND candidate : tooltips) {
        if (SendMessageW(candidate, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&chartTool)))
            tooltip = candidate;
    }
    ASSERT_TRUE(tooltip);
    wchar_t text[256] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = chart;
    tool.uId = reinterpret_cast<UINT_PTR>(chart);
    tool.lpszText = text;
    SendMessageW(tooltip, TTM_GETTEXTW, 255, reinterpret_cast<LPARAM>(&tool));
    EXPECT_EQ(win32test::Utf8(text), "2003/04/03\n電話: 0 円\nダイヤルアップ接続: 610 円");
}

TEST_F(AnalysisWindowTest, AtAHigherDpiTheWindowItsListsAndTheChartScaleWhole)
{
    open(kStatement);
    HWND frmAnalysis = openAnalysis();
    ASSERT_TRUE(frmAnalysis);
    HWND chart = control(frmAnalysis, IDC_chtChargeByDay);
    UpdateWindow(chart);
    const std::vector<RECT> at96 = win32::analysis::ChargeChart::BarRects(chart);
    ASSERT_EQ(at96.size(), 4u);
    struct Case {
        UINT dpi;
        int keyColumnWidth; // 1800 twips
        LONG fontHeight; // 9 points
    };
    // (The window's own size is the screen's to limit, which Wine's is.)
    for (const Case& c : {Case{144, 180, -18}, Case{192, 240, -24}}) {
        RECT suggested{0, 0, 2000, 1600};
        SendMessageW(frmAnalysis, WM_DPICHANGED, MAKEWPARAM(c.dpi, c.dpi), reinterpret_cast<LPARAM>(&suggested));
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control(frmAnalysis, IDC_lvwCheck), WM_GETFONT, 0, 0)),
            sizeof font, &font);
        EXPECT_EQ(font.lfHeight, c.fontHeight) << c.dpi;
        EXPECT_EQ(SendMessageW(control(frmAnalysis, IDC_lvwTelByArea), LVM_GETCOLUMNWIDTH, 0, 0), c.keyColumnWidth)
            << c.dpi;
        InvalidateRect(chart, nullptr, FALSE);
        UpdateWindow(chart);
        const std::vector<RECT> bars = win32::analysis::ChargeChart::BarRects(chart);
        ASSERT_EQ(bars.size(), 4u);
        // Wider bars on the wider chart, each on whole pixels and apart.
        EXPECT_GT(bars[0].right - bars[0].left, at96[0].right - at96[0].left) << c.dpi;
        for (std::size_t i = 1; i < bars.size(); ++i)
            EXPECT_LT(bars[i - 1].right, bars[i].left) << c.dpi;
        EXPECT_LE(bars.back().right, win32test::ClientRect(chart).right) << c.dpi;
    }
}

} // namespace

namespace {

std::string SortArrowOf(HWND list, int column)
{
    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    SendMessageW(header, HDM_GETITEMW, static_cast<WPARAM>(column - 1), reinterpret_cast<LPARAM>(&item));
    return (item.fmt & HDF_SORTUP) ? "up" : (item.fmt & HDF_SORTDOWN) ? "down" : "";
}

int FocusedRow(HWND list)
{
    return static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
}

TEST_F(AnalysisWindowTest, ASortShowsItsArrowAndCtrlFFindsInTheShownPagesListOrTheCheck)
{
    open(kStatement);
    HWND frmAnalysis = openAnalysis();
    ASSERT_TRUE(frmAnalysis);
    HWND lvwTelByArea = control(frmAnalysis, IDC_lvwTelByArea);
    win32test::ClickHeader(lvwTelByArea, 4);
    EXPECT_EQ(SortArrowOf(lvwTelByArea, 4), "up");
    win32test::ClickHeader(lvwTelByArea, 4);
    EXPECT_EQ(SortArrowOf(lvwTelByArea, 4), "down");

    // The area page shown: Ctrl+Tab from the chart to the calls per day, and on.
    PressKey(window_, lvwTelByArea, VK_TAB, true);
    PressKey(window_, lvwTelByArea, VK_TAB, true);
    ASSERT_TRUE(IsWindowVisible(lvwTelByArea));

    PressKey(window_, lvwTelByArea, 'F', true);
    HWND dialog = nullptr;
    for (HWND found = nullptr; (found = FindWindowExW(nullptr, found, nullptr, L"検索")) != nullptr;)
        if (GetWindow(found, GW_OWNER) == frmAnalysis)
            dialog = found;
    ASSERT_NE(dialog, nullptr);
    SetDlgItemTextW(dialog, IDC_txtFind, L"大阪");
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_cmdFindNext, BN_CLICKED), 0);
    ASSERT_GE(FocusedRow(lvwTelByArea), 0);
    EXPECT_EQ(RowTexts(lvwTelByArea, FocusedRow(lvwTelByArea)).front(), "大阪");

    // Once the check's list takes the focus, F3 finds there.
    HWND lvwCheck = control(frmAnalysis, IDC_lvwCheck);
    SetFocus(lvwCheck);
    SetDlgItemTextW(dialog, IDC_txtFind, L"総通話料金");
    PressKey(window_, lvwCheck, VK_F3, false);
    ASSERT_GE(FocusedRow(lvwCheck), 0);
    EXPECT_EQ(RowTexts(lvwCheck, FocusedRow(lvwCheck)).front(), "総通話料金");
}

} // namespace

namespace {

// What the window answers the check's custom draw at a stage, and the colours
// it leaves in draw.
struct CustomDraw {
    LRESULT answer = 0;
    COLORREF text = CLR_DEFAULT;
    COLORREF background = CLR_DEFAULT;
};

CustomDraw CheckDraw(HWND frmAnalysis, DWORD stage, int row)
{
    NMLVCUSTOMDRAW draw{};
    draw.nmcd.hdr.hwndFrom = GetDlgItem(frmAnalysis, IDC_lvwCheck);
    draw.nmcd.hdr.idFrom = IDC_lvwCheck;
    draw.nmcd.hdr.code = NM_CUSTOMDRAW;
    draw.nmcd.dwDrawStage = stage;
    draw.nmcd.dwItemSpec = static_cast<DWORD_PTR>(row);
    draw.clrText = CLR_DEFAULT;
    draw.clrTextBk = CLR_DEFAULT;
    const LRESULT answer = SendMessageW(frmAnalysis, WM_NOTIFY, IDC_lvwCheck, reinterpret_cast<LPARAM>(&draw));
    return {answer, draw.clrText, draw.clrTextBk};
}

int ImageOf(HWND list, int row)
{
    LVITEMW item{};
    item.mask = LVIF_IMAGE;
    item.iItem = row;
    SendMessageW(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return item.iImage;
}

// A pixel of an image, drawn on white.
COLORREF ImagePixel(HIMAGELIST images, int image, int x, int y)
{
    int width = 0;
    int height = 0;
    ImageList_GetIconSize(images, &width, &height);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const RECT whole{0, 0, width, height};
    FillRect(dc, &whole, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ImageList_Draw(images, image, dc, 0, 0, ILD_NORMAL);
    const COLORREF pixel = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return pixel;
}

TEST_F(AnalysisWindowTest, EachCheckRowIsDrawnInItsMarksColoursWithItsIcon)
{
    open(kStatement);
    HWND frmAnalysis = openAnalysis();
    ASSERT_TRUE(frmAnalysis);
    HWND lvwCheck = control(frmAnalysis, IDC_lvwCheck);
    EXPECT_EQ(CheckDraw(frmAnalysis, CDDS_PREPAINT, 0).answer, CDRF_NOTIFYITEMDRAW);
    // A mismatch in light red with black text; a match in the list's own colours.
    const CustomDraw mismatch = CheckDraw(frmAnalysis, CDDS_ITEMPREPAINT, 2);
    EXPECT_EQ(mismatch.background, RGB(0xfd, 0xd8, 0xd8));
    EXPECT_EQ(mismatch.text, RGB(0x00, 0x00, 0x00));
    EXPECT_EQ(CheckDraw(frmAnalysis, CDDS_ITEMPREPAINT, 6).background, RGB(0xfd, 0xd8, 0xd8));
    const CustomDraw match = CheckDraw(frmAnalysis, CDDS_ITEMPREPAINT, 0);
    EXPECT_EQ(match.background, CLR_DEFAULT);
    EXPECT_EQ(match.text, CLR_DEFAULT);
    // The icons in the first column: 0 a tick, 1 a cross, 2 a question mark.
    std::vector<int> images;
    for (int row = 0; row < win32test::RowCount(lvwCheck); ++row)
        images.push_back(ImageOf(lvwCheck, row));
    EXPECT_EQ(images, (std::vector<int>{0, 0, 1, 0, 0, 0, 1}));

    open(kStatementWithAnUnreadableTime);
    frmAnalysis = openAnalysis();
    ASSERT_TRUE(frmAnalysis);
    lvwCheck = control(frmAnalysis, IDC_lvwCheck);
    ASSERT_EQ(RowTexts(lvwCheck, 1), (std::vector<std::string>{"電話 時間", "10:00", "0:10:00", "", "確認できません"}));
    EXPECT_EQ(CheckDraw(frmAnalysis, CDDS_ITEMPREPAINT, 1).background, RGB(0xfb, 0xee, 0xc1));
    EXPECT_EQ(CheckDraw(frmAnalysis, CDDS_ITEMPREPAINT, 2).background, CLR_DEFAULT);
    EXPECT_EQ(ImageOf(lvwCheck, 1), 2);
    EXPECT_EQ(ImageOf(lvwCheck, 2), 0);
}

TEST_F(AnalysisWindowTest, TheMarksIconsAreDrawnAtTheSystemsSmallIconSizeForEachDpi)
{
    open(kStatement);
    HWND frmAnalysis = openAnalysis();
    ASSERT_TRUE(frmAnalysis);
    HWND lvwCheck = control(frmAnalysis, IDC_lvwCheck);
    struct Case {
        UINT dpi;
        int size; // the system's small icon at that dpi
    };
    for (const Case& c : {Case{96, 16}, Case{144, 24}, Case{192, 32}, Case{96, 16}}) {
        RECT suggested{0, 0, 2000, 1600};
        SendMessageW(frmAnalysis, WM_DPICHANGED, MAKEWPARAM(c.dpi, c.dpi), reinterpret_cast<LPARAM>(&suggested));
        auto* images = reinterpret_cast<HIMAGELIST>(SendMessageW(lvwCheck, LVM_GETIMAGELIST, LVSIL_SMALL, 0));
        ASSERT_TRUE(images) << c.dpi;
        int width = 0;
        int height = 0;
        ImageList_GetIconSize(images, &width, &height);
        EXPECT_EQ(width, c.size) << c.dpi;
        EXPECT_EQ(height, c.size) << c.dpi;
        EXPECT_EQ(ImageList_GetImageCount(images), 3) << c.dpi;
        // Drawn for the size, not scaled: the circles' colour a sixteenth in
        // from the left edge's middle, and white at the middle of the cross.
        const int middle = c.size / 2;
        EXPECT_EQ(ImagePixel(images, 1, c.size * 3 / 16, middle), RGB(0xc6, 0x28, 0x28)) << c.dpi;
        EXPECT_EQ(ImagePixel(images, 1, middle, middle), RGB(0xff, 0xff, 0xff)) << c.dpi;
        EXPECT_EQ(ImagePixel(images, 2, c.size * 3 / 16, middle), RGB(0x8a, 0x6d, 0x00)) << c.dpi;
        // The tick: green at its corner, the background outside the circle's place.
        EXPECT_EQ(ImagePixel(images, 0, c.size * 13 / 32, c.size * 3 / 4), RGB(0x1e, 0x7b, 0x34)) << c.dpi;
        EXPECT_EQ(ImagePixel(images, 0, 0, 0), RGB(0xff, 0xff, 0xff)) << c.dpi;
        EXPECT_EQ(ImagePixel(images, 1, 0, 0), RGB(0xff, 0xff, 0xff)) << c.dpi;
    }
}

TEST_F(AnalysisWindowTest, UnderHighContrastTheRowsKeepTheSystemsColoursAndTheirIcons)
{
    win32::winapi::SetHighContrastHandler([] { return true; });
    open(kStatement);
    HWND frmAnalysis = openAnalysis();
    const CustomDraw prepaint = frmAnalysis ? CheckDraw(frmAnalysis, CDDS_PREPAINT, 0) : CustomDraw{};
    const CustomDraw mismatch = frmAnalysis ? CheckDraw(frmAnalysis, CDDS_ITEMPREPAINT, 2) : CustomDraw{};
    win32::winapi::SetHighContrastHandler({});

    ASSERT_TRUE(frmAnalysis);
    EXPECT_EQ(prepaint.answer, CDRF_DODEFAULT);
    EXPECT_EQ(mismatch.background, CLR_DEFAULT);
    EXPECT_EQ(mismatch.text, CLR_DEFAULT);
    HWND lvwCheck = control(frmAnalysis, IDC_lvwCheck);
    EXPECT_EQ(ImageOf(lvwCheck, 2), 1);
    EXPECT_EQ(RowTexts(lvwCheck, 2).back(), "不一致");
}

} // namespace
