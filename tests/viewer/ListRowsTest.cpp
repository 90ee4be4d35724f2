#include "viewer/ListRows.h"
#include "viewer/CopyText.h"

#include "statement/Model.h"
#include "tests/support/StatementLines.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sortrules::DetailWindow;

std::vector<std::string> RowTexts(viewer::ListRows& rows, int index)
{
    std::vector<std::string> texts;
    for (const std::u16string_view cell : rows.Cells(index))
        texts.push_back(Utf8(cell));
    return texts;
}

TEST(ListRowsTest, ACallShowsItsFieldsInTheColumnsOrderFormattedForTheList)
{
    statement::Statement statement;
    LoadLines(statement,
        {Call("2003/04/01", "09:05:03", "府中", "5:58", "0"), Call("2003/04/30", "23:59:59", "大阪", "12:00", "12345"),
            Call("2003/05/01", "00:00:00", "東京", "0:30", "-300", "03-3333-4444")});
    viewer::ListRows rows(DetailWindow::Tel, statement);
    ASSERT_EQ(rows.RowCount(), 3);
    ASSERT_EQ(rows.ColumnCount(), 7);
    EXPECT_EQ(RowTexts(rows, 0),
        (std::vector<std::string>{"03-0142-7788", "2003/04/01 9:05:03", "042-033-2782", "府中", "5:58", "0", "県内"}));
    EXPECT_EQ(RowTexts(rows, 1),
        (std::vector<std::string>{
            "03-0142-7788", "2003/04/30 23:59:59", "042-033-2782", "大阪", "12:00", "12,345", "県内"}));
    EXPECT_EQ(RowTexts(rows, 2),
        (std::vector<std::string>{
            "03-0142-7788", "2003/05/01 0:00:00", "03-3333-4444", "東京", "0:30", "-300", "県内"}));
    // One cell at a time, as a list asks for them while it paints or sorts.
    EXPECT_EQ(Utf8(rows.Cell(1, 5)), "12,345");
    EXPECT_EQ(Utf8(rows.Cell(2, 1)), "2003/05/01 0:00:00");
    EXPECT_EQ(Utf8(rows.Cell(0, 3)), "府中");
}

TEST(ListRowsTest, AConnectionShowsItsFieldsInTheColumnsOrder)
{
    statement::Statement statement;
    LoadLines(statement, {Connection("user01", "2003/04/03", "21:00:00", "30:00", "1500")});
    viewer::ListRows rows(DetailWindow::Dup, statement);
    ASSERT_EQ(rows.RowCount(), 1);
    EXPECT_EQ(RowTexts(rows, 0), (std::vector<std::string>{"user01", "2003/04/03 21:00:00", "30:00", "1,500"}));
}

TEST(ListRowsTest, AnEmptyTableHasNoRowsButItsColumns)
{
    statement::Statement statement;
    viewer::ListRows rows(DetailWindow::Dup, statement);
    EXPECT_EQ(rows.RowCount(), 0);
    EXPECT_EQ(rows.ColumnCount(), 4);
}

TEST(CopyTextTest, GivesTheHeadersAndTheRowsAsTabSeparatedLines)
{
    const std::vector<std::u16string> headers{u"電話番号", u"通話料金"};
    const std::vector<std::vector<std::u16string>> cells{{u"03-1", u"980"}, {u"03-2", u"1,500"}, {u"03-3", u""}};
    const viewer::CellTextOf cellText
        = [&](int row, int column) { return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]; };
    const std::vector<int> rows{2, 0};
    EXPECT_EQ(viewer::CopyText(headers, rows, cellText, u"\r\n"), u"電話番号\t通話料金\r\n03-3\t\r\n03-1\t980\r\n");
    EXPECT_EQ(viewer::CopyText(headers, std::vector<int>{1}, cellText, u"\n"), u"電話番号\t通話料金\n03-2\t1,500\n");
    EXPECT_EQ(viewer::CopyText(headers, {}, cellText, u"\n"), u"");
}

} // namespace
