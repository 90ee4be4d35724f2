#include "qt/details/ListSortDriver.h"
#include "qt/winapi/ListViewControl.h"
#include "qt/winapi/WindowProps.h"
#include "sortrules/SortRules.h"

#include <algorithm>
#include <vector>

#include "tests/support/qt/DetailLists.h"

using namespace qt::details;
using namespace sortrules;

namespace {

// One text column per row text given.
void Fill(qt::winapi::ListView& list, const std::vector<std::u16string>& texts)
{
    list.AddColumn(QStringLiteral("A"), 80, Qt::AlignLeft);
    list.AddColumn(QStringLiteral("B"), 80, Qt::AlignLeft);
    for (const auto& text : texts) {
        const int row = list.AddItem(u"row");
        list.SetSubItemText(row, 1, text);
    }
}

void SetItemData(qt::winapi::ListView& list, const std::vector<qt::winapi::LPARAM>& itemData)
{
    for (std::size_t row = 0; row < itemData.size(); ++row) {
        qt::winapi::LVITEM item;
        item.mask = qt::winapi::LVIF_PARAM;
        item.iItem = static_cast<int>(row);
        item.lParam = itemData[row];
        ASSERT_EQ(
            qt::winapi::SendMessageA(&list, qt::winapi::LVM_SETITEMA, 0, reinterpret_cast<qt::winapi::LPARAM>(&item)),
            1);
    }
}

std::vector<qt::winapi::LPARAM> ItemData(const qt::winapi::ListView& list)
{
    std::vector<qt::winapi::LPARAM> itemData;
    for (int row = 0; row < list.ItemCount(); ++row)
        itemData.push_back(list.ItemData(row));
    return itemData;
}

} // namespace

TEST(DetailSortDriver, SortsOnlyAListViewAndOnlyByAKnownKind)
{
    QTreeView notAList;
    notAList.setObjectName(QStringLiteral("ListView"));
    SortListView(&notAList, 2, 0, 0);
    EXPECT_TRUE(qt::winapi::PropNames(&notAList).empty());

    qt::winapi::ListView list;
    Fill(list, {u"b", u"a"});
    SortListView(&list, 2, 7, 0);
    EXPECT_EQ(ColumnTexts(list, 2), (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(qt::winapi::PropNames(&list).empty());
    SortListView(&list, 2, 0, 0);
    EXPECT_EQ(ColumnTexts(list, 2), (std::vector<std::string>{"a", "b"}));
}

TEST(DetailSortDriver, SortsByTheColumnKeyInTheGivenOrder)
{
    qt::winapi::ListView list;
    Fill(list, {u"1,500", u"980", u"12,000"});
    SortListView(&list, 2, 1, 0);
    EXPECT_EQ(ColumnTexts(list, 2), (std::vector<std::string>{"980", "1,500", "12,000"}));
    SortListView(&list, 2, 1, 1);
    EXPECT_EQ(ColumnTexts(list, 2), (std::vector<std::string>{"12,000", "1,500", "980"}));
    SortListView(&list, 2, 0, 0);
    EXPECT_EQ(ColumnTexts(list, 2), (std::vector<std::string>{"1,500", "12,000", "980"})) << "as text";
    SortListView(&list, 1, 1, 1);
    EXPECT_EQ(ColumnTexts(list, 2), (std::vector<std::string>{"1,500", "12,000", "980"}))
        << "the first column reads 'row' in every row, so nothing moves";
    EXPECT_TRUE(qt::winapi::PropNames(&list).empty());
}

TEST(DetailSortDriver, RowsSharingItemDataSortByTheirOwnCellsAndKeepTheirItemData)
{
    qt::winapi::ListView list;
    Fill(list, {u"30", u"10", u"20"});
    SetItemData(list, {7, 7, 3});
    SortListView(&list, 2, 1, 0);
    EXPECT_EQ(ColumnTexts(list, 2), (std::vector<std::string>{"10", "20", "30"}));
    EXPECT_EQ(ItemData(list), (std::vector<qt::winapi::LPARAM>{7, 3, 7}));
    SortListView(&list, 2, 1, 1);
    EXPECT_EQ(ColumnTexts(list, 2), (std::vector<std::string>{"30", "20", "10"}));
    EXPECT_EQ(ItemData(list), (std::vector<qt::winapi::LPARAM>{7, 3, 7}));
}

TEST(DetailSortDriver, ACellTakesPartWithAtMostIts31FirstBytes)
{
    const std::u16string kanji16 = u"東京都千代田区霞が関一丁目二番地";
    const std::u16string aKanji16 = std::u16string(u"a").append(kanji16);
    qt::winapi::ListView list;
    Fill(list, {kanji16, aKanji16, u"3:07"});

    struct Expected {
        std::u16string text;
        int length;
    };
    const std::vector<Expected> expected = {
        {kanji16.substr(0, 15), 30}, // the 16th character would be cut in half
        {aKanji16.substr(0, 16), 31},
        {u"3:07", 4},
    };
    for (int row = 0; row < 3; ++row) {
        const SubItemText text = GetSubItemText(&list, row, 1);
        EXPECT_EQ(text.text(), expected[static_cast<std::size_t>(row)].text) << row;
        EXPECT_EQ(text.length(), expected[static_cast<std::size_t>(row)].length) << row;
    }
    EXPECT_EQ(GetSubItemText(&list, -1, 1).length(), 0);
    EXPECT_EQ(GetSubItemText(&list, 3, 1).length(), 0);
}

TEST(DetailSortDriver, ASortOrdersAsTheComparatorsOrderTheComparisonTexts)
{
    // The cells of every kind, unreadable ones and ties included.
    const std::vector<std::u16string> cells = {u"1,500", u"3:07", u"", u"980", u"2003/04/01 9:05:03", u"abc", u"0:59",
        u"2003/03/31 23:59:00", u"12,000", u"1:00", u"0:60", u"ABC", u"980", u"10:00", u"-300", u"2003/4/1",
        u"東京都千代田区霞が関一丁目二番地", u"東京都千代田区霞が関一丁目二番町"};
    using Comparator = Order (*)(std::u16string_view, std::u16string_view, SortDirection);
    const std::pair<int, Comparator> kinds[]
        = {{0, CompareText}, {1, CompareNumber}, {2, CompareDate}, {3, CompareDuration}};
    for (const auto& [kind, comparator] : kinds) {
        for (const int order : {0, 1}) {
            qt::winapi::ListView list;
            Fill(list, cells);
            const SortDirection direction = order == 0 ? SortDirection::Ascending : SortDirection::Descending;
            std::vector<int> rows(cells.size());
            for (int row = 0; row < static_cast<int>(rows.size()); ++row)
                rows[static_cast<std::size_t>(row)] = row;
            std::stable_sort(rows.begin(), rows.end(), [&, comparator = comparator](int a, int b) {
                return comparator(GetSubItemText(&list, a, 1).text(), GetSubItemText(&list, b, 1).text(), direction)
                    == Order::Before;
            });
            std::vector<qt::winapi::LPARAM> expected;
            for (const int row : rows)
                expected.push_back(list.ItemData(row));

            SortListView(&list, 2, kind, order);
            std::vector<qt::winapi::LPARAM> sorted;
            for (int row = 0; row < list.ItemCount(); ++row)
                sorted.push_back(list.ItemData(row));
            EXPECT_EQ(sorted, expected) << "kind " << kind << ", order " << order;
        }
    }
}
