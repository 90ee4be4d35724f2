#include "win32/details/ListSortDriver.h"
#include "forms/SortKind.h"
#include "statement/Model.h"
#include "tests/win32/WindowTestSupport.h"
#include "win32/details/DetailWindows.h"
#include "win32/details/DupWindow.h"
#include "win32/details/TelWindow.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using win32test::ClickHeader;
using win32test::ColumnTexts;

// Column numbers of frmTel, from 1.
constexpr int kTelStart = 2;
constexpr int kTelDestination = 3;
constexpr int kTelArea = 4;
constexpr int kTelDuration = 5;
constexpr int kTelCharge = 6;

void SetItemData(HWND list, const std::vector<LPARAM>& itemData)
{
    for (std::size_t row = 0; row < itemData.size(); ++row) {
        LVITEMW item{};
        item.mask = LVIF_PARAM;
        item.iItem = static_cast<int>(row);
        item.lParam = itemData[row];
        ASSERT_TRUE(SendMessageW(list, LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    }
}

std::vector<LPARAM> ItemData(HWND list)
{
    std::vector<LPARAM> itemData;
    const int rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < rows; ++row) {
        LVITEMW item{};
        item.mask = LVIF_PARAM;
        item.iItem = row;
        itemData.push_back(SendMessageW(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)) ? item.lParam : -1);
    }
    return itemData;
}

class ListSortDriverTest : public ::testing::Test {
protected:
    void TearDown() override { windows_.closeAll(); }

    HWND OpenTel(const std::vector<std::string>& lines)
    {
        LoadLines(statement_, lines);
        windows_.showTel();
        return windows_.telWindow() ? windows_.telWindow()->listView() : nullptr;
    }

    HWND OpenDup(const std::vector<std::string>& lines)
    {
        LoadLines(statement_, lines);
        windows_.showDup();
        return windows_.dupWindow() ? windows_.dupWindow()->listView() : nullptr;
    }

    statement::Statement statement_;
    win32::details::DetailWindows windows_{statement_};
};

TEST_F(ListSortDriverTest, AChargeClickSortsAmountsAscendingThenDescending)
{
    HWND list = OpenTel(
        {Call("2003/04/01", "10:00:00", "府中", "1:00", "1500"), Call("2003/04/02", "10:00:00", "府中", "1:00", "980"),
            Call("2003/04/03", "10:00:00", "府中", "1:00", "12000")});
    ASSERT_TRUE(list);
    ClickHeader(list, kTelCharge);
    EXPECT_EQ(ColumnTexts(list, kTelCharge), (std::vector<std::string>{"980", "1,500", "12,000"}));
    ClickHeader(list, kTelCharge);
    EXPECT_EQ(ColumnTexts(list, kTelCharge), (std::vector<std::string>{"12,000", "1,500", "980"}));
    ClickHeader(list, kTelCharge);
    EXPECT_EQ(ColumnTexts(list, kTelCharge), (std::vector<std::string>{"980", "1,500", "12,000"}));
}

TEST_F(ListSortDriverTest, AClickOnAnotherColumnSortsThatColumnAscending)
{
    HWND list = OpenTel({Call("2003/04/01", "10:00:00", "府中", "1:00", "1500", "090-1234-5678"),
        Call("2003/04/02", "10:00:00", "府中", "1:00", "980", "03-1234-5678"),
        Call("2003/04/03", "10:00:00", "府中", "1:00", "12000", "045-111-2222")});
    ASSERT_TRUE(list);
    ClickHeader(list, kTelCharge);
    ClickHeader(list, kTelCharge); // descending
    ClickHeader(list, kTelDestination);
    EXPECT_EQ(ColumnTexts(list, kTelDestination),
        (std::vector<std::string>{"03-1234-5678", "045-111-2222", "090-1234-5678"}));
    EXPECT_EQ(windows_.telWindow()->sortState().SortKey, kTelDestination);
    EXPECT_EQ(windows_.telWindow()->sortState().SortOrder, 0);
}

TEST_F(ListSortDriverTest, StartTimesSortByTimeAcrossMonths)
{
    HWND list = OpenTel({Call("2003/04/01", "0:00:05", "府中", "1:00", "10"),
        Call("2003/03/31", "23:59:00", "府中", "1:00", "10"), Call("2003/04/01", "10:00:00", "府中", "1:00", "10"),
        Call("2003/04/01", "9:05:03", "府中", "1:00", "10"), Call("2002/12/31", "23:59:00", "府中", "1:00", "10")});
    ASSERT_TRUE(list);
    ClickHeader(list, kTelStart);
    // By time, not by text: 9:05:03 comes before 10:00:00 on one day.
    EXPECT_EQ(ColumnTexts(list, kTelStart),
        (std::vector<std::string>{"2002/12/31 23:59:00", "2003/03/31 23:59:00", "2003/04/01 0:00:05",
            "2003/04/01 9:05:03", "2003/04/01 10:00:00"}));
}

TEST_F(ListSortDriverTest, DurationsSortAsMinutesAndSecondsWithUnreadableOnesFirst)
{
    HWND list = OpenTel({Call("2003/04/01", "10:00:00", "a", "10:00", "10"),
        Call("2003/04/02", "10:00:00", "b", "0:59", "10"), Call("2003/04/03", "10:00:00", "c", "", "10"),
        Call("2003/04/04", "10:00:00", "d", "1:02", "10"), Call("2003/04/05", "10:00:00", "e", "12", "10"),
        Call("2003/04/06", "10:00:00", "f", "0:60", "10"), Call("2003/04/07", "10:00:00", "g", "1:00", "10")});
    ASSERT_TRUE(list);
    ClickHeader(list, kTelDuration);
    // '0:60' and '1:00' are equal and keep their order; so do the two that do not read.
    EXPECT_EQ(ColumnTexts(list, kTelArea), (std::vector<std::string>{"c", "e", "b", "f", "g", "d", "a"}));
    ClickHeader(list, kTelDuration);
    EXPECT_EQ(ColumnTexts(list, kTelArea), (std::vector<std::string>{"a", "d", "f", "g", "b", "c", "e"}));
}

TEST_F(ListSortDriverTest, TextIsOrdinalWithoutCaseFolding)
{
    HWND list = OpenTel(
        {Call("2003/04/01", "10:00:00", "abc", "1:00", "10"), Call("2003/04/02", "10:00:00", "ABC", "1:00", "10"),
            Call("2003/04/03", "10:00:00", "府中", "1:00", "10"), Call("2003/04/04", "10:00:00", "Abc", "1:00", "10")});
    ASSERT_TRUE(list);
    ClickHeader(list, kTelArea);
    EXPECT_EQ(ColumnTexts(list, kTelArea), (std::vector<std::string>{"ABC", "Abc", "abc", "府中"}));
}

TEST_F(ListSortDriverTest, TiesKeepTheOrderTheyHadBeforeTheClick)
{
    HWND list = OpenTel({Call("2003/04/01", "10:00:00", "東京", "1:00", "30"),
        Call("2003/04/02", "10:00:00", "府中", "1:00", "10"), Call("2003/04/03", "10:00:00", "東京", "1:00", "20"),
        Call("2003/04/04", "10:00:00", "府中", "1:00", "30"), Call("2003/04/05", "10:00:00", "東京", "1:00", "10")});
    ASSERT_TRUE(list);
    ClickHeader(list, kTelCharge); // 10, 10, 20, 30, 30 by file order within each charge
    EXPECT_EQ(ColumnTexts(list, kTelStart),
        (std::vector<std::string>{"2003/04/02 10:00:00", "2003/04/05 10:00:00", "2003/04/03 10:00:00",
            "2003/04/01 10:00:00", "2003/04/04 10:00:00"}));
    ClickHeader(list, kTelArea); // each area keeps the charge order; 府 (U+5E9C) before 東 (U+6771)
    EXPECT_EQ(ColumnTexts(list, kTelStart),
        (std::vector<std::string>{"2003/04/02 10:00:00", "2003/04/04 10:00:00", "2003/04/05 10:00:00",
            "2003/04/03 10:00:00", "2003/04/01 10:00:00"}));
    EXPECT_EQ(ColumnTexts(list, kTelArea), (std::vector<std::string>{"府中", "府中", "東京", "東京", "東京"}));
}

// A list view of one column holding its cells' texts itself, in a hidden
// window of its own that the caller destroys.
HWND ListOfTexts(const std::vector<std::wstring>& texts)
{
    HWND owner = CreateWindowExW(
        0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    HWND list = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | LVS_REPORT, 0, 0, 200, 200, owner, nullptr,
        GetModuleHandleW(nullptr), nullptr);
    wchar_t heading[] = L"料金";
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = 100;
    column.pszText = heading;
    SendMessageW(list, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
    for (std::size_t row = 0; row < texts.size(); ++row) {
        std::wstring text = texts[row];
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = static_cast<int>(row);
        item.pszText = text.data();
        SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    return list;
}

// Any list view sorts through SortListView, its cells its own and its item data
// whatever its owner gave, two rows sharing one among them.
TEST(ListSortDriver, RowsSharingItemDataSortByTheirOwnCellsAndKeepTheirItemData)
{
    HWND list = ListOfTexts({L"30", L"10", L"20"});
    ASSERT_TRUE(list);
    SetItemData(list, {7, 7, 3});
    constexpr int kNumber = static_cast<int>(forms::SortKind::Number);
    win32::details::SortListView(list, 1, kNumber, 0);
    EXPECT_EQ(ColumnTexts(list, 1), (std::vector<std::string>{"10", "20", "30"}));
    EXPECT_EQ(ItemData(list), (std::vector<LPARAM>{7, 3, 7}));
    win32::details::SortListView(list, 1, kNumber, 1);
    EXPECT_EQ(ColumnTexts(list, 1), (std::vector<std::string>{"30", "20", "10"}));
    EXPECT_EQ(ItemData(list), (std::vector<LPARAM>{7, 3, 7}));
    DestroyWindow(GetParent(list));
}

// What a sort reads of a row in one request: the cell cut as GetSubItemText
// cuts it, though the list may hand back its own copy of a text it holds.
TEST(ListSortDriver, ASortReadsARowsItemDataAndItsCutCellInOneRequest)
{
    HWND list = ListOfTexts({L"0123456789012345678901234567あい", L"府中"});
    ASSERT_TRUE(list);
    SetItemData(list, {42, 7});
    LPARAM itemData = 0;
    const win32::details::SubItemText cut = win32::details::ReadSubItem(list, 0, 0, &itemData);
    EXPECT_EQ(itemData, 42);
    EXPECT_EQ(cut.text(), u"0123456789012345678901234567あ");
    EXPECT_EQ(cut.length(), 30);
    const win32::details::SubItemText area = win32::details::ReadSubItem(list, 1, 0, &itemData);
    EXPECT_EQ(itemData, 7);
    EXPECT_EQ(area.text(), u"府中");
    const win32::details::SubItemText none = win32::details::ReadSubItem(list, 2, 0, &itemData);
    EXPECT_EQ(itemData, -1) << "no third row";
    EXPECT_EQ(none.text(), u"");
    DestroyWindow(GetParent(list));
}

TEST_F(ListSortDriverTest, AreaNamesAgreeingInTheirFirst31BytesCompareEqual)
{
    // Sixteen double-byte characters: the comparison text holds the first fifteen.
    HWND list = OpenTel({Call("2003/04/01", "10:00:00", "あいうえおかきくけこさしすせそン", "1:00", "10"),
        Call("2003/04/02", "10:00:00", "あいうえおかきくけこさしすせそア", "1:00", "10"),
        Call("2003/04/03", "10:00:00", "あいうえおかきくけこさしすせそ", "1:00", "10")});
    ASSERT_TRUE(list);
    ClickHeader(list, kTelArea);
    EXPECT_EQ(ColumnTexts(list, kTelStart),
        (std::vector<std::string>{"2003/04/01 10:00:00", "2003/04/02 10:00:00", "2003/04/03 10:00:00"}));
    ClickHeader(list, kTelArea);
    EXPECT_EQ(ColumnTexts(list, kTelStart),
        (std::vector<std::string>{"2003/04/01 10:00:00", "2003/04/02 10:00:00", "2003/04/03 10:00:00"}));
}

TEST_F(ListSortDriverTest, TheComparisonTextIsTheFirst31BytesInCodePage932)
{
    HWND list = OpenTel({Call("2003/04/01", "10:00:00", "0123456789012345678901234567あい", "1:00", "10"),
        Call("2003/04/02", "10:00:00", "府中", "1:00", "10")});
    ASSERT_TRUE(list);
    // 28 single bytes and one double-byte character fit; the next one does not.
    const win32::details::SubItemText cut = win32::details::GetSubItemText(list, 0, kTelArea - 1);
    EXPECT_EQ(cut.text(), u"0123456789012345678901234567あ");
    EXPECT_EQ(cut.length(), 30);
    const win32::details::SubItemText area = win32::details::GetSubItemText(list, 1, kTelArea - 1);
    EXPECT_EQ(area.text(), u"府中");
    EXPECT_EQ(area.length(), 4);
}

TEST_F(ListSortDriverTest, ConnectionsSortByEveryKind)
{
    HWND list = OpenDup({Connection("user02", "2003/04/03", "21:00:00", "30:00", "610"),
        Connection("user01", "2003/04/01", "08:00:00", "5:00", "1,200"),
        Connection("user03", "2003/04/02", "12:00:00", "46:09", "160")});
    ASSERT_TRUE(list);
    ClickHeader(list, 1);
    EXPECT_EQ(ColumnTexts(list, 1), (std::vector<std::string>{"user01", "user02", "user03"}));
    ClickHeader(list, 2);
    EXPECT_EQ(ColumnTexts(list, 1), (std::vector<std::string>{"user01", "user03", "user02"}));
    ClickHeader(list, 3);
    EXPECT_EQ(ColumnTexts(list, 3), (std::vector<std::string>{"5:00", "30:00", "46:09"}));
    ClickHeader(list, 4);
    EXPECT_EQ(ColumnTexts(list, 4), (std::vector<std::string>{"160", "610", "1,200"}));
    ClickHeader(list, 4);
    EXPECT_EQ(ColumnTexts(list, 4), (std::vector<std::string>{"1,200", "610", "160"}));
}

// Watches the list view's messages: what its properties were while it sorted.
struct SortWatch {
    int sorts = 0;
    HANDLE keyDuringSort = nullptr;
    HANDLE orderDuringSort = nullptr;
};

LRESULT CALLBACK WatchSorts(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    if (message == LVM_SORTITEMS) {
        auto* watch = reinterpret_cast<SortWatch*>(data);
        ++watch->sorts;
        watch->keyDuringSort = GetPropA(window, "SORT_KEY");
        watch->orderDuringSort = GetPropA(window, "SORT_ORDER");
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

TEST_F(ListSortDriverTest, TheSortPropertiesExistOnlyWhileTheListSorts)
{
    HWND list = OpenTel({Call("2003/04/01", "10:00:00", "府中", "1:00", "1500"),
        Call("2003/04/02", "10:00:00", "府中", "1:00", "980")});
    ASSERT_TRUE(list);
    SortWatch watch;
    ASSERT_TRUE(SetWindowSubclass(list, WatchSorts, 1, reinterpret_cast<DWORD_PTR>(&watch)));
    EXPECT_EQ(GetPropA(list, "SORT_KEY"), nullptr);
    ClickHeader(list, kTelCharge);
    ClickHeader(list, kTelCharge);
    RemoveWindowSubclass(list, WatchSorts, 1);
    EXPECT_EQ(watch.sorts, 2);
    // The 0-based column and the order of the second click: descending.
    EXPECT_EQ(reinterpret_cast<INT_PTR>(watch.keyDuringSort), kTelCharge - 1);
    EXPECT_EQ(reinterpret_cast<INT_PTR>(watch.orderDuringSort), 1);
    EXPECT_EQ(GetPropA(list, "SORT_KEY"), nullptr);
    EXPECT_EQ(GetPropA(list, "SORT_ORDER"), nullptr);
}

// Asks the comparator of a running sort about pairs of item data, as the list
// view would, before letting the sort go on.
struct ComparatorWatch {
    std::vector<std::pair<LPARAM, LPARAM>> pairs;
    std::vector<std::vector<int>> answers; // one list per sort
};

LRESULT CALLBACK AskTheComparator(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    if (message == LVM_SORTITEMS) {
        auto* watch = reinterpret_cast<ComparatorWatch*>(data);
        const auto compare = reinterpret_cast<PFNLVCOMPARE>(lParam);
        std::vector<int> answers;
        for (const auto& [first, second] : watch->pairs)
            answers.push_back(compare(first, second, static_cast<LPARAM>(wParam)));
        watch->answers.push_back(answers);
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

TEST_F(ListSortDriverTest, DuringASortTiedRowsAnswerByTheirPlaceBeforeIt)
{
    // Item data are the rows' places in the table: 0 and 2 tie at 10.
    HWND list = OpenTel({Call("2003/04/01", "10:00:00", "府中", "1:00", "10"),
        Call("2003/04/02", "10:00:00", "府中", "1:00", "20"), Call("2003/04/03", "10:00:00", "府中", "1:00", "10")});
    ASSERT_TRUE(list);
    ComparatorWatch watch;
    watch.pairs = {{0, 2}, {2, 0}, {0, 0}, {1, 0}};
    ASSERT_TRUE(SetWindowSubclass(list, AskTheComparator, 1, reinterpret_cast<DWORD_PTR>(&watch)));
    ClickHeader(list, kTelCharge); // ascending
    ClickHeader(list, kTelCharge); // descending: the tie keeps the ascending sort's order
    RemoveWindowSubclass(list, AskTheComparator, 1);
    // A comparator that answered 0 for the tie would leave its order to the
    // list view's own sort, which need not keep it.
    EXPECT_EQ(watch.answers, (std::vector<std::vector<int>>{{-1, 1, 0, 1}, {-1, 1, 0, -1}}));
}

TEST_F(ListSortDriverTest, ACallbackCalledOutsideASortReadsTheRowsThroughTheList)
{
    HWND list = OpenTel({Call("2003/04/01", "10:00:00", "府中", "1:00", "1,500"),
        Call("2003/04/02", "10:00:00", "東京", "1:00", "980")});
    ASSERT_TRUE(list);
    SetPropA(list, "SORT_KEY", reinterpret_cast<HANDLE>(static_cast<INT_PTR>(kTelCharge - 1)));
    const auto handle = reinterpret_cast<LPARAM>(list);
    // Rows carry their place in the table as item data.
    EXPECT_EQ(win32::details::FindItemByParam(list, 1), 1);
    EXPECT_EQ(win32::details::FindItemByParam(list, 7), -1);
    EXPECT_EQ(win32::details::CompareNumberItems(0, 1, handle), 1); // 1,500 after 980
    SetPropA(list, "SORT_ORDER", reinterpret_cast<HANDLE>(1));
    EXPECT_EQ(win32::details::CompareNumberItems(0, 1, handle), -1);
    SetPropA(list, "SORT_KEY", reinterpret_cast<HANDLE>(static_cast<INT_PTR>(kTelArea - 1)));
    EXPECT_EQ(win32::details::CompareTextItems(0, 0, handle), 0);
    RemovePropA(list, "SORT_KEY");
    RemovePropA(list, "SORT_ORDER");
}

TEST_F(ListSortDriverTest, AWindowThatIsNotAListViewIsLeftAsItIs)
{
    HWND list = OpenTel({Call("2003/04/01", "10:00:00", "府中", "1:00", "10")});
    ASSERT_TRUE(list);
    HWND window = windows_.telWindow()->window();
    win32::details::SortListView(window, kTelCharge, 1, 0);
    EXPECT_EQ(GetPropA(window, "SORT_KEY"), nullptr);
}

} // namespace
