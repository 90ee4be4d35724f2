#include "win32/details/DetailWindows.h"
#include "statement/Model.h"
#include "tests/win32/WindowTestSupport.h"
#include "win32/details/DupWindow.h"
#include "win32/details/RowsText.h"
#include "win32/details/TelWindow.h"
#include "win32/ids/ControlIds.h"
#include "win32/winapi/ListViewTips.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using win32test::ColumnTexts;
using win32test::RowTexts;

class DetailWindowsTest : public ::testing::Test {
protected:
    void TearDown() override { windows_.closeAll(); }

    std::vector<std::string> headers(HWND list) const
    {
        std::vector<std::string> texts;
        for (int column = 0;; ++column) {
            wchar_t text[128] = {};
            LVCOLUMNW header{};
            header.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
            header.pszText = text;
            header.cchTextMax = 127;
            if (!SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&header)))
                break;
            texts.push_back(win32test::Utf8(text) + " " + std::to_string(header.cx)
                + ((header.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_RIGHT ? " right" : " left"));
        }
        return texts;
    }

    statement::Statement statement_;
    win32::details::DetailWindows windows_{statement_};
};

TEST_F(DetailWindowsTest, TheCallListHasItsCaptionColumnsAndFormattedRowsInFileOrder)
{
    LoadLines(statement_,
        {Call("2003/04/01", "9:05:03", "府中", "5:58", "12345"), Call("2003/03/31", "23:59:00", "札幌", "0:59", "0"),
            Call("2003/04/02", "10:00:00", "大阪", "3:07", "-300")});
    windows_.showTel();
    ASSERT_TRUE(windows_.telWindow());
    HWND window = windows_.telWindow()->window();
    HWND list = windows_.telWindow()->listView();
    EXPECT_EQ(win32test::WindowTextOf(window), "明細 : 電話サービス");
    EXPECT_EQ(GetDlgItem(window, IDC_ListView), list);
    EXPECT_EQ(headers(list),
        (std::vector<std::string>{"電話番号 96 left", "通話開始日時 120 left", "通話先電話番号 96 left",
            "通話先地域名 96 left", "通話時間 60 right", "通話料金 60 right", "通話区分 60 left"}));
    EXPECT_EQ(RowTexts(list, 0),
        (std::vector<std::string>{
            "03-0142-7788", "2003/04/01 9:05:03", "042-033-2782", "府中", "5:58", "12,345", "県内"}));
    EXPECT_EQ(ColumnTexts(list, 6), (std::vector<std::string>{"12,345", "0", "-300"}));
    EXPECT_EQ(ColumnTexts(list, 2),
        (std::vector<std::string>{"2003/04/01 9:05:03", "2003/03/31 23:59:00", "2003/04/02 10:00:00"}));
}

TEST_F(DetailWindowsTest, TheConnectionListHasItsCaptionColumnsAndRows)
{
    LoadLines(statement_, {Connection("mrw0142a", "2003/04/02", "23:34:06", "46:09", "1,600")});
    windows_.showDup();
    ASSERT_TRUE(windows_.dupWindow());
    HWND list = windows_.dupWindow()->listView();
    EXPECT_EQ(win32test::WindowTextOf(windows_.dupWindow()->window()), "明細 : ダイヤルアップ接続サービス");
    EXPECT_EQ(headers(list),
        (std::vector<std::string>{
            "ダイヤルアップ接続 ID 120 left", "接続開始日時 120 left", "接続時間 60 right", "接続料金 60 right"}));
    EXPECT_EQ(RowTexts(list, 0), (std::vector<std::string>{"mrw0142a", "2003/04/02 23:34:06", "46:09", "1,600"}));
}

TEST_F(DetailWindowsTest, EachRowShowsTheListIconAndTheWindowsShareTheirIcon)
{
    LoadLines(statement_,
        {Call("2003/04/01", "9:05:03", "府中", "5:58", "10"),
            Connection("id", "2003/04/02", "23:34:06", "46:09", "160")});
    windows_.showTel();
    ASSERT_TRUE(windows_.telWindow());
    windows_.showDup();
    ASSERT_TRUE(windows_.dupWindow());
    HWND list = windows_.telWindow()->listView();
    HIMAGELIST images = reinterpret_cast<HIMAGELIST>(SendMessageW(list, LVM_GETIMAGELIST, LVSIL_SMALL, 0));
    ASSERT_TRUE(images);
    EXPECT_EQ(ImageList_GetImageCount(images), 1);
    int width = 0;
    int height = 0;
    ImageList_GetIconSize(images, &width, &height);
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 16);
    LVITEMW item{};
    item.mask = LVIF_IMAGE;
    SendMessageW(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(item.iImage, 0);
    const auto icon = [](HWND window) { return GetClassLongPtrW(window, GCLP_HICON); };
    EXPECT_NE(icon(windows_.telWindow()->window()), 0U);
    EXPECT_EQ(icon(windows_.telWindow()->window()), icon(windows_.dupWindow()->window()));
}

// The picture's width of an icon.
int IconWidth(HICON icon)
{
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info))
        return 0;
    BITMAP bitmap{};
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return bitmap.bmWidth;
}

TEST_F(DetailWindowsTest, AtAHigherDpiTheListAndTitleIconsTakeTheSystemsIconSizes)
{
    LoadLines(statement_, {Call("2003/04/01", "9:05:03", "府中", "5:58", "10")});
    windows_.showTel();
    ASSERT_TRUE(windows_.telWindow());
    HWND window = windows_.telWindow()->window();
    HWND list = windows_.telWindow()->listView();
    struct Case {
        UINT dpi;
        int small; // the system's small icon at that dpi
        int large;
    };
    for (const Case& c : {Case{96, 16, 32}, Case{144, 24, 48}, Case{192, 32, 64}}) {
        RECT suggested{0, 0, 1000, 400};
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(c.dpi, c.dpi), reinterpret_cast<LPARAM>(&suggested));
        HIMAGELIST images = reinterpret_cast<HIMAGELIST>(SendMessageW(list, LVM_GETIMAGELIST, LVSIL_SMALL, 0));
        int width = 0;
        int height = 0;
        ImageList_GetIconSize(images, &width, &height);
        EXPECT_EQ(width, c.small) << c.dpi;
        EXPECT_EQ(height, c.small) << c.dpi;
        EXPECT_EQ(ImageList_GetImageCount(images), 1) << c.dpi;
        EXPECT_EQ(IconWidth(reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_SMALL, 0))), c.small)
            << c.dpi;
        EXPECT_EQ(IconWidth(reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0))), c.large) << c.dpi;
    }
}

TEST_F(DetailWindowsTest, TheListCoversTheClientAreaAndGrowsWithTheWindow)
{
    LoadLines(statement_, {Call("2003/04/01", "9:05:03", "府中", "5:58", "10")});
    windows_.showTel();
    ASSERT_TRUE(windows_.telWindow());
    HWND window = windows_.telWindow()->window();
    HWND list = windows_.telWindow()->listView();
    RECT client = win32test::ClientRect(window);
    EXPECT_EQ(client.right, 634); // 9510 x 3255 twips
    EXPECT_EQ(client.bottom, 217);
    RECT rect = win32test::RectInParent(list);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, 634);
    EXPECT_EQ(rect.bottom, 217);

    RECT frame{};
    GetWindowRect(window, &frame);
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left + 100, frame.bottom - frame.top + 50,
        SWP_NOMOVE | SWP_NOZORDER);
    rect = win32test::RectInParent(list);
    EXPECT_EQ(rect.right, 734);
    EXPECT_EQ(rect.bottom, 267);
    EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0), 96); // columns keep their widths
}

TEST_F(DetailWindowsTest, AReopenedWindowShowsFileOrderAndSortsAfreshFromAscending)
{
    LoadLines(statement_,
        {Call("2003/04/01", "9:05:03", "府中", "5:58", "1500"), Call("2003/04/02", "9:05:03", "府中", "5:58", "980")});
    windows_.showTel();
    ASSERT_TRUE(windows_.telWindow());
    win32test::ClickHeader(windows_.telWindow()->listView(), 6);
    EXPECT_EQ(ColumnTexts(windows_.telWindow()->listView(), 6), (std::vector<std::string>{"980", "1,500"}));
    SendMessageW(windows_.telWindow()->window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(windows_.telWindow(), nullptr);

    windows_.showTel();
    ASSERT_TRUE(windows_.telWindow());
    HWND list = windows_.telWindow()->listView();
    EXPECT_EQ(ColumnTexts(list, 6), (std::vector<std::string>{"1,500", "980"}));
    EXPECT_EQ(windows_.telWindow()->sortState().SortKey, 0);
    win32test::ClickHeader(list, 6);
    EXPECT_EQ(ColumnTexts(list, 6), (std::vector<std::string>{"980", "1,500"}));
}

TEST_F(DetailWindowsTest, AnEmptyTableListsNoRows)
{
    LoadLines(statement_, {Connection("id", "2003/04/02", "23:34:06", "46:09", "160")});
    windows_.showTel();
    ASSERT_TRUE(windows_.telWindow());
    EXPECT_EQ(win32test::RowCount(windows_.telWindow()->listView()), 0);
}

TEST_F(DetailWindowsTest, TheTablesLimitOf32767RowsIsListedWhole)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 32767; ++i)
        lines.push_back(Connection("id" + std::to_string(i), "2003/04/02", "23:34:06", "46:09", "160"));
    LoadLines(statement_, lines);
    windows_.showDup();
    ASSERT_TRUE(windows_.dupWindow());
    HWND list = windows_.dupWindow()->listView();
    ASSERT_EQ(win32test::RowCount(list), 32767);
    EXPECT_EQ(win32test::CellText(list, 32766, 0), "id32766");
}

TEST_F(DetailWindowsTest, TheSelectedRowsAreCopiedWithTheirHeadersAsTabSeparatedLines)
{
    LoadLines(statement_,
        {Connection("a", "2003/04/02", "23:34:06", "46:09", "160"),
            Connection("b", "2003/04/03", "1:02:03", "5:00", "1200"),
            Connection("c", "2003/04/04", "1:02:03", "5:00", "10")});
    windows_.showDup();
    ASSERT_TRUE(windows_.dupWindow());
    HWND list = windows_.dupWindow()->listView();
    EXPECT_EQ(win32::details::SelectedRowsText(list), L"");
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED;
    item.state = LVIS_SELECTED;
    SendMessageW(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&item));
    SendMessageW(list, LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&item));
    const std::string expected = "ダイヤルアップ接続 ID\t接続開始日時\t接続時間\t接続料金\r\n"
                                 "a\t2003/04/02 23:34:06\t46:09\t160\r\n"
                                 "c\t2003/04/04 1:02:03\t5:00\t10\r\n";
    EXPECT_EQ(win32test::Utf8(win32::details::SelectedRowsText(list)), expected);

    // Ctrl+C in the list puts the same text on the clipboard.
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    SendMessageW(list, WM_KEYDOWN, 'C', 0);
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    std::string copied;
    if (OpenClipboard(nullptr)) {
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            copied = win32test::Utf8(static_cast<const wchar_t*>(GlobalLock(data)));
            GlobalUnlock(data);
        }
        CloseClipboard();
    }
    EXPECT_EQ(copied, expected);
}

} // namespace

namespace {

// Ctrl+F and F3 pressed in the list, as the control reports them.
void PressInList(HWND list, WORD key, bool control, bool shift = false)
{
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = control ? 0x80 : 0;
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
    SendMessageW(list, WM_KEYDOWN, key, 0);
    keys[VK_CONTROL] = 0;
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
}

TEST_F(DetailWindowsTest, CtrlFOpensFindAndF3FindsTheNextRowInTheList)
{
    LoadLines(statement_,
        {Call("2003/04/01", "9:05:03", "府中", "5:58", "12345"), Call("2003/03/31", "23:59:00", "札幌", "0:59", "0"),
            Call("2003/04/02", "10:00:00", "ｻｯﾎﾟﾛ", "3:07", "-300")});
    windows_.showTel();
    ASSERT_TRUE(windows_.telWindow());
    HWND window = windows_.telWindow()->window();
    HWND list = windows_.telWindow()->listView();
    PressInList(list, 'F', true);
    HWND dialog = nullptr;
    for (HWND found = nullptr; (found = FindWindowExW(nullptr, found, nullptr, L"検索")) != nullptr;)
        if (GetWindow(found, GW_OWNER) == window)
            dialog = found;
    ASSERT_NE(dialog, nullptr) << "a Find dialog owned by the list window";
    EXPECT_TRUE(IsWindowVisible(dialog));
    SetDlgItemTextW(dialog, IDC_txtFind, L"サッポロ");
    PressInList(list, VK_F3, false);
    EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED), 2);
    PressInList(list, VK_F3, false);
    EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED), 2) << "the only row";
    SetDlgItemTextW(dialog, IDC_txtFind, L"府中");
    PressInList(list, VK_F3, false, true);
    EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED), 0);
}

} // namespace

namespace {

// The sort arrow a header shows: "up", "down" or "".
std::string SortArrow(HWND list, int column)
{
    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    SendMessageW(header, HDM_GETITEMW, static_cast<WPARAM>(column - 1), reinterpret_cast<LPARAM>(&item));
    return (item.fmt & HDF_SORTUP) ? "up" : (item.fmt & HDF_SORTDOWN) ? "down" : "";
}

TEST_F(DetailWindowsTest, TheSortedHeaderShowsItsDirectionAndTheSelectionStaysInView)
{
    // Far more rows than the window shows, their charges descending in file order.
    std::vector<std::string> lines;
    for (int i = 0; i < 200; ++i)
        lines.push_back(Call("2003/04/01", "08:00:00", "東京", "1:00", std::to_string(1000 - i)));
    LoadLines(statement_, lines);
    windows_.showTel();
    ASSERT_TRUE(windows_.telWindow());
    HWND list = windows_.telWindow()->listView();
    EXPECT_EQ(SortArrow(list, 6), "");

    // Rows 2 (998) and 150 (850) selected; 850 comes first once sorted ascending.
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED;
    item.state = LVIS_SELECTED;
    SendMessageW(list, LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&item));
    SendMessageW(list, LVM_SETITEMSTATE, 150, reinterpret_cast<LPARAM>(&item));
    SendMessageW(list, LVM_ENSUREVISIBLE, 0, FALSE);
    win32test::ClickHeader(list, 6);
    EXPECT_EQ(SortArrow(list, 6), "up");
    std::vector<std::string> selected;
    for (int row = -1;
         (row = static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(row), LVNI_SELECTED))) >= 0;)
        selected.push_back(win32test::CellText(list, row, 5));
    EXPECT_EQ(selected, (std::vector<std::string>{"850", "998"})) << "the same rows stay selected";
    const int top = static_cast<int>(SendMessageW(list, LVM_GETTOPINDEX, 0, 0));
    const int shown = static_cast<int>(SendMessageW(list, LVM_GETCOUNTPERPAGE, 0, 0));
    EXPECT_LE(top, 49) << "850, after 801 to 849, is scrolled into view";
    EXPECT_LT(49, top + shown);

    win32test::ClickHeader(list, 6);
    EXPECT_EQ(SortArrow(list, 6), "down");
    win32test::ClickHeader(list, 3);
    EXPECT_EQ(SortArrow(list, 3), "up");
    EXPECT_EQ(SortArrow(list, 6), "") << "only the sorted column shows an arrow";
}

} // namespace

namespace {

TEST_F(DetailWindowsTest, CtrlASelectsEveryRowAndADividerDoubleClickFitsTheColumn)
{
    LoadLines(statement_,
        {Call("2003/04/01", "9:05:03", "東京都千代田区の大手町の一丁目", "5:58", "12345"),
            Call("2003/03/31", "23:59:00", "札幌", "0:59", "0")});
    windows_.showTel();
    ASSERT_TRUE(windows_.telWindow());
    HWND list = windows_.telWindow()->listView();
    PressInList(list, 'A', true);
    EXPECT_EQ(SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0), 2);
    EXPECT_TRUE(SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_LABELTIP)
        << "a cut first cell unfolds in a tip";

    // The header tells the list of a double click on the divider right of 通話先地域名.
    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    const int before = static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, 3, 0));
    NMHEADERW notice{};
    notice.hdr.hwndFrom = header;
    notice.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(header));
    notice.hdr.code = HDN_DIVIDERDBLCLICKW;
    notice.iItem = 3;
    SendMessageW(list, WM_NOTIFY, notice.hdr.idFrom, reinterpret_cast<LPARAM>(&notice));
    EXPECT_GT(SendMessageW(list, LVM_GETCOLUMNWIDTH, 3, 0), before) << "wide enough for the longest area name";
}

} // namespace

namespace {

POINT CellCentre(HWND list, int row, int column)
{
    RECT cell{};
    cell.top = column;
    cell.left = LVIR_LABEL;
    SendMessageW(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
    return {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
}

POINT HeaderCentre(HWND header, int column)
{
    RECT rect{};
    SendMessageW(header, HDM_GETITEMRECT, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&rect));
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

TEST_F(DetailWindowsTest, ACellOrHeaderCutByItsColumnGivesItsWholeTextForATip)
{
    LoadLines(statement_,
        {Call("2003/04/01", "9:05:03", "東京都千代田区の大手町の一丁目", "5:58", "12345"),
            Call("2003/03/31", "23:59:00", "札幌", "0:59", "0"),
            Connection("mrw0142a", "2003/04/02", "23:34:06", "46:09", "160")});
    windows_.showTel();
    ASSERT_TRUE(windows_.telWindow());
    HWND list = windows_.telWindow()->listView();
    EXPECT_EQ(
        win32test::Utf8(win32::winapi::CutCellTextAt(list, CellCentre(list, 0, 3))), "東京都千代田区の大手町の一丁目");
    EXPECT_EQ(win32test::Utf8(win32::winapi::CutCellTextAt(list, CellCentre(list, 1, 3))), "") << "札幌 fits";
    EXPECT_EQ(win32test::Utf8(win32::winapi::CutCellTextAt(list, CellCentre(list, 0, 6))), "") << "県外 fits";

    windows_.showDup();
    ASSERT_TRUE(windows_.dupWindow());
    HWND header = reinterpret_cast<HWND>(SendMessageW(windows_.dupWindow()->listView(), LVM_GETHEADER, 0, 0));
    EXPECT_EQ(
        win32test::Utf8(win32::winapi::CutHeaderTextAt(header, HeaderCentre(header, 0))), "ダイヤルアップ接続 ID");
    EXPECT_EQ(win32test::Utf8(win32::winapi::CutHeaderTextAt(header, HeaderCentre(header, 3))), "") << "接続料金 fits";
}

// The tooltip of a list, which has the list for a tool.
HWND ListTips(HWND list)
{
    for (HWND tips = nullptr; (tips = FindWindowExW(nullptr, tips, TOOLTIPS_CLASSW, nullptr)) != nullptr;) {
        TOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.hwnd = list;
        tool.uId = reinterpret_cast<UINT_PTR>(list);
        if (SendMessageW(tips, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)))
            return tips;
    }
    return nullptr;
}

// The text of the tip that the mouse resting at a point of window (the list
// or its header) brings up, once its delay has passed; empty when none shows
// within half a minute.
std::string TipOnceTheMouseRests(HWND list, HWND window, POINT point)
{
    POINT screen = point;
    ClientToScreen(window, &screen);
    SetCursorPos(screen.x, screen.y);
    SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    // The list makes its tooltip as the mouse first comes over it.
    HWND tips = ListTips(list);
    if (!tips)
        return "(no tooltip)";
    const ULONGLONG giveUp = GetTickCount64() + 30'000;
    while (!IsWindowVisible(tips) && GetTickCount64() < giveUp) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        win32test::PumpMessages();
    }
    if (!IsWindowVisible(tips))
        return {};
    wchar_t text[256] = {};
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = list;
    tool.uId = reinterpret_cast<UINT_PTR>(window);
    tool.lpszText = text;
    SendMessageW(tips, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(tips, TTM_POP, 0, 0);
    return win32test::Utf8(text);
}

TEST_F(DetailWindowsTest, TheMouseRestingOnACutCellOrHeaderShowsItsWholeTextInATip)
{
    LoadLines(statement_,
        {Call("2003/04/01", "9:05:03", "東京都千代田区の大手町の一丁目", "5:58", "12345"),
            Connection("mrw0142a", "2003/04/02", "23:34:06", "46:09", "160")});
    windows_.showTel();
    ASSERT_TRUE(windows_.telWindow());
    HWND tel = windows_.telWindow()->listView();
    EXPECT_EQ(TipOnceTheMouseRests(tel, tel, CellCentre(tel, 0, 3)), "東京都千代田区の大手町の一丁目");

    windows_.showDup();
    ASSERT_TRUE(windows_.dupWindow());
    HWND dup = windows_.dupWindow()->listView();
    HWND header = reinterpret_cast<HWND>(SendMessageW(dup, LVM_GETHEADER, 0, 0));
    EXPECT_EQ(TipOnceTheMouseRests(dup, header, HeaderCentre(header, 0)), "ダイヤルアップ接続 ID");
}

} // namespace
