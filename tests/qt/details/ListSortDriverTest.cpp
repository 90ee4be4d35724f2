#include "qt/details/ListSortDriver.h"
#include "qt/winapi/ListViewControl.h"
#include "qt/winapi/WindowProps.h"

#include <algorithm>
#include <vector>

#include "tests/qt/details/DetailTestSupport.h"
#include "tests/qt/winapi/QtTestApplication.h"

using namespace details;

namespace {

// One text column per row text given.
void Fill(platform::ListView& list, const std::vector<std::u16string>& texts)
{
    list.AddColumn(QStringLiteral("A"), 80, Qt::AlignLeft);
    list.AddColumn(QStringLiteral("B"), 80, Qt::AlignLeft);
    for (const auto& text : texts) {
        const int row = list.AddItem(u"row");
        list.SetSubItemText(row, 1, text);
    }
}

} // namespace

TEST(DetailSortDriver, SortsOnlyAListViewAndOnlyByAKnownKind)
{
    QTreeView notAList;
    notAList.setObjectName(QStringLiteral("ListView"));
    SortListView(&notAList, 2, 0, 0);
    EXPECT_TRUE(platform::PropNames(&notAList).empty());

    platform::ListView list;
    Fill(list, {u"b", u"a"});
    SortListView(&list, 2, 7, 0);
    EXPECT_EQ(ColumnTexts(list, 2), (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(platform::PropNames(&list).empty());
    SortListView(&list, 2, 0, 0);
    EXPECT_EQ(ColumnTexts(list, 2), (std::vector<std::string>{"a", "b"}));
}

TEST(DetailSortDriver, CallbacksReadTheColumnAndTheOrderFromTheListsProperties)
{
    platform::ListView list;
    Fill(list, {u"1,500", u"980"});
    const platform::LPARAM first = list.ItemData(0), second = list.ItemData(1);
    const auto handle = static_cast<platform::LPARAM>(platform::HandleOf(&list));

    platform::SetPropA(&list, "SORT_KEY", 1);
    platform::SetPropA(&list, "SORT_ORDER", 0);
    EXPECT_EQ(CompareNumberItems(first, second, handle), 1);
    EXPECT_EQ(CompareTextItems(first, second, handle), -1);
    EXPECT_EQ(CompareNumberItems(first, first, handle), 0);
    platform::SetPropA(&list, "SORT_ORDER", 1);
    EXPECT_EQ(CompareNumberItems(first, second, handle), -1);
    platform::SetPropA(&list, "SORT_KEY", 0);
    EXPECT_EQ(CompareTextItems(first, second, handle), 0) << "the first column reads 'row' in both";
}

TEST(DetailSortDriver, ACellTakesPartWithAtMostIts31FirstBytes)
{
    const std::u16string kanji16 = u"東京都千代田区霞が関一丁目二番地";
    platform::ListView list;
    Fill(list, {kanji16, u"a" + kanji16, u"3:07"});

    struct Expected {
        std::u16string text;
        int length;
    };
    const std::vector<Expected> expected = {
        {kanji16.substr(0, 15), 30}, // the 16th character would be cut in half
        {u"a" + kanji16.substr(0, 15), 31},
        {u"3:07", 4},
    };
    for (int row = 0; row < 3; ++row) {
        const SubItemText text = GetSubItemText(&list, row, 1);
        EXPECT_EQ(text.text(), expected[static_cast<std::size_t>(row)].text) << row;
        EXPECT_EQ(text.length(), expected[static_cast<std::size_t>(row)].length) << row;
        EXPECT_EQ(FindItemByParam(&list, list.ItemData(row)), row);
        EXPECT_EQ(GetListItemText(&list, list.ItemData(row), 1).text(), expected[static_cast<std::size_t>(row)].text);
    }
    const platform::LPARAM unknown = list.ItemData(2) + 1;
    EXPECT_EQ(FindItemByParam(&list, unknown), -1);
    EXPECT_EQ(GetListItemText(&list, unknown, 1).text(), u"");
    EXPECT_EQ(GetSubItemText(&list, -1, 1).length(), 0);
}

TEST(DetailSortDriver, ASortOrdersAsTheCallbacksDoComparisonByComparison)
{
    // The cells of every kind, unreadable ones and ties included.
    const std::vector<std::u16string> cells = {u"1,500", u"3:07", u"", u"980", u"2003/04/01 9:05:03", u"abc", u"0:59",
        u"2003/03/31 23:59:00", u"12,000", u"1:00", u"0:60", u"ABC", u"980", u"10:00", u"-300", u"2003/4/1"};
    const std::pair<int, platform::PFNLVCOMPARE> kinds[]
        = {{0, CompareTextItems}, {1, CompareNumberItems}, {2, CompareDateItems}, {3, CompareDurationItems}};
    for (const auto& [kind, callback] : kinds) {
        for (const int order : {0, 1}) {
            platform::ListView list;
            Fill(list, cells);
            const auto handle = static_cast<platform::LPARAM>(platform::HandleOf(&list));
            std::vector<platform::LPARAM> expected;
            for (int row = 0; row < list.ItemCount(); ++row)
                expected.push_back(list.ItemData(row));
            platform::SetPropA(&list, "SORT_KEY", 1);
            platform::SetPropA(&list, "SORT_ORDER", order);
            std::stable_sort(
                expected.begin(), expected.end(), [&, callback = callback](platform::LPARAM a, platform::LPARAM b) {
                    return callback(a, b, handle) < 0;
                });
            platform::RemovePropA(&list, "SORT_KEY");
            platform::RemovePropA(&list, "SORT_ORDER");

            SortListView(&list, 2, kind, order);
            std::vector<platform::LPARAM> sorted;
            for (int row = 0; row < list.ItemCount(); ++row)
                sorted.push_back(list.ItemData(row));
            EXPECT_EQ(sorted, expected) << "kind " << kind << ", order " << order;
        }
    }
}
