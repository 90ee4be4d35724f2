// frmAnalysis on Linux: what only this front end has, the menu and the
// window's layout, the widths and alignments of its lists, the colours and
// icons of the check's marks, tooltips, the chart, Find and the keys of a tab
// dialog (what both front ends share is stated in tests/viewer/behaviours/).
#include "qt/mainwin/MainWindow.h"
#include "qt/resources/Resources.h"
#include "qt/winapi/FormControls.h"
#include "qt/winapi/ListViewControl.h"
#include "qt/winapi/MessageBox.h"
#include "statement/Model.h"
#include "tests/support/qt/StatementFiles.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChartView>
#include <QtCharts/QStackedBarSeries>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Three calls and a connection in a period of four days; the summary's call
// charge is 10 yen short of the rows', and its total leaves out other charges.
constexpr std::u16string_view kStatement
    = u"01,ご利用明細,03-1111-2222,住宅用,2003/04/01～2003/04/04\r\n"
      u"02,ご請求金額,\"1,000\"\r\n"
      u"10,電話サービス,3,0:10:00,200\r\n"
      u"12,03-1111-2222,2003/04/01,08:48:02,06-0318-2290,大阪,5:00,120,県外\r\n"
      u"12,03-1111-2222,2003/04/01,09:00:00,03-0263-1150,東京,2:00,10,市内\r\n"
      u"12,03-1111-2222,2003/04/04,10:00:00,090-0071-4415,携帯電話,3:00,80,携帯\r\n"
      u"20,ダイヤルアップ接続サービス,1,0:30:00,610\r\n"
      u"22,user01,2003/04/03,21:00:00,,,30:00,610\r\n";

// The same rows under a summary that adds up.
const std::u16string kStatementThatAddsUp = [] {
    std::u16string text(kStatement);
    text.replace(text.find(u"\"1,000\""), 7, u"820");
    text.replace(text.find(u"0:10:00,200"), 11, u"0:10:00,210");
    return text;
}();

QWidget* OpenWindow(const char* name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name) && window->isVisible())
            return window;
    }
    return nullptr;
}

QStringList Row(const qt::winapi::ListView* list, int row)
{
    QStringList texts;
    for (int column = 0; column < list->model()->columnCount(); ++column)
        texts << list->ItemText(row, column);
    return texts;
}

class AnalysisWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qt::winapi::SetMessageBoxHandler(
            [this](QWidget*, const QString& text, const QString&, qt::winapi::MessageBoxIcon) { messages_ << text; });
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }
    void TearDown() override { qt::winapi::SetMessageBoxHandler({}); }

    void open(const QString& name, std::u16string_view text)
    {
        window_.openStatement(mainwintest::WriteStatement(dir_.filePath(name), text));
    }

    QAction* menuItem() const { return window_.findChild<QAction*>(QStringLiteral("mnuAnalysis")); }

    QWidget* openAnalysis()
    {
        menuItem()->trigger();
        return OpenWindow("frmAnalysis");
    }

    QTemporaryDir dir_;
    statement::Statement statement_;
    qt::mainwin::MainWindow window_{statement_};
    QStringList messages_;
};

TEST_F(AnalysisWindowTest, TheViewMenuOpensAWindowOfItsOwnWithEveryControlNamed)
{
    auto* mnuView = window_.findChild<QMenu*>(QStringLiteral("mnuView"));
    ASSERT_NE(mnuView, nullptr);
    EXPECT_EQ(mnuView->title(), QStringLiteral("表示(&V)"));
    const QList<QAction*> menus = window_.menuBar()->actions();
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[1], mnuView->menuAction()); // between File and Help
    ASSERT_NE(menuItem(), nullptr);
    EXPECT_EQ(menuItem()->text(), QStringLiteral("集計(&S)..."));

    open(QStringLiteral("april.csv"), kStatement);
    ASSERT_TRUE(menuItem()->isEnabled());
    QWidget* frmAnalysis = openAnalysis();
    ASSERT_NE(frmAnalysis, nullptr);
    EXPECT_EQ(frmAnalysis->windowTitle(), QStringLiteral("集計"));
    // The detail windows' icon.
    EXPECT_EQ(frmAnalysis->windowIcon().pixmap(16, 16).toImage(),
        QPixmap(QString::fromLatin1(qt::resources::kDetailIcon16)).toImage());
    EXPECT_EQ(frmAnalysis->parentWidget(), nullptr);
    EXPECT_FALSE(frmAnalysis->isModal());
    EXPECT_TRUE(window_.isEnabled());
    EXPECT_EQ(openAnalysis(), frmAnalysis); // an open window is only raised

    for (const char* name : {"lvwCheck", "lvwTelByDay", "lvwTelByArea", "lvwTelByKind", "lvwTelByNumber", "lvwDupByDay",
             "chtChargeByDay", "tabBreakdowns", "lblCompleteness"}) {
        QWidget* control = frmAnalysis->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_FALSE(control->accessibleName().isEmpty()) << name;
    }
}

// In layout pixels (96 to the inch, 15 twips to a pixel), which Qt scales to
// the screen's own dots per inch.
struct Placed {
    const char* name;
    QRect geometry; // relative to the window, a page's to its tab strip
};

std::string Text(const QRect& rect)
{
    return QStringLiteral("(%1, %2) %3 x %4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .toStdString();
}

// A page is placed once it is shown.
void ExpectPlaced(QWidget* window, const std::vector<Placed>& controls)
{
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("tabBreakdowns"));
    ASSERT_NE(tabs, nullptr);
    for (const Placed& c : controls) {
        SCOPED_TRACE(c.name);
        auto* widget = window->findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(widget, nullptr);
        const bool page = tabs->indexOf(widget) >= 0;
        if (page)
            tabs->setCurrentWidget(widget);
        const QWidget* parent = page ? tabs : window;
        EXPECT_EQ(Text(QRect(widget->mapTo(parent, QPoint(0, 0)), widget->size())), Text(c.geometry));
    }
}

// Every row of the check shows whole, with no scroll bar.
void ExpectWholeCheck(const qt::winapi::ListView* lvwCheck)
{
    ASSERT_EQ(lvwCheck->ItemCount(), 7);
    for (int row = 0; row < lvwCheck->ItemCount(); ++row) {
        SCOPED_TRACE(row);
        const QModelIndex last = lvwCheck->model()->index(row, lvwCheck->model()->columnCount() - 1);
        EXPECT_TRUE(lvwCheck->viewport()->rect().contains(lvwCheck->visualRect(last)));
    }
    EXPECT_FALSE(lvwCheck->verticalScrollBar()->isVisible());
    EXPECT_FALSE(lvwCheck->horizontalScrollBar()->isVisible());
}

TEST_F(AnalysisWindowTest, TheControlsSitWhereTheFormPlacesThemAndTheTabsFollowTheWindowsSize)
{
    open(QStringLiteral("april.csv"), kStatementThatAddsUp);
    QWidget* frmAnalysis = openAnalysis();
    ASSERT_NE(frmAnalysis, nullptr);
    EXPECT_EQ(frmAnalysis->size(), QSize(600, 480));
    const QRect page(2, 24, 580, 262);
    ExpectPlaced(frmAnalysis,
        {{"lblCompleteness", QRect(8, 8, 584, 17)}, {"lvwCheck", QRect(8, 32, 584, 145)},
            {"tabBreakdowns", QRect(8, 184, 584, 288)}, {"chtChargeByDay", page}, {"lvwTelByDay", page},
            {"lvwTelByArea", page}, {"lvwTelByKind", page}, {"lvwTelByNumber", page}, {"lvwDupByDay", page}});
    ExpectWholeCheck(frmAnalysis->findChild<qt::winapi::ListView*>(QStringLiteral("lvwCheck")));

    // The check keeps its height; the tab strip takes what the window gains.
    frmAnalysis->resize(800, 600);
    QCoreApplication::processEvents();
    ExpectPlaced(frmAnalysis,
        {{"lblCompleteness", QRect(8, 8, 784, 17)}, {"lvwCheck", QRect(8, 32, 784, 145)},
            {"tabBreakdowns", QRect(8, 184, 784, 408)}, {"lvwTelByArea", QRect(2, 24, 780, 382)}});
}

TEST_F(AnalysisWindowTest, EachListHasItsHeadersWidthsAndAlignmentsAndEachPageItsPlace)
{
    open(QStringLiteral("april.csv"), kStatement);
    QWidget* frmAnalysis = openAnalysis();
    ASSERT_NE(frmAnalysis, nullptr);
    const Qt::Alignment left = Qt::AlignLeft, right = Qt::AlignRight;
    const std::vector<Qt::Alignment> breakdown{left, right, right, right};
    const std::vector<int> breakdownWidths{120, 60, 72, 72};
    struct ListColumns {
        const char* name;
        QStringList headers;
        std::vector<int> widths;
        std::vector<Qt::Alignment> alignments;
    };
    const std::vector<ListColumns> lists{
        {"lvwCheck", {"項目", "明細書の値", "明細の合計", "差 (明細書 − 明細)", "判定"}, {144, 80, 80, 112, 80},
            {left, right, right, right, left}},
        {"lvwTelByDay", {"日付", "件数", "時間", "料金"}, breakdownWidths, breakdown},
        {"lvwTelByArea", {"通話先地域名", "件数", "時間", "料金"}, breakdownWidths, breakdown},
        {"lvwTelByKind", {"通話区分", "件数", "時間", "料金"}, breakdownWidths, breakdown},
        {"lvwTelByNumber", {"通話先電話番号", "件数", "時間", "料金"}, breakdownWidths, breakdown},
        {"lvwDupByDay", {"日付", "件数", "時間", "料金"}, breakdownWidths, breakdown},
    };
    for (const ListColumns& list : lists) {
        SCOPED_TRACE(list.name);
        auto* view = frmAnalysis->findChild<qt::winapi::ListView*>(QString::fromLatin1(list.name));
        ASSERT_NE(view, nullptr);
        const QAbstractItemModel* model = view->model();
        ASSERT_EQ(model->columnCount(), list.headers.size());
        ASSERT_GT(model->rowCount(), 0);
        for (int column = 0; column < model->columnCount(); ++column) {
            const auto i = static_cast<std::size_t>(column);
            SCOPED_TRACE(list.headers[column].toStdString());
            EXPECT_EQ(model->headerData(column, Qt::Horizontal).toString(), list.headers[column]);
            EXPECT_EQ(view->columnWidth(column), list.widths[i]);
            EXPECT_EQ(
                model->index(0, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
                list.alignments[i]);
        }
    }

    auto* tabs = frmAnalysis->findChild<QTabWidget*>(QStringLiteral("tabBreakdowns"));
    const std::vector<std::string> pages{
        "chtChargeByDay", "lvwTelByDay", "lvwTelByArea", "lvwTelByKind", "lvwTelByNumber", "lvwDupByDay"};
    ASSERT_EQ(tabs->count(), static_cast<int>(pages.size()));
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_EQ(tabs->widget(i)->objectName().toStdString(), pages[static_cast<std::size_t>(i)]);
}

TEST_F(AnalysisWindowTest, TheChartHasABarForEveryDayOfThePeriod)
{
    open(QStringLiteral("april.csv"), kStatement);
    QWidget* frmAnalysis = openAnalysis();
    ASSERT_NE(frmAnalysis, nullptr);
    auto* chart = frmAnalysis->findChild<QChartView*>(QStringLiteral("chtChargeByDay"));
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(chart->chart()->series().size(), 1);
    auto* series = qobject_cast<QStackedBarSeries*>(chart->chart()->series().first());
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->count(), 2);
    const QBarSet* calls = series->barSets()[0];
    const QBarSet* connections = series->barSets()[1];
    ASSERT_EQ(calls->count(), 4);
    EXPECT_EQ((QList<qreal>{calls->at(0), calls->at(1), calls->at(2), calls->at(3)}), (QList<qreal>{130, 0, 0, 80}));
    EXPECT_EQ((QList<qreal>{connections->at(0), connections->at(1), connections->at(2), connections->at(3)}),
        (QList<qreal>{0, 0, 610, 0}));
}

TEST_F(AnalysisWindowTest, ASentenceLongerThanItsPlaceGrowsTheLabelAndMovesTheCheckDown)
{
    open(QStringLiteral("broken.csv"),
        u"12,03-1111-2222,2003/04/01,08:48:02,06-0318-2290,大阪,5:00,120,県外\r\n"
        u"12,03-1111-2222,2003/04/01,25:00:00,03-0263-1150,東京,2:00,10,市内\r\n");
    ASSERT_EQ(messages_.size(), 1);
    QWidget* frmAnalysis = openAnalysis();
    ASSERT_NE(frmAnalysis, nullptr);
    const auto* lblCompleteness = frmAnalysis->findChild<QLabel*>(QStringLiteral("lblCompleteness"));
    const QString text = lblCompleteness->text();
    auto* lvwCheck = frmAnalysis->findChild<qt::winapi::ListView*>(QStringLiteral("lvwCheck"));

    // The text of a failed load takes more lines than the label's place
    // holds: every line shows, and the check and the tab strip move down, the
    // check still whole.
    const QRect wrapped = QFontMetrics(lblCompleteness->font())
                              .boundingRect(QRect(0, 0, lblCompleteness->width(), 1000), Qt::TextWordWrap, text);
    EXPECT_GT(wrapped.height(), 17);
    EXPECT_LE(wrapped.height(), lblCompleteness->height());
    EXPECT_EQ(lvwCheck->y(), lblCompleteness->geometry().bottom() + 1 + 7);
    ExpectWholeCheck(lvwCheck);
    const QWidget* tabs = frmAnalysis->findChild<QWidget*>(QStringLiteral("tabBreakdowns"));
    EXPECT_EQ(tabs->y(), lvwCheck->geometry().bottom() + 1 + 7);
    EXPECT_EQ(tabs->geometry().bottom() + 1, frmAnalysis->height() - 8);
}

} // namespace

namespace {

// Find goes through the list on the shown page, or the check's list once the
// focus was in it.
TEST_F(AnalysisWindowTest, CtrlFFindsInTheListOnTheShownPageOrInTheCheck)
{
    open(QStringLiteral("april.csv"), kStatement);
    QWidget* frmAnalysis = openAnalysis();
    ASSERT_NE(frmAnalysis, nullptr);
    auto* tabs = frmAnalysis->findChild<QTabWidget*>(QStringLiteral("tabBreakdowns"));
    auto* lvwTelByArea = frmAnalysis->findChild<qt::winapi::ListView*>(QStringLiteral("lvwTelByArea"));
    tabs->setCurrentWidget(lvwTelByArea);
    tabs->tabBar()->setFocus(); // as a click on the tab leaves it
    frmAnalysis->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmAnalysis));
    QTest::keyClick(frmAnalysis, Qt::Key_F, Qt::ControlModifier);
    auto* dialog = frmAnalysis->findChild<QDialog*>(QStringLiteral("frmFind"));
    ASSERT_NE(dialog, nullptr);
    qt::winapi::FindControl<QLineEdit>(dialog, "txtFind")->setText(QStringLiteral("東京"));
    QTest::mouseClick(qt::winapi::FindControl<QPushButton>(dialog, "cmdFindNext"), Qt::LeftButton);
    EXPECT_EQ(lvwTelByArea->currentIndex().row(), 2);

    // Back in the window, where the focus is in the check's list, F3 finds there.
    auto* lvwCheck = frmAnalysis->findChild<qt::winapi::ListView*>(QStringLiteral("lvwCheck"));
    lvwCheck->setFocus();
    qt::winapi::FindControl<QLineEdit>(dialog, "txtFind")->setText(QStringLiteral("総通話料金"));
    frmAnalysis->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmAnalysis));
    ASSERT_EQ(QApplication::focusWidget(), lvwCheck);
    QTest::keyClick(frmAnalysis, Qt::Key_F3);
    ASSERT_TRUE(lvwCheck->currentIndex().isValid());
    EXPECT_EQ(
        lvwCheck->model()->index(lvwCheck->currentIndex().row(), 0).data().toString(), QStringLiteral("総通話料金"));
}

// The colour a cell is drawn in, away from its text.
QColor CellBackground(qt::winapi::ListView* list, int row, int column)
{
    const QImage image = list->viewport()->grab().toImage();
    const QRect cell = list->visualRect(list->model()->index(row, column));
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(
        QPoint(static_cast<int>((cell.right() - 3) * ratio), static_cast<int>(cell.center().y() * ratio)));
}

TEST_F(AnalysisWindowTest, TheCheckRowsAreDrawnInTheirMarksColoursEachWithItsIcon)
{
    open(QStringLiteral("april.csv"), kStatement);
    QWidget* frmAnalysis = openAnalysis();
    ASSERT_NE(frmAnalysis, nullptr);

    // A mismatch in red and with a cross, a match in the list's own colour and
    // with a tick: the icons differ as well as the colours.
    auto* lvwCheck = frmAnalysis->findChild<qt::winapi::ListView*>(QStringLiteral("lvwCheck"));
    ExpectWholeCheck(lvwCheck);
    EXPECT_EQ(CellBackground(lvwCheck, 2, 4), QColor(0xfd, 0xd8, 0xd8));
    EXPECT_EQ(CellBackground(lvwCheck, 6, 4), QColor(0xfd, 0xd8, 0xd8));
    EXPECT_EQ(CellBackground(lvwCheck, 0, 4), lvwCheck->palette().color(QPalette::Base));
    const auto icon = [&lvwCheck](int row) {
        return lvwCheck->model()->index(row, 0).data(Qt::DecorationRole).value<QPixmap>().toImage();
    };
    EXPECT_FALSE(icon(0).isNull());
    EXPECT_FALSE(icon(2).isNull());
    EXPECT_NE(icon(0), icon(2));
    EXPECT_EQ(icon(2), icon(6));
    EXPECT_EQ(icon(0), icon(1));
    // The circle behind the cross, left of the cross.
    EXPECT_EQ(icon(2).pixelColor(3, 8), QColor(0xc6, 0x28, 0x28));
    frmAnalysis->close();

    // Rows that cannot be checked are yellow with a third icon.
    std::u16string unreadable(kStatementThatAddsUp);
    unreadable.replace(unreadable.find(u"0:10:00"), 7, u"10:00");
    open(QStringLiteral("unreadable.csv"), unreadable);
    frmAnalysis = openAnalysis();
    ASSERT_NE(frmAnalysis, nullptr);
    lvwCheck = frmAnalysis->findChild<qt::winapi::ListView*>(QStringLiteral("lvwCheck"));
    ASSERT_EQ(Row(lvwCheck, 1), (QStringList{"電話 時間", "10:00", "0:10:00", "", "確認できません"}));
    EXPECT_EQ(CellBackground(lvwCheck, 1, 4), QColor(0xfb, 0xee, 0xc1));
    EXPECT_NE(icon(1), icon(0));
    EXPECT_EQ(icon(1).pixelColor(3, 8), QColor(0x8a, 0x6d, 0x00));
}

TEST_F(AnalysisWindowTest, ACellTooNarrowForItsTextShowsItWholeInATooltip)
{
    open(QStringLiteral("april.csv"), kStatement);
    QWidget* frmAnalysis = openAnalysis();
    ASSERT_NE(frmAnalysis, nullptr);
    auto* lvwCheck = frmAnalysis->findChild<qt::winapi::ListView*>(QStringLiteral("lvwCheck"));
    const auto tipAt = [lvwCheck](int row, int column) {
        const QPoint at = lvwCheck->visualRect(lvwCheck->model()->index(row, column)).center();
        QHelpEvent help(QEvent::ToolTip, at, lvwCheck->viewport()->mapToGlobal(at));
        QApplication::sendEvent(lvwCheck->viewport(), &help);
        return QToolTip::text();
    };
    EXPECT_EQ(tipAt(0, 1), QString()); // "3" fits its column
    lvwCheck->setColumnWidth(0, 40);
    EXPECT_EQ(tipAt(3, 0), QStringLiteral("ダイヤルアップ 回数"));
}

TEST_F(AnalysisWindowTest, TheChartGroupsItsYenLevelsItsUnitAndTipsEachDay)
{
    open(QStringLiteral("april.csv"), kStatement);
    QWidget* frmAnalysis = openAnalysis();
    ASSERT_NE(frmAnalysis, nullptr);
    auto* view = frmAnalysis->findChild<QChartView*>(QStringLiteral("chtChargeByDay"));
    ASSERT_NE(view, nullptr);
    const QList<QAbstractAxis*> vertical = view->chart()->axes(Qt::Vertical);
    ASSERT_EQ(vertical.size(), 1);
    auto* yen = qobject_cast<QCategoryAxis*>(vertical.first());
    ASSERT_NE(yen, nullptr);
    EXPECT_EQ(yen->categoriesLabels(), (QStringList{"0", "200", "400", "600", "800"}));
    EXPECT_TRUE(yen->titleText().isEmpty());
    QGraphicsSimpleTextItem* unit = nullptr;
    for (QGraphicsItem* item : view->chart()->childItems()) {
        if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item);
            text && text->text() == QStringLiteral("料金（円）"))
            unit = text;
    }
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->rotation(), 0.0);
    const QList<QAbstractAxis*> horizontal = view->chart()->axes(Qt::Horizontal);
    ASSERT_EQ(horizontal.size(), 1);
    EXPECT_EQ(horizontal.first()->titleText(), QStringLiteral("日付 (2003/04/01～2003/04/04)"));

    auto* series = qobject_cast<QStackedBarSeries*>(view->chart()->series().first());
    ASSERT_NE(series, nullptr);
    emit series->barSets()[1]->hovered(true, 2);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("2003/04/03\n電話: 0 円\nダイヤルアップ接続: 610 円"));
}

TEST_F(AnalysisWindowTest, KeysSwitchTabsFromAnywhereAndTabReachesTheTabStripWithTheFocusShown)
{
    open(QStringLiteral("april.csv"), kStatement);
    QWidget* frmAnalysis = openAnalysis();
    ASSERT_NE(frmAnalysis, nullptr);
    frmAnalysis->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmAnalysis));
    auto* tabs = frmAnalysis->findChild<QTabWidget*>(QStringLiteral("tabBreakdowns"));
    auto* lvwCheck = frmAnalysis->findChild<qt::winapi::ListView*>(QStringLiteral("lvwCheck"));
    lvwCheck->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([lvwCheck] { return lvwCheck->hasFocus(); }));
    EXPECT_EQ(lvwCheck->viewport()->grab().toImage().pixelColor(1, 1), lvwCheck->palette().color(QPalette::Highlight));

    ASSERT_EQ(tabs->currentIndex(), 0);
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int index;
    };
    const std::vector<Step> steps{
        {Qt::Key_Tab, Qt::ControlModifier, 1},
        {Qt::Key_PageDown, Qt::ControlModifier, 2},
        {Qt::Key_PageUp, Qt::ControlModifier, 1},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 5}, // round to the last
        {Qt::Key_Tab, Qt::ControlModifier, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.index);
        QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
        EXPECT_EQ(tabs->currentIndex(), step.index);
    }

    lvwCheck->setFocus();
    QTest::keyClick(lvwCheck, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tabs->tabBar());
    QTest::keyClick(tabs->tabBar(), Qt::Key_Right);
    EXPECT_EQ(tabs->currentIndex(), 1);
    // The style marks the focused tab strip.
    const QImage focused = tabs->tabBar()->grab().toImage();
    tabs->tabBar()->clearFocus();
    EXPECT_NE(tabs->tabBar()->grab().toImage(), focused);
}

} // namespace
