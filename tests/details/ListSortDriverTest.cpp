#include "ListSortDriver.h"
#include "ListViewControl.h"
#include "WindowProps.h"

#include "../platform/QtTestApplication.h"
#include "DetailTestSupport.h"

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
    list.SetSorted(true);
    SortListView(&list, 2, 7, 0);
    EXPECT_FALSE(list.IsSorted()) << "the list's own sorting is switched off first";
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
