#include "qt/details/DetailWindows.h"
#include "qt/details/DupWindow.h"
#include "qt/details/TelWindow.h"
#include "qt/winapi/FormControls.h"
#include "qt/winapi/ImageList.h"
#include "qt/winapi/ListViewControl.h"
#include "qt/winapi/WindowProps.h"

#include "tests/support/qt/DetailLists.h"

#include <QDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

using qt::details::DetailListWindow;
using qt::details::DetailWindows;

namespace {

class DetailWindowsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        windows.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    qt::winapi::ListView& ShowTel()
    {
        windows.showTel();
        return Exposed(windows.telWindow());
    }

    qt::winapi::ListView& ShowDup()
    {
        windows.showDup();
        return Exposed(windows.dupWindow());
    }

    static qt::winapi::ListView& Exposed(DetailListWindow* window)
    {
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        auto* list = window->findChild<qt::winapi::ListView*>(QStringLiteral("ListView"));
        EXPECT_NE(list, nullptr);
        return *list;
    }

    statement::Statement statement;
    DetailWindows windows{statement};
};

// Four calls whose dates, durations and charges each order differently as
// text than as values.
const std::vector<std::string> kCalls = {
    Call("2003/04/01", "10:00:00", "東京", "10:00", "1500", "03-0001-0001"),
    Call("2003/03/31", "23:59:00", "大阪", "0:59", "12000", "090-0001-0001"),
    Call("2003/04/01", "09:05:03", "札幌", "2:00", "980", "042-001-0001"),
    Call("2003/04/01", "00:00:05", "那覇", "1:02", "300", "03-0001-0002"),
};

std::vector<std::string> Reversed(std::vector<std::string> texts)
{
    std::reverse(texts.begin(), texts.end());
    return texts;
}

} // namespace

struct WindowLayout {
    bool tel;
    QString objectName;
    QString caption;
    QSize clientSize;
    QString iconKey;
    std::vector<QString> headers;
    std::vector<int> widths;
    std::vector<Qt::Alignment> alignments;
};

TEST_F(DetailWindowsTest, EachWindowHasItsCaptionSizeColumnsAndIcon)
{
    LoadLines(statement, {kCalls[0], Connection("mrw0142a", "2003/04/01", "08:00:00", "3:00", "30")});
    const std::vector<WindowLayout> layouts = {
        {true, "frmTel", "明細 : 電話サービス", QSize(634, 217), "Telephone",
            {"電話番号", "通話開始日時", "通話先電話番号", "通話先地域名", "通話時間", "通話料金", "通話区分"},
            {96, 120, 96, 96, 60, 60, 60},
            {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight,
                Qt::AlignLeft}},
        {false, "frmDup", "明細 : ダイヤルアップ接続サービス", QSize(393, 217), "DialUp",
            {"ダイヤルアップ接続 ID", "接続開始日時", "接続時間", "接続料金"}, {120, 120, 60, 60},
            {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight}},
    };
    for (const WindowLayout& layout : layouts) {
        SCOPED_TRACE(layout.objectName.toStdString());
        qt::winapi::ListView& list = layout.tel ? ShowTel() : ShowDup();
        QWidget* window = list.window();
        EXPECT_EQ(window->objectName(), layout.objectName);
        EXPECT_EQ(window->windowTitle(), layout.caption);
        EXPECT_EQ(window->size(), layout.clientSize);
        EXPECT_EQ(window->parentWidget(), nullptr) << "shown without owner";
        EXPECT_FALSE(window->isModal());
        EXPECT_EQ(window->findChild<QMenuBar*>(), nullptr);
        EXPECT_EQ(list.geometry(), window->rect()) << "the list covers the client area";
        EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectRows);

        auto* icons = window->findChild<qt::winapi::ImageList*>(QStringLiteral("ilsIcon"));
        ASSERT_NE(icons, nullptr);
        EXPECT_EQ(icons->Count(), 1);
        EXPECT_EQ(icons->ImageSize(), QSize(16, 16));
        EXPECT_EQ(list.model()->index(0, 0).data(Qt::DecorationRole).value<QPixmap>().cacheKey(),
            icons->Image(layout.iconKey).cacheKey())
            << "the first cell shows the list's one image";

        const QAbstractItemModel* model = list.model();
        ASSERT_EQ(model->columnCount(), static_cast<int>(layout.headers.size()));
        for (int column = 0; column < model->columnCount(); ++column) {
            const auto i = static_cast<std::size_t>(column);
            EXPECT_EQ(model->headerData(column, Qt::Horizontal).toString(), layout.headers[i]);
            EXPECT_EQ(list.columnWidth(column), layout.widths[i]) << layout.headers[i].toStdString();
            EXPECT_EQ(
                model->index(0, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
                layout.alignments[i])
                << layout.headers[i].toStdString();
        }
    }
}

TEST_F(DetailWindowsTest, CellsShowTheTablesFormattedValues)
{
    LoadLines(statement,
        {
            Call("2003/4/1", "9:05:03", "東京", "3:07", "12345", "090-1234-5678"),
            Call("2003/12/31", "23:59:00", "大阪", "0:09", "-300"),
            Call("2004/01/01", "00:00:00", "札幌", "10:00", "0"),
            Connection("mrw0142a", "2003/04/01", "08:00:00", "1:00:00", "1500"),
        });
    qt::winapi::ListView& tel = ShowTel();
    ASSERT_EQ(tel.ItemCount(), 3);
    std::vector<std::string> first;
    for (int column = 1; column <= 7; ++column)
        first.push_back(ColumnTexts(tel, column)[0]);
    EXPECT_EQ(first,
        (std::vector<std::string>{
            "03-0142-7788", "2003/04/01 9:05:03", "090-1234-5678", "東京", "3:07", "12,345", "県内"}));
    EXPECT_EQ(ColumnTexts(tel, 6), (std::vector<std::string>{"12,345", "-300", "0"}));
    EXPECT_EQ(ColumnTexts(tel, 2),
        (std::vector<std::string>{"2003/04/01 9:05:03", "2003/12/31 23:59:00", "2004/01/01 0:00:00"}));

    qt::winapi::ListView& dup = ShowDup();
    ASSERT_EQ(dup.ItemCount(), 1);
    EXPECT_EQ(dup.ItemText(0, 0), QStringLiteral("mrw0142a"));
    EXPECT_EQ(dup.ItemText(0, 1), QStringLiteral("2003/04/01 8:00:00"));
    EXPECT_EQ(dup.ItemText(0, 2), QStringLiteral("1:00:00"));
    EXPECT_EQ(dup.ItemText(0, 3), QStringLiteral("1,500"));
}

struct HeaderClickCase {
    const char* header;
    std::vector<std::string> ascending;
};

class DetailHeaderClicks : public DetailWindowsTest, public ::testing::WithParamInterface<HeaderClickCase> { };

TEST_P(DetailHeaderClicks, SortByTheColumnsKindAndASecondClickReverses)
{
    LoadLines(statement, kCalls);
    qt::winapi::ListView& list = ShowTel();
    const int column = ColumnOf(list, QString::fromUtf8(GetParam().header));

    ClickHeader(list, column);
    EXPECT_EQ(ColumnTexts(list, column), GetParam().ascending);
    ClickHeader(list, column);
    EXPECT_EQ(ColumnTexts(list, column), Reversed(GetParam().ascending));
    EXPECT_TRUE(qt::winapi::PropNames(&list).empty()) << "the sort's properties are gone";
}

INSTANTIATE_TEST_SUITE_P(Tel, DetailHeaderClicks,
    ::testing::Values(HeaderClickCase{"通話料金", {"300", "980", "1,500", "12,000"}},
        HeaderClickCase{
            "通話開始日時", {"2003/03/31 23:59:00", "2003/04/01 0:00:05", "2003/04/01 9:05:03", "2003/04/01 10:00:00"}},
        HeaderClickCase{"通話時間", {"0:59", "1:02", "2:00", "10:00"}},
        HeaderClickCase{"通話先電話番号", {"03-0001-0001", "03-0001-0002", "042-001-0001", "090-0001-0001"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(DetailWindowsTest, DialUpColumnsSortByTheirKinds)
{
    LoadLines(statement,
        {
            Connection("b", "2003/04/02", "10:00:00", "10:00", "1500"),
            Connection("a", "2003/04/02", "09:00:00", "0:59", "980"),
            Connection("c", "2003/04/01", "23:00:00", "2:00", "12000"),
        });
    qt::winapi::ListView& list = ShowDup();
    ClickHeader(list, 4);
    EXPECT_EQ(ColumnTexts(list, 4), (std::vector<std::string>{"980", "1,500", "12,000"}));
    ClickHeader(list, 3);
    EXPECT_EQ(ColumnTexts(list, 3), (std::vector<std::string>{"0:59", "2:00", "10:00"}));
    ClickHeader(list, 2);
    EXPECT_EQ(ColumnTexts(list, 1), (std::vector<std::string>{"c", "a", "b"}));
    ClickHeader(list, 1);
    EXPECT_EQ(ColumnTexts(list, 1), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(DetailWindowsTest, AreaNamesThatAgreeInTheirFirst31BytesKeepTheirOrder)
{
    // 15 double-byte characters are 30 bytes; the 16th does not fit in 31.
    const std::string shared = "東京都千代田区霞が関一丁目二番";
    const std::string south = shared + "南", north = shared + "北"; // 北 comes before 南 in full
    LoadLines(statement,
        {
            Call("2003/04/01", "08:00:00", south, "1:00", "10"),
            Call("2003/04/01", "09:00:00", "東京", "1:00", "10"),
            Call("2003/04/01", "10:00:00", north, "1:00", "10"),
        });
    qt::winapi::ListView& list = ShowTel();
    const int area = ColumnOf(list, QStringLiteral("通話先地域名"));

    ClickHeader(list, area);
    EXPECT_EQ(ColumnTexts(list, area), (std::vector<std::string>{"東京", south, north}));
    ClickHeader(list, area);
    EXPECT_EQ(ColumnTexts(list, area), (std::vector<std::string>{south, north, "東京"}));
}

TEST_F(DetailWindowsTest, EqualRowsKeepThePreviousOrderSoTwoClicksSortByTwoKeys)
{
    LoadLines(statement,
        {
            Call("2003/04/02", "08:00:00", "大阪", "1:00", "40"),
            Call("2003/04/01", "08:00:00", "東京", "1:00", "10"),
            Call("2003/04/01", "09:00:00", "大阪", "1:00", "40"),
            Call("2003/04/03", "08:00:00", "東京", "1:00", "10"),
        });
    qt::winapi::ListView& list = ShowTel();
    ClickHeader(list, 2);
    ClickHeader(list, 6);
    EXPECT_EQ(ColumnTexts(list, 2),
        (std::vector<std::string>{
            "2003/04/01 8:00:00", "2003/04/03 8:00:00", "2003/04/01 9:00:00", "2003/04/02 8:00:00"}));
}

TEST_F(DetailWindowsTest, ReopeningShowsFileOrderAndTheFirstClickSortsAscending)
{
    LoadLines(statement, kCalls);
    const std::vector<std::string> fileOrder = {"1,500", "12,000", "980", "300"};
    const std::vector<std::string> ascending = {"300", "980", "1,500", "12,000"};
    qt::winapi::ListView& list = ShowTel();
    ClickHeader(list, 6);
    ASSERT_EQ(ColumnTexts(list, 6), ascending);

    windows.telWindow()->showMinimized();
    windows.showTel();
    EXPECT_EQ(&list, windows.telWindow()->listView()) << "an open window is only brought forward";
    EXPECT_FALSE(windows.telWindow()->isMinimized());
    EXPECT_EQ(ColumnTexts(list, 6), ascending);

    windows.telWindow()->close();
    EXPECT_EQ(windows.telWindow(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    qt::winapi::ListView& reopened = ShowTel();
    EXPECT_EQ(windows.telWindow()->sortState().SortKey, 0);
    EXPECT_EQ(ColumnTexts(reopened, 6), fileOrder);
    ClickHeader(reopened, 6);
    EXPECT_EQ(ColumnTexts(reopened, 6), ascending);
}

TEST_F(DetailWindowsTest, ClosingBothThenLoadingListsOnlyTheNewRows)
{
    LoadLines(statement, {kCalls[0], kCalls[1], Connection("old", "2003/04/01", "08:00:00", "3:00", "30")});
    ShowTel();
    ShowDup();
    QPointer<QWidget> tel = windows.telWindow(), dup = windows.dupWindow();

    windows.closeAll();
    EXPECT_EQ(windows.telWindow(), nullptr);
    EXPECT_EQ(windows.dupWindow(), nullptr);
    EXPECT_FALSE(tel->isVisible());
    EXPECT_FALSE(dup->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tel.isNull() && dup.isNull()) << "closing discards the windows";

    LoadLines(statement, {kCalls[2], Connection("new", "2003/05/01", "08:00:00", "3:00", "30")});
    EXPECT_EQ(ColumnTexts(ShowTel(), 6), std::vector<std::string>{"980"});
    EXPECT_EQ(ColumnTexts(ShowDup(), 1), std::vector<std::string>{"new"});
    windows.closeAll();
    windows.closeAll(); // closing what is not open does nothing
}

TEST_F(DetailWindowsTest, ResizingGrowsTheListAndColumnsKeepTheirWidths)
{
    LoadLines(statement, kCalls);
    qt::winapi::ListView& list = ShowTel();
    QWidget* window = list.window();
    window->resize(900, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(list.geometry(), QRect(0, 0, 900, 500));
    EXPECT_EQ(list.columnWidth(0), 96);
    EXPECT_EQ(list.columnWidth(6), 60) << "the last column does not stretch";
}

TEST_F(DetailWindowsTest, ATableAtItsLimitListsEveryRow)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 32767; ++i)
        lines.push_back(Call("2003/04/01", "08:00:00", "東京", "1:00", std::to_string(i)));
    LoadLines(statement, lines);
    ASSERT_EQ(statement.telDetails.Count(), 32767);
    qt::winapi::ListView& list = ShowTel();
    ASSERT_EQ(list.ItemCount(), 32767);
    EXPECT_EQ(list.ItemText(32766, 5), QStringLiteral("32,766"));
    ClickHeader(list, 6);
    ClickHeader(list, 6);
    EXPECT_EQ(list.ItemText(0, 5), QStringLiteral("32,766"));
    EXPECT_EQ(list.ItemText(32766, 5), QStringLiteral("0"));
}

TEST_F(DetailWindowsTest, CtrlFFindsInEitherList)
{
    LoadLines(statement,
        {kCalls[0], kCalls[1], kCalls[2], Connection("mrw0142a", "2003/04/01", "08:00:00", "3:00", "30"),
            Connection("mrw0142b", "2003/04/02", "08:00:00", "3:00", "30")});
    for (qt::winapi::ListView* list : {&ShowTel(), &ShowDup()}) {
        QWidget* window = list->window();
        SCOPED_TRACE(window->objectName().toStdString());
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
        auto* dialog = window->findChild<QDialog*>(QStringLiteral("frmFind"));
        ASSERT_NE(dialog, nullptr);
        qt::winapi::FindControl<QLineEdit>(dialog, "txtFind")->setText(QStringLiteral("０１４２ｂ")); // full-width
        QTest::mouseClick(qt::winapi::FindControl<QPushButton>(dialog, "cmdFindNext"), Qt::LeftButton);
        qt::winapi::FindControl<QLineEdit>(dialog, "txtFind")->setText(QStringLiteral("札幌"));
        QTest::mouseClick(qt::winapi::FindControl<QPushButton>(dialog, "cmdFindNext"), Qt::LeftButton);
        dialog->close();
    }
    EXPECT_EQ(ShowTel().currentIndex().row(), 2) << "札幌";
    EXPECT_EQ(ShowDup().currentIndex().row(), 1) << "mrw0142b; no 札幌 among the connections";
}

TEST_F(DetailWindowsTest, TheSortedHeaderShowsItsDirectionAndTheSelectionStaysInView)
{
    // Far more rows than the window shows, their charges descending in file order.
    std::vector<std::string> lines;
    for (int i = 0; i < 200; ++i)
        lines.push_back(Call("2003/04/01", "08:00:00", "東京", "1:00", std::to_string(1000 - i)));
    LoadLines(statement, lines);
    qt::winapi::ListView& list = ShowTel();
    EXPECT_FALSE(list.header()->isSortIndicatorShown()) << "file order, no column sorted";

    // Row 2 (998) and row 150 (850) selected; 850 comes first once sorted ascending.
    for (const int row : {2, 150})
        list.selectionModel()->select(
            list.model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    list.scrollToTop();
    ClickHeader(list, 6);
    EXPECT_TRUE(list.header()->isSortIndicatorShown());
    EXPECT_EQ(list.header()->sortIndicatorSection(), 5);
    EXPECT_EQ(list.header()->sortIndicatorOrder(), Qt::AscendingOrder);
    QStringList selected;
    for (const QModelIndex& index : list.selectionModel()->selectedRows())
        selected << list.ItemText(index.row(), 5);
    selected.sort();
    EXPECT_EQ(selected, (QStringList{"850", "998"})) << "the same rows stay selected";
    const int first = 49; // after 801 to 849
    EXPECT_EQ(list.ItemText(first, 5), QStringLiteral("850"));
    EXPECT_TRUE(list.viewport()->rect().intersects(list.visualRect(list.model()->index(first, 0))))
        << "the first selected row is scrolled into view";

    ClickHeader(list, 6);
    EXPECT_EQ(list.header()->sortIndicatorOrder(), Qt::DescendingOrder);
    ClickHeader(list, 3);
    EXPECT_EQ(list.header()->sortIndicatorSection(), 2) << "the arrow moves to the column sorted";
    EXPECT_EQ(list.header()->sortIndicatorOrder(), Qt::AscendingOrder);
}
