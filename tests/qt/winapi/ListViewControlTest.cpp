/*
 * Drives the ListView control through window messages, its own methods and simulated user events.
 * Fill builds columns and rows, GetText copies a cell out by message and checks the bytes around
 * it, and Column reads a whole column back to show the order of the rows. The sort callbacks are
 * plain functions that receive the item data of two rows, not row numbers, so those needing a text
 * search for the row first. One of them reports through the shared probe, which has to be set
 * before the sort starts.
 */
#include "qt/winapi/ListViewControl.h"

#include "locale/CodePage.h"
#include "qt/winapi/ImageList.h"
#include "qt/winapi/ListViewMessages.h"
#include "tests/support/Text.h"

#include <QClipboard>
#include <QHeaderView>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

using namespace qt::winapi;
using namespace locale;

namespace {

// A list of one column per name, one row per text list.
void Fill(ListView& list, const std::vector<std::vector<std::string>>& rows, int columns = 2)
{
    // Columns are appended, so a second call on a list that has them already passes 0 and adds
    // rows only.
    for (int column = 0; column < columns; ++column)
        list.AddColumn(QStringLiteral("C%1").arg(column + 1), 80, Qt::AlignLeft);
    for (const auto& cells : rows) {
        // Each row needs at least its first cell, as at(0) throws on an empty list. Cells left out
        // at the end are never set, which one of the tests below relies on.
        const int row = list.AddItem(U16(cells.at(0)));
        for (std::size_t i = 1; i < cells.size(); ++i)
            list.SetSubItemText(row, static_cast<int>(i), U16(cells[i]));
    }
}

// The return value of the message is kept beside the text, so that a wrong count is seen even when
// the text is right.
struct TextCopy {
    LRESULT copied;
    std::string text;
};

// The buffer holds 64 bytes and the byte after the NUL is inspected too, so bufferSize must not
// exceed 63. A size of 64 could give 63 bytes of text and a look at index 64, where at() throws.
TextCopy GetText(ListView& list, WPARAM row, int subItem, int bufferSize)
{
    std::array<char, 64> buffer;
    // The filler makes each written byte visible: whatever is still '#' was not touched by the
    // control.
    buffer.fill('#');
    LVITEM item;
    item.mask = LVIF_TEXT;
    item.iSubItem = subItem;
    item.pszText = buffer.data();
    item.cchTextMax = bufferSize;
    // For this message the row travels in wParam, so the record's iItem is left alone. The record
    // gives the column, the buffer and its size.
    const LRESULT copied = SendMessageA(&list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
    // With no room even for the NUL the buffer holds no valid string, so an empty text is returned
    // without reading it.
    if (bufferSize <= 0) {
        EXPECT_EQ(buffer[0], '#') << "nothing is written without room for the NUL";
        return {copied, {}};
    }
    // For a text of 12 bytes the NUL has to be at index 12 and the filler must still stand at
    // index 13.
    EXPECT_EQ(buffer.at(static_cast<std::size_t>(copied)), '\0') << "the text ends in a NUL";
    EXPECT_EQ(buffer.at(static_cast<std::size_t>(copied) + 1), '#') << "nothing is written after the NUL";
    return {copied, std::string(buffer.data(), static_cast<std::size_t>(copied))};
}

// Reads the rows from top to bottom as UTF-8, so the result reflects the present order after a
// sort.
std::vector<std::string> Column(const ListView& list, int subItem)
{
    std::vector<std::string> texts;
    for (int row = 0; row < list.ItemCount(); ++row)
        texts.push_back(list.ItemText(row, subItem).toStdString());
    return texts;
}

} // namespace

// Both texts are written in UTF-8 but converted before use, so bufferSize counts bytes of code
// page 932, including the one for the NUL.
struct TextCopyCase {
    const char* what;
    std::string text; // UTF-8
    int bufferSize;
    std::string expected; // UTF-8
};

class ListViewItemText : public ::testing::TestWithParam<TextCopyCase> { };

TEST_P(ListViewItemText, CopiesAtMostBufferSizeLessOneBytesInCodePage932)
{
    const TextCopyCase& c = GetParam();
    ListView list;
    // The text goes into the second column, so the case also shows that iSubItem is honoured.
    Fill(list, {{"first", c.text}});
    const TextCopy copy = GetText(list, 0, 1, c.bufferSize);
    // The count is compared in encoded bytes: fifteen double-byte characters are expected to
    // report 30, not 15.
    const std::string expected = cp932::Encode(U16(c.expected));
    EXPECT_EQ(copy.copied, static_cast<LRESULT>(expected.size()));
    EXPECT_EQ(copy.text, expected);
}

// In code page 932 these take 34 bytes, more than the 31 that a buffer of 32 has room for beside
// the NUL.
const std::string k16Kanji = "東京都千代田区霞が関一丁目二番地三"; // 17 double-byte characters

// A character is never split. From 31 free bytes, fifteen double-byte characters use 30 and the
// last byte stays unused, while a leading "a" makes it 1 + 30 and fills all 31. Half-width
// katakana take one byte each, so 31 of the 33 fit.
INSTANTIATE_TEST_SUITE_P(Cases, ListViewItemText,
    ::testing::Values(TextCopyCase{"short", "03-1234-5678", 32, "03-1234-5678"},
        TextCopyCase{"exactly 31 bytes", std::string(31, 'x'), 32, std::string(31, 'x')},
        TextCopyCase{"longer", std::string(40, 'x'), 32, std::string(31, 'x')},
        TextCopyCase{
            "15 double-byte characters, the 16th would be cut", k16Kanji, 32, "東京都千代田区霞が関一丁目二番"},
        TextCopyCase{"one byte then 15 double-byte characters", "a" + k16Kanji, 32, "a東京都千代田区霞が関一丁目二番"},
        TextCopyCase{"half-width katakana are single bytes", "ｱｲｳｴｵｶｷｸｹｺｱｲｳｴｵｶｷｸｹｺｱｲｳｴｵｶｷｸｹｺｱｲｳ", 32,
            "ｱｲｳｴｵｶｷｸｹｺｱｲｳｴｵｶｷｸｹｺｱｲｳｴｵｶｷｸｹｺｱ"},
        TextCopyCase{"room for the NUL only", "abc", 1, ""}, TextCopyCase{"no room at all", "abc", 0, ""}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(ListViewMessages, TextOfAMissingRowOrCellIsEmpty)
{
    ListView list;
    Fill(list, {{"only"}});
    EXPECT_EQ(GetText(list, 0, 0, 32).text, "only");
    EXPECT_EQ(GetText(list, 0, 1, 32).copied, 0) << "a cell never set";
    EXPECT_EQ(GetText(list, 1, 0, 32).copied, 0) << "past the last row";
    // WPARAM is unsigned, so -1 arrives as its largest value and has to be treated as no row
    // rather than as an index.
    EXPECT_EQ(GetText(list, static_cast<WPARAM>(-1), 0, 32).copied, 0) << "no row";
    EXPECT_EQ(SendMessageA(&list, LVM_GETITEMTEXTA, 0, 0), 0) << "no item record";
}

TEST(ListViewMessages, ItemDataFollowTheirRowsAndAreNeverHandedOutTwice)
{
    ListView list;
    Fill(list, {{"c"}, {"a"}, {"b"}, {"a"}}, 1);
    // Records which text belongs to which item data before the sort, so the pairs can be compared
    // again afterwards.
    std::map<LPARAM, QString> textOf;
    for (int row = 0; row < list.ItemCount(); ++row)
        textOf[list.ItemData(row)] = list.ItemText(row, 0);
    // Two rows have the same text "a", so four distinct keys can only come from distinct item
    // data.
    ASSERT_EQ(textOf.size(), 4u) << "each row carries its own";

    // The lambda must not capture anything, or it could not be converted to the function pointer
    // the message needs. The list therefore comes in through the third argument, as a window
    // handle.
    const auto byText = [](LPARAM first, LPARAM second, LPARAM window) {
        auto* list = static_cast<ListView*>(WindowFromHandle(window));
        const auto text = [&](LPARAM data) {
            for (int row = 0; row < list->ItemCount(); ++row)
                if (list->ItemData(row) == data)
                    return list->ItemText(row, 0);
            return QString();
        };
        return QString::compare(text(first), text(second));
    };
    // The unary plus turns the lambda into a function pointer, which can then be cast to LPARAM.
    SendMessageA(&list, LVM_SORTITEMS, HandleOf(&list), reinterpret_cast<LPARAM>(+byText));
    ASSERT_EQ(Column(list, 0), (std::vector<std::string>{"a", "a", "b", "c"}));
    for (int row = 0; row < list.ItemCount(); ++row)
        EXPECT_EQ(textOf[list.ItemData(row)], list.ItemText(row, 0)) << row;

    list.Clear();
    // No columns are added this time, and the new row must get item data that none of the four
    // earlier rows had.
    Fill(list, {{"new"}}, 0);
    EXPECT_FALSE(textOf.contains(list.ItemData(0))) << "item data of a cleared row never come back";
    EXPECT_EQ(list.ItemData(1), 0) << "past the last row";
}

namespace {

// Returns the control's raw answer, 1 for success and 0 for refusal. Here the row goes in the
// record's iItem and wParam stays 0, unlike in GetText.
LRESULT SetItemData(ListView& list, int row, LPARAM itemData, unsigned mask = LVIF_PARAM)
{
    LVITEM item;
    item.mask = mask;
    item.iItem = row;
    item.lParam = itemData;
    return SendMessageA(&list, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

// Compares instead of subtracting, because LPARAM can be wider than int and a difference might
// overflow or lose its upper bits.
int CompareItemData(LPARAM first, LPARAM second, LPARAM)
{
    return first < second ? -1 : first > second ? 1 : 0;
}

} // namespace

TEST(ListViewMessages, ItemDataSetByAMessageMayBeSharedAndMoveWithTheirRows)
{
    ListView list;
    Fill(list, {{"c"}, {"a"}, {"b"}}, 1);
    EXPECT_EQ(SetItemData(list, 0, 7), 1);
    EXPECT_EQ(SetItemData(list, 1, 7), 1);
    EXPECT_EQ(SetItemData(list, 2, 3), 1);
    EXPECT_EQ(SetItemData(list, 3, 5), 0) << "past the last row";
    EXPECT_EQ(SetItemData(list, -1, 5), 0) << "no row";
    // The record asks for the text as well as the item data, and the whole request is refused
    // instead of being carried out in part.
    EXPECT_EQ(SetItemData(list, 0, 5, LVIF_TEXT | LVIF_PARAM), 0) << "a field other than the item data";
    EXPECT_EQ(SendMessageA(&list, LVM_SETITEMA, 0, 0), 0) << "no item record";

    // The rows c, a and b hold 7, 7 and 3. Sorting by these values brings b to the front, and c
    // stays before a because it was above it.
    EXPECT_EQ(SendMessageA(&list, LVM_SORTITEMS, 0, reinterpret_cast<LPARAM>(&CompareItemData)), 1);
    EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"b", "c", "a"})) << "the two 7s keep their order";
    EXPECT_EQ(list.ItemData(0), 3);
    EXPECT_EQ(list.ItemData(1), 7);
    EXPECT_EQ(list.ItemData(2), 7);
}

namespace {

// The callback of the sort below checks what the control shows it while it sorts.
struct SortProbe {
    // The flags start as true and are only ever combined with &&, so a single failed check during
    // the sort stays recorded to the end.
    ListView* list = nullptr;
    int calls = 0;
    bool rowsStayedPut = true;
    bool lParamSortPassed = true;
};
// A plain function pointer cannot carry state, and lParamSort is itself under test here, so the
// callback reaches the list through this variable.
SortProbe probe;

int CompareFirstLetter(LPARAM first, LPARAM second, LPARAM lParamSort)
{
    ++probe.calls;
    probe.lParamSortPassed = probe.lParamSortPassed && lParamSort == 42;
    // Finds the row by its item data, as the callback is given nothing else to go by.
    const auto text = [](LPARAM data) {
        int row = 0;
        while (row < probe.list->ItemCount() && probe.list->ItemData(row) != data)
            ++row;
        // The rows keep their places until the sort is over.
        probe.rowsStayedPut = probe.rowsStayedPut && probe.list->ItemData(row) == data
            && probe.list->ItemText(row, 1) == QString::number(row);
        // The text is fetched by a message sent from inside the sort, which the control has to
        // answer while it is still sorting. Keeping one letter makes b1, b2 and b3 equal, so that
        // their order shows whether the sort is stable.
        return GetText(*probe.list, static_cast<WPARAM>(row), 0, 32).text.substr(0, 1);
    };
    return text(first).compare(text(second));
}

} // namespace

TEST(ListViewMessages, SortingKeepsEqualRowsInOrderAndReordersOnlyAtTheEnd)
{
    ListView list;
    Fill(list, {{"b1", "0"}, {"a1", "1"}, {"b2", "2"}, {"c1", "3"}, {"a2", "4"}, {"b3", "5"}});
    // Selects c1 in row 3. The sort moves it to row 5, and the selection is expected to go along
    // instead of staying on row 3.
    list.selectionModel()->select(list.model()->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Sets the list and puts the counter and both flags back to their defaults.
    probe = {&list};

    EXPECT_EQ(SendMessageA(&list, LVM_SORTITEMS, 42, reinterpret_cast<LPARAM>(&CompareFirstLetter)), 1);

    EXPECT_GT(probe.calls, 0);
    EXPECT_TRUE(probe.rowsStayedPut);
    EXPECT_TRUE(probe.lParamSortPassed);
    EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"a1", "a2", "b1", "b2", "b3", "c1"}));
    const QModelIndexList selected = list.selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(list.ItemText(selected[0].row(), 0), QStringLiteral("c1")) << "the selection follows its row";
    EXPECT_EQ(SendMessageA(&list, LVM_SORTITEMS, 42, 0), 0) << "no callback, no sort";
}

namespace {

// Compares rows by their item data's remainder by three, so that a third of
// the rows share each key.
int CompareByThirds(LPARAM first, LPARAM second, LPARAM)
{
    // Each remainder lies between -2 and 2, so the difference always fits an int.
    return static_cast<int>(first % 3) - static_cast<int>(second % 3);
}

} // namespace

TEST(ListViewMessages, SortingManyRowsWithEqualKeysKeepsTheirOrder)
{
    // Few rows are kept in order by any sort; this many are not by an unstable one.
    constexpr int kRows = 600;
    ListView list;
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < kRows; ++i)
        rows.push_back({std::to_string(i)});
    Fill(list, rows, 1);
    // The groups are built from the item data the control really handed out, so the test does not
    // assume how those values relate to row numbers.
    std::vector<std::string> expected[3];
    // Walking the rows from top to bottom leaves each group in its original order, which is the
    // order a stable sort has to preserve.
    for (int row = 0; row < kRows; ++row)
        expected[list.ItemData(row) % 3].push_back(std::to_string(row));

    EXPECT_EQ(SendMessageA(&list, LVM_SORTITEMS, 0, reinterpret_cast<LPARAM>(&CompareByThirds)), 1);

    std::vector<std::string> inOrder;
    // Joining the groups for remainders 0, 1 and 2 gives the ascending order the callback asks
    // for.
    for (const auto& group : expected)
        inOrder.insert(inOrder.end(), group.begin(), group.end());
    EXPECT_EQ(Column(list, 0), inOrder);
}

TEST(ListViewControl, IsAListViewAndOtherWindowsAnswerNothing)
{
    ListView list;
    // A plain Qt tree stands for a window that is not a ListView. The record sent to it is
    // complete, so the answer of 0 comes from the kind of window and not from a bad request.
    QTreeView tree;
    EXPECT_EQ(TypeName(&list), QStringLiteral("ListView"));
    EXPECT_EQ(TypeName(&tree), QStringLiteral("QTreeView"));
    std::array<char, 8> buffer{};
    LVITEM item;
    item.mask = LVIF_TEXT;
    item.pszText = buffer.data();
    item.cchTextMax = static_cast<int>(buffer.size());
    EXPECT_EQ(SendMessageA(&tree, LVM_GETITEMTEXTA, 0, reinterpret_cast<LPARAM>(&item)), 0);
    EXPECT_EQ(SendMessageA(&list, 0x0001, 0, 0), 0) << "a message the list does not know";
}

TEST(ListViewControl, AHeaderClickReportsTheColumnFromOneAndNeverSortsTheList)
{
    ListView list;
    // The third column has no cells, yet its header must report a click as well. Three columns of
    // 80 pixels fit the 400 pixel width, so each header can be clicked without scrolling.
    Fill(list, {{"b", "2"}, {"a", "1"}}, 3);
    list.resize(400, 200);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QSignalSpy clicks(&list, &ListView::ColumnClick);

    // The order 2, 1, 3 differs from plain counting, so a signal that merely numbered the clicks
    // would not pass.
    for (const int column : {2, 1, 3}) {
        QHeaderView* header = list.header();
        // Qt numbers header sections from zero while the signal counts from one, hence column - 1.
        const QPoint centre(
            header->sectionViewportPosition(column - 1) + header->sectionSize(column - 1) / 2, header->height() / 2);
        // The click goes to the viewport, because that is the widget of a header that receives
        // mouse events.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    }

    ASSERT_EQ(clicks.size(), 3);
    EXPECT_EQ(clicks[0][0].toInt(), 2);
    EXPECT_EQ(clicks[1][0].toInt(), 1);
    EXPECT_EQ(clicks[2][0].toInt(), 3);
    // The rows were added as b, a, so a sort on the first or second column would have turned them
    // round.
    EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"b", "a"}));
}

TEST(ListViewControl, CopyPutsTheSelectedRowsUnderTheHeadersAsTabSeparatedLines)
{
    ListView list;
    list.AddColumn(QStringLiteral("番号"), 80, Qt::AlignLeft);
    list.AddColumn(QStringLiteral("料金"), 80, Qt::AlignRight);
    for (const auto& [number, charge] : {std::pair{u"03-1", u"1,500"}, {u"03-2", u"980"}, {u"03-3", u"12,000"}}) {
        const int row = list.AddItem(number);
        list.SetSubItemText(row, 1, charge);
    }
    // The rows are selected from the bottom up, while the copied text is expected from the top
    // down. The row between them is not selected and must be missing from the copy.
    list.selectionModel()->select(list.model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    list.selectionModel()->select(list.model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);

    QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);

    // Each line ends in a newline, the last one included, and the header line comes first.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("番号\t料金\n03-1\t1,500\n03-3\t12,000\n"));
}

TEST(ListViewControl, ShowsTheSmallIconAndTheColumnAlignment)
{
    ImageList icons(QSize(16, 16));
    // The picture is larger than the list's icon size on purpose: the icon read back below has to
    // be 16 pixels, not 32.
    QPixmap red(32, 32);
    red.fill(Qt::red);
    icons.Add(QStringLiteral("Telephone"), red);
    ListView list;
    list.SetSmallIcons(&icons);
    list.AddColumn(QStringLiteral("A"), 50, Qt::AlignLeft);
    list.AddColumn(QStringLiteral("B"), 70, Qt::AlignRight);
    list.AddItem(u"with", QStringLiteral("Telephone"));
    list.AddItem(u"without");

    const QAbstractItemModel* model = list.model();
    const auto icon = model->index(0, 0).data(Qt::DecorationRole).value<QPixmap>();
    EXPECT_EQ(icon.size(), QSize(16, 16));
    // A row added without an icon name has no decoration at all, and a row with one shows it in
    // the first column only.
    EXPECT_FALSE(model->index(1, 0).data(Qt::DecorationRole).isValid());
    EXPECT_FALSE(model->index(0, 1).data(Qt::DecorationRole).isValid());
    // The alignment may also contain a vertical flag, so only the horizontal part is compared.
    EXPECT_EQ(model->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
        Qt::AlignRight);
    EXPECT_EQ(
        model->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
        Qt::AlignRight);
    EXPECT_EQ(list.columnWidth(0), 50);
    EXPECT_EQ(list.columnWidth(1), 70);
}

TEST(ListViewControl, TakingTheFocusMarksNoRowUntilAnArrowKeySelectsTheFirst)
{
    ListView list;
    Fill(list, {{"a", "1"}, {"b", "2"}});
    // The events are sent straight to the list, so the test needs neither a visible window nor the
    // real keyboard focus.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&list, &focusIn);
    // An item view in Qt makes a row current by itself when it takes the focus without one. This
    // list has to undo or prevent that.
    EXPECT_FALSE(list.currentIndex().isValid()) << "no focus box on a row";
    EXPECT_TRUE(list.selectionModel()->selectedRows().isEmpty());

    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.currentIndex().row(), 0);
    EXPECT_EQ(list.selectionModel()->selectedRows().size(), 1);

    // A row the user moved to stays marked when the list takes the focus again.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&list, &focusOut);
    // sendEvent delivers at once and does not take ownership, so the same event object on the
    // stack can be sent again.
    QApplication::sendEvent(&list, &focusIn);
    EXPECT_EQ(list.currentIndex().row(), 0);
}

namespace {

// The tooltip shown for a point of a widget, or empty; a tip from before is
// gone first.
QString TipAt(QWidget* widget, const QPoint& point)
{
    QToolTip::hideText();
    // Qt may hide a tooltip with a short delay. Without this wait the tip of an earlier call could
    // be taken for the new one.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    // The event carries the point twice: in the widget's coordinates to find the cell, and on the
    // screen to place the tip.
    QHelpEvent help(QEvent::ToolTip, point, widget->mapToGlobal(point));
    QApplication::sendEvent(widget, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST(ListViewControl, ACellOrHeaderCutByItsColumnShowsItsWholeTextInATooltip)
{
    ImageList icons(QSize(16, 16));
    QPixmap red(16, 16);
    red.fill(Qt::red);
    icons.Add(QStringLiteral("Telephone"), red);
    ListView list;
    list.SetSmallIcons(&icons);
    // The icon takes part of this column's width, leaving the first row's long number less than 96
    // pixels, while "03" has room to spare.
    list.AddColumn(QStringLiteral("電話番号"), 96, Qt::AlignLeft);
    list.AddColumn(QStringLiteral("ダイヤルアップ接続 ID の長い見出し"), 60, Qt::AlignLeft);
    list.AddItem(u"03-0142-7777-0000-1111", QStringLiteral("Telephone"));
    list.SetSubItemText(0, 1, u"12");
    list.AddItem(u"03", QStringLiteral("Telephone"));
    list.SetSubItemText(1, 1, u"長い長い長い長い長い名前");
    list.resize(400, 200);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));

    // visualRect is in viewport coordinates and needs a list that has been laid out, so the list
    // is shown and awaited first.
    const auto cell = [&](int row, int column) { return list.visualRect(list.model()->index(row, column)).center(); };
    // Cell tips are asked for on the viewport, which is where an item view receives its help
    // events. Texts that fit are checked too, since a tip on every cell would be wrong as well.
    EXPECT_EQ(TipAt(list.viewport(), cell(0, 0)), QStringLiteral("03-0142-7777-0000-1111"));
    EXPECT_EQ(TipAt(list.viewport(), cell(1, 0)), QString()) << "03 fits";
    EXPECT_EQ(TipAt(list.viewport(), cell(1, 1)), QStringLiteral("長い長い長い長い長い名前"));
    EXPECT_EQ(TipAt(list.viewport(), cell(0, 1)), QString()) << "12 fits";

    QHeaderView* header = list.header();
    // Columns count from zero here, as the header's own functions do, and the point is the middle
    // of the section.
    const auto section = [&](int column) {
        return QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    };
    EXPECT_EQ(TipAt(header->viewport(), section(1)), QStringLiteral("ダイヤルアップ接続 ID の長い見出し"));
    EXPECT_EQ(TipAt(header->viewport(), section(0)), QString()) << "電話番号 fits";
}

} // namespace
