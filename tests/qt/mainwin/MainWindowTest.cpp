/*
 * Runs the main window against statement files written to a temporary folder and checks its
 * layout, menus, summary boxes, messages and detail windows. The fixture replaces the file dialog
 * and the message box with recorders: the dialog answers with nextChoice_, and both leave their
 * arguments in dialogs_ and messages_. Files reach the window through File Open, through a drop or
 * through openStatementLater, and the tests expect the same boxes, buttons and statement_ tables
 * from each route. The last two routes may leave work for the event loop, so events are processed
 * before the result is read.
 */
#include "qt/mainwin/MainWindow.h"
#include "qt/winapi/ListViewControl.h"
#include "qt/winapi/MessageBox.h"
#include "qt/winapi/OpenFileDialog.h"
#include "statement/StatementReader.h"
#include "tests/support/qt/GuiTest.h"
#include "tests/support/qt/StatementFiles.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

namespace {

using mainwintest::kFullStatement;
using mainwintest::WriteStatement;

// Converts twips to pixels at 15 to the pixel with integer division. Twips(1320, 180, 15, 1140),
// for example, is a line at 88, 12 that is 1 pixel wide and 76 high.
QRect Twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// The order matters: boxTexts returns the texts in it, the expected lists are written in it, and
// it is also the Tab order of the boxes.
const std::vector<const char*> kSummaryBoxes{"txtTelNum", "txtDateStart", "txtDateEnd", "txtTotal", "txtCountTel",
    "txtTimeTel", "txtSubtotalTel", "txtCountDup", "txtTimeDup", "txtSubtotalDup"};

// The shown top-level window of that name, or nullptr.
QWidget* OpenWindow(const char* name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The visibility check leaves out windows that have been closed but not yet destroyed,
        // since Qt still lists those among the top-level widgets.
        if (window->objectName() == QLatin1String(name) && window->isVisible())
            return window;
    }
    return nullptr;
}

// One recorded message box, with the members in the order in which the handler in SetUp fills
// them.
struct MessageShown {
    QWidget* owner;
    QString text;
    QString caption;
    qt::winapi::MessageBoxIcon icon;
    QString telNumShown; // what txtTelNum showed when the box came up
};

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qt::winapi::SetOpenFileNameHandler([this](qt::winapi::OpenFileName& ofn) {
            // The request is stored before it is answered, so dialogs_ holds what the window asked
            // for and not the file chosen. Without a choice the handler returns false, which
            // stands for a cancelled dialog.
            dialogs_.push_back(ofn);
            if (!nextChoice_)
                return false;
            ofn.file = *nextChoice_;
            return true;
        });
        // Recording takes the place of a modal box, which would wait for a user. The telephone
        // number is read inside the handler because it shows how far the window had got when the
        // message came.
        qt::winapi::SetMessageBoxHandler(
            [this](QWidget* owner, const QString& text, const QString& caption, qt::winapi::MessageBoxIcon icon) {
                messages_.push_back({owner, text, caption, icon, box("txtTelNum")->text()});
            });
        window_.show();
        // A file handed to openStatementLater waits until the window is on screen, so the tests
        // start from an exposed window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    // Both handlers capture the fixture, so they are taken out before its members are destroyed.
    void TearDown() override
    {
        qt::winapi::SetOpenFileNameHandler({});
        qt::winapi::SetMessageBoxHandler({});
    }

    QString statementFile(const QString& name, std::u16string_view text)
    {
        return WriteStatement(dir_.filePath(name), text);
    }

    /// File, Open, with the dialog answering path (or cancelling for nullopt).
    void openThroughDialog(std::optional<QString> path)
    {
        // The choice has to be set first, as the dialog handler runs inside trigger().
        nextChoice_ = std::move(path);
        action("mnuOpen")->trigger();
    }

    // Looks a widget or action up by object name and type, at whatever depth below the window. The
    // result is nullptr if either does not match.
    template <typename T> T* find(const char* name) const { return window_.findChild<T*>(QString::fromUtf8(name)); }
    QLineEdit* box(const char* name) const { return find<QLineEdit>(name); }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    QAction* action(const char* name) const { return find<QAction>(name); }

    QStringList boxTexts() const
    {
        QStringList texts;
        for (const char* name : kSummaryBoxes)
            texts << box(name)->text();
        return texts;
    }

    // The first value is the button for the calls, the second the one for the connections.
    std::pair<bool, bool> buttonsEnabled() const
    {
        return {button("cmdDetailsTel")->isEnabled(), button("cmdDetailsDup")->isEnabled()};
    }

    QTemporaryDir dir_;
    // Declared before window_, which is constructed with it: members are built in this order and
    // destroyed in reverse, so the statement outlives the window.
    statement::Statement statement_;
    qt::mainwin::MainWindow window_{statement_};
    std::optional<QString> nextChoice_;
    std::vector<qt::winapi::OpenFileName> dialogs_;
    std::vector<MessageShown> messages_;
};

// What the boxes show after kFullStatement, in the order of kSummaryBoxes. The total of 13,040 is
// the sum of the two subtotals, 11,820 and 1,220.
const QStringList kFullStatementBoxes{
    "03-1111-2222", "2003/04/01", "2003/04/30", "13,040", "1,234", "6:09:01", "11,820", "2", "1:00:00", "1,220"};

// ---- The window as it is laid out ----

TEST_F(MainWindowTest, IsAFixedWindowCaptionedMarrowickWithTheProgramIconAndNoMaximizeBox)
{
    EXPECT_EQ(window_.objectName(), QStringLiteral("frmMain"));
    EXPECT_EQ(window_.windowTitle(), QStringLiteral("Marrowick"));
    // The fixed measure, 361 by 265 pixels, belongs to the central widget; the menu bar comes on
    // top of it in the height of the window.
    EXPECT_EQ(window_.centralWidget()->size(), QSize(5415 / 15, 3975 / 15));
    // Equal limits are what makes the size fixed, and the next check shows that the window really
    // has that size.
    EXPECT_EQ(window_.minimumSize(), window_.maximumSize());
    EXPECT_EQ(window_.size(), window_.minimumSize());
    EXPECT_TRUE(window_.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window_.windowFlags() & Qt::WindowMaximizeButtonHint);
    const QList<QSize> iconSizes = window_.windowIcon().availableSizes();
    EXPECT_TRUE(iconSizes.contains(QSize(16, 16)));
    EXPECT_TRUE(iconSizes.contains(QSize(32, 32)));
}

// An expected control. An empty parent stands for the central widget, and the alignment is checked
// for labels and text boxes alone.
struct Placed {
    const char* name;
    const char* parent;
    QRect geometry;
    const char* text; // nullptr for text boxes
    Qt::Alignment horizontal;
};

TEST_F(MainWindowTest, EveryControlHasItsNamePlaceCaptionAndAlignment)
{
    const Qt::Alignment right = Qt::AlignRight, centre = Qt::AlignHCenter, left = Qt::AlignLeft;
    const std::vector<Placed> controls{
        {"fraSummary", "", Twips(120, 120, 5175, 1575), "概要", {}},
        {"lblSummary(0)", "fraSummary", Twips(360, 405, 1215, 255), "照会電話番号 :", right},
        {"txtTelNum", "fraSummary", Twips(1680, 360, 1215, 270), nullptr, centre},
        {"lblSummary(1)", "fraSummary", Twips(360, 765, 1215, 255), "利用期間 :", right},
        {"txtDateStart", "fraSummary", Twips(1680, 720, 1215, 270), nullptr, centre},
        {"lblSummary(2)", "fraSummary", Twips(3000, 765, 255, 255), "～", centre},
        {"txtDateEnd", "fraSummary", Twips(3360, 720, 1215, 270), nullptr, centre},
        {"lblSummary(3)", "fraSummary", Twips(360, 1125, 1215, 255), "総通話料金 :", right},
        {"txtTotal", "fraSummary", Twips(1680, 1080, 855, 270), nullptr, right},
        {"lblSummary(4)", "fraSummary", Twips(2640, 1125, 255, 255), "円", left},
        {"fraSubtotal", "", Twips(120, 1800, 5175, 1455), "小計", {}},
        {"lblSubtotal(0)", "fraSubtotal", Twips(1440, 240, 1095, 255), "通話回数", centre},
        {"lblSubtotal(1)", "fraSubtotal", Twips(2760, 240, 855, 255), "通話時間", centre},
        {"lblSubtotal(2)", "fraSubtotal", Twips(3840, 240, 1095, 255), "通話料金", centre},
        {"lblSubtotal(3)", "fraSubtotal", Twips(120, 645, 1215, 255), "電話", centre},
        {"txtCountTel", "fraSubtotal", Twips(1440, 600, 855, 270), nullptr, right},
        {"lblSubtotal(4)", "fraSubtotal", Twips(2400, 645, 255, 255), "回", left},
        {"txtTimeTel", "fraSubtotal", Twips(2760, 600, 855, 270), nullptr, right},
        {"txtSubtotalTel", "fraSubtotal", Twips(3840, 600, 855, 270), nullptr, right},
        {"lblSubtotal(5)", "fraSubtotal", Twips(4800, 645, 255, 255), "円", left},
        {"lblSubtotal(6)", "fraSubtotal", Twips(120, 1005, 1215, 255), "ダイヤルアップ", centre},
        {"txtCountDup", "fraSubtotal", Twips(1440, 960, 855, 270), nullptr, right},
        {"lblSubtotal(7)", "fraSubtotal", Twips(2400, 1005, 255, 255), "回", left},
        {"txtTimeDup", "fraSubtotal", Twips(2760, 960, 855, 270), nullptr, right},
        {"txtSubtotalDup", "fraSubtotal", Twips(3840, 960, 855, 270), nullptr, right},
        {"lblSubtotal(8)", "fraSubtotal", Twips(4800, 1005, 255, 255), "円", left},
        {"cmdDetailsTel", "", Twips(120, 3480, 2535, 375), "電話サービス(&T)...", {}},
        {"cmdDetailsDup", "", Twips(2760, 3480, 2535, 375), "ダイヤルアップ接続サービス(&D)...", {}},
    };
    for (const Placed& c : controls) {
        SCOPED_TRACE(c.name);
        auto* widget = find<QWidget>(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), c.geometry);
        // Geometry is relative to the parent, so the right place in the table means little without
        // the right parent.
        const QWidget* parent = *c.parent ? find<QWidget>(c.parent) : window_.centralWidget();
        EXPECT_EQ(widget->parentWidget(), parent);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(label->text(), QString::fromUtf8(c.text));
            EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, c.horizontal);
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, c.horizontal);
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            EXPECT_EQ(frame->title(), QString::fromUtf8(c.text));
        } else if (auto* push = qobject_cast<QPushButton*>(widget)) {
            EXPECT_EQ(push->text(), QString::fromUtf8(c.text));
        }
    }
}

// Five lines of one pixel, 15 twips, divide the subtotals into a grid.
TEST_F(MainWindowTest, TheSubtotalGridLinesAreInTheButtonShadowColour)
{
    const std::vector<std::pair<const char*, QRect>> lines{
        {"linSubtotal(0)", Twips(1320, 180, 15, 1140)},
        {"linSubtotal(1)", Twips(2640, 180, 15, 1140)},
        {"linSubtotal(2)", Twips(3720, 180, 15, 1140)},
        {"linSubtotal(3)", Twips(120, 480, 4920, 15)},
        {"linSubtotal(4)", Twips(5040, 180, 15, 1140)},
    };
    for (const auto& [name, geometry] : lines) {
        SCOPED_TRACE(name);
        auto* line = find<QWidget>(name);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->parentWidget(), find<QWidget>("fraSubtotal"));
        EXPECT_EQ(line->geometry(), geometry);
        // The colour is checked as a palette role with the background filled, not as a fixed
        // value, so the test holds under other colour schemes.
        EXPECT_TRUE(line->autoFillBackground());
        EXPECT_EQ(line->backgroundRole(), QPalette::Dark);
    }
}

// An expected menu item. An empty shortcut means that the item must have none.
struct MenuEntry {
    const char* name;
    const char* text; // nullptr for a separator
    QKeySequence shortcut;
    bool enabled;
};

TEST_F(MainWindowTest, TheMenusHaveTheirCaptionsShortcutsSeparatorsAndStates)
{
    // The table lists the menus in the order of the menu bar, since they are matched to it by
    // position below. The totals entry, mnuAnalysis, is disabled here, before a load; the drop
    // test further down triggers it after one.
    const std::vector<std::pair<const char*, std::vector<MenuEntry>>> menus{
        {"mnuFile",
            {{"mnuOpen", "開く(&O)...", QKeySequence(Qt::CTRL | Qt::Key_O), true}, {"mnuSepFile1", nullptr, {}, true},
                {"mnuExit", "終了(&X)", {}, true}}},
        {"mnuView", {{"mnuAnalysis", "集計(&S)...", {}, false}}},
        {"mnuHelp",
            {{"mnuShowHelp", "ヘルプ(&H)", {}, false}, {"mnuSepHelp1", nullptr, {}, true},
                {"mnuAbout", "バージョン情報(&A)...", {}, true}}},
    };
    const QList<QAction*> bar = window_.menuBar()->actions();
    ASSERT_EQ(bar.size(), 3);
    EXPECT_EQ(bar[0]->text(), QStringLiteral("ファイル(&F)"));
    EXPECT_EQ(bar[1]->text(), QStringLiteral("表示(&V)"));
    EXPECT_EQ(bar[2]->text(), QStringLiteral("ヘルプ(&H)"));
    for (std::size_t m = 0; m < menus.size(); ++m) {
        const auto& [menuName, entries] = menus[m];
        auto* menu = find<QMenu>(menuName);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->menuAction(), bar[static_cast<qsizetype>(m)]);
        const QList<QAction*> items = menu->actions();
        // Stops the test on a different count, so that the loop below does not index past the end
        // of the menu.
        ASSERT_EQ(items.size(), static_cast<qsizetype>(entries.size()));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const MenuEntry& entry = entries[i];
            SCOPED_TRACE(entry.name);
            QAction* item = items[static_cast<qsizetype>(i)];
            EXPECT_EQ(item->objectName(), QString::fromUtf8(entry.name));
            // A separator is an action as well, so it takes up a position in the list and has a
            // name, but no caption to compare.
            EXPECT_EQ(item->isSeparator(), entry.text == nullptr);
            if (entry.text) {
                EXPECT_EQ(item->text(), QString::fromUtf8(entry.text));
            }
            EXPECT_EQ(item->shortcut(), entry.shortcut);
            EXPECT_EQ(item->isEnabled(), entry.enabled);
        }
    }
}

TEST_F(MainWindowTest, StartsWithEmptyBoxesDisabledButtonsAndTheFocusInTheTelephoneNumber)
{
    EXPECT_EQ(boxTexts(), QStringList(10, QString()));
    EXPECT_EQ(buttonsEnabled(), std::make_pair(false, false));
    // QApplication reports a focus widget only for an active window, so activation has to come
    // before the check.
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    EXPECT_EQ(QApplication::focusWidget(), box("txtTelNum"));
}

TEST_F(MainWindowTest, TheFocusGoesFromTheButtonsThroughTheBoxesInReadingOrder)
{
    // Two buttons, ten boxes and the first button once more make 13 stops; the repeated one shows
    // that the chain closes.
    std::vector<QString> expected{"cmdDetailsTel", "cmdDetailsDup"};
    expected.insert(expected.end(), kSummaryBoxes.begin(), kSummaryBoxes.end());
    expected.push_back("cmdDetailsTel"); // and round again

    std::vector<QString> order;
    QWidget* widget = button("cmdDetailsTel");
    order.push_back(widget->objectName());
    // The focus chain also runs through widgets that Tab passes over, such as labels, so those are
    // left out. It is circular, and the starting button itself takes Tab focus, so the loop comes
    // to an end.
    while (order.size() < expected.size()) {
        widget = widget->nextInFocusChain();
        if (widget->focusPolicy() & Qt::TabFocus)
            order.push_back(widget->objectName());
    }
    EXPECT_EQ(order, expected);
}

TEST_F(MainWindowTest, TheSummaryBoxesAreReadOnlyOnTheButtonFace)
{
    for (const char* name : kSummaryBoxes) {
        SCOPED_TRACE(name);
        QLineEdit* edit = box(name);
        EXPECT_TRUE(edit->isReadOnly());
        // Compares two colours of the same palette, so no particular grey is required.
        EXPECT_EQ(edit->palette().color(QPalette::Base), edit->palette().color(QPalette::Button));
    }
}

TEST_F(MainWindowTest, TheBoxesRejectTypingButCopy)
{
    openThroughDialog(statementFile("full.csv", kFullStatement));
    QLineEdit* edit = box("txtTelNum");
    // Puts another text on the clipboard, so that a paste would have something to insert and the
    // copy at the end has something to replace.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    edit->setFocus();
    // With the cursor at the end Backspace would have a character to delete, and Home does the
    // same for Delete. Without these moves the keys could leave even an editable box unchanged.
    edit->end(false);
    QTest::keyClicks(edit, QStringLiteral("99"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("03-1111-2222"));

    // Selecting and copying must go on working in a read-only box.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("03-1111-2222"));
}

TEST_F(MainWindowTest, AScreenReaderHearsTheLabelsOfTheBoxesAndTheCaptionsOfTheButtons)
{
    // A box in the grid is named by its row and its column together, as neither label alone tells
    // it from the others. In the button names the ampersand of the access key is gone: "(&T)" is
    // heard as "(T)".
    const std::vector<std::pair<const char*, const char*>> names{
        {"txtTelNum", "照会電話番号"},
        {"txtDateStart", "利用期間 開始"},
        {"txtDateEnd", "利用期間 終了"},
        {"txtTotal", "総通話料金"},
        {"txtCountTel", "電話 通話回数"},
        {"txtTimeTel", "電話 通話時間"},
        {"txtSubtotalTel", "電話 通話料金"},
        {"txtCountDup", "ダイヤルアップ 通話回数"},
        {"txtTimeDup", "ダイヤルアップ 通話時間"},
        {"txtSubtotalDup", "ダイヤルアップ 通話料金"},
        {"cmdDetailsTel", "電話サービス(T)..."},
        {"cmdDetailsDup", "ダイヤルアップ接続サービス(D)..."},
    };
    for (const auto& [name, heard] : names) {
        SCOPED_TRACE(name);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(find<QWidget>(name));
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(heard));
    }
}

// ---- File, Open ----

TEST_F(MainWindowTest, OpenAsksForAnExistingStatementFileTitledOpenWithCsvFilesFirst)
{
    // A cancelled dialog is enough, since the handler records the request before it answers.
    openThroughDialog(std::nullopt);
    ASSERT_EQ(dialogs_.size(), 1U);
    const qt::winapi::OpenFileName& ofn = dialogs_.front();
    EXPECT_EQ(ofn.owner, &window_);
    EXPECT_EQ(ofn.title, QStringLiteral("開く"));
    // The filter follows the Windows form of label and pattern in turn, each ended by a NUL. The
    // NULs are appended as QChar because one inside a plain string literal would end the text
    // there.
    const QChar nul(u'\0');
    EXPECT_EQ(ofn.filter,
        QStringLiteral("CSV ファイル (*.csv)") + nul + "*.csv" + nul + QStringLiteral("すべてのファイル") + nul + "*.*"
            + nul);
    EXPECT_EQ(ofn.filterIndex, 0);
    EXPECT_EQ(ofn.flags, 0x1800U);
}

TEST_F(MainWindowTest, CtrlOOpensTheDialog)
{
    // The shortcut belongs to the window and reacts only while that window is active. nextChoice_
    // is still empty, so the dialog counts as cancelled.
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    QTest::keyClick(&window_, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs_.size(), 1U);
}

TEST_F(MainWindowTest, AChosenFileFillsTheBoxes)
{
    openThroughDialog(statementFile("full.csv", kFullStatement));
    EXPECT_EQ(boxTexts(), kFullStatementBoxes);
    EXPECT_TRUE(messages_.empty());
}

// A file content with the expected state of the two buttons. The view does not own its text, so
// records must refer to a text that lives as long as the tests.
struct ButtonCase {
    const char* name;
    std::u16string_view records;
    bool tel;
    bool dup;
};

class MainWindowButtonsTest : public MainWindowTest, public ::testing::WithParamInterface<ButtonCase> { };

TEST_P(MainWindowButtonsTest, EachButtonIsEnabledExactlyWhenItsTableHasRows)
{
    // The first file fills both tables, so that each case also shows a button
    // turning off again.
    openThroughDialog(statementFile("full.csv", kFullStatement));
    ASSERT_EQ(buttonsEnabled(), std::make_pair(true, true));

    // A load empties both detail tables before it fills them, so a row from the first file must
    // not keep a button enabled.
    openThroughDialog(statementFile("case.csv", GetParam().records));
    EXPECT_EQ(buttonsEnabled(), std::make_pair(GetParam().tel, GetParam().dup));
    // Compares the tables as well as the buttons, so a button that is right while its table is
    // wrong is noticed.
    EXPECT_EQ(statement_.telDetails.HasRows(), GetParam().tel);
    EXPECT_EQ(statement_.dupDetails.HasRows(), GetParam().dup);
}

// A record that starts with 12 is a row of calls and one that starts with 22 a row of connections.
// "Neither" has just a heading record and "EmptyFile" has no content at all; both leave the two
// tables without rows.
INSTANTIATE_TEST_SUITE_P(Tables, MainWindowButtonsTest,
    ::testing::Values(ButtonCase{"Both", kFullStatement, true, true},
        ButtonCase{
            "CallsOnly", u"12,03-1111-2222,2003/04/01,08:48:02,042-033-2782,府中,5:58,120,県内\r\n", true, false},
        ButtonCase{"ConnectionsOnly", u"22,user01,2003/04/03,21:00:00,,,30:00,610\r\n", false, true},
        ButtonCase{"Neither", u"01,ご利用明細,03-1111-2222,住宅用,2003/05/01～2003/05/31\r\n", false, false},
        ButtonCase{"EmptyFile", u"", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, AValueWiderThanItsBoxShowsItsStart)
{
    // Eighteen digits go beyond 32 bits, so the value also shows that the total is not cut to an
    // int.
    openThroughDialog(statementFile("wide.csv", u"02,ご請求金額,123456789012345678\r\n"));
    EXPECT_EQ(box("txtTotal")->text(), QStringLiteral("123,456,789,012,345,678"));
    // QLineEdit::setText leaves the cursor at the end and scrolls a long text to it. The cursor
    // must be back at 0 for the leading digits to be visible.
    EXPECT_EQ(box("txtTotal")->cursorPosition(), 0);
}

TEST_F(MainWindowTest, ABoxShowsTheStartOfItsValueOnceTheFocusLeavesAndAWideValueWholeInATooltip)
{
    // The boxes are 855 twips or 57 pixels wide, too narrow for 15,926,680 and 1000:00:00, but
    // wide enough for the count of 1,234.
    openThroughDialog(
        statementFile("wide.csv", u"02,ご請求金額,15926680\r\n10,電話サービス,1234,1000:00:00,11820\r\n"));
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    for (const char* name : {"txtTotal", "txtTimeTel"}) {
        SCOPED_TRACE(name);
        QLineEdit* wide = box(name);
        wide->setFocus();
        QTest::keyClick(wide, Qt::Key_End);
        // Makes sure that End has moved the cursor; otherwise the 0 after Tab would prove nothing.
        ASSERT_EQ(wide->cursorPosition(), wide->text().size());
        QTest::keyClick(wide, Qt::Key_Tab);
        EXPECT_FALSE(wide->hasFocus());
        EXPECT_EQ(wide->cursorPosition(), 0) << "the start shows again";

        // Sending the help event directly asks for the tooltip at once, without moving the mouse
        // and waiting.
        QHelpEvent help(QEvent::ToolTip, wide->rect().center(), wide->mapToGlobal(wide->rect().center()));
        QApplication::sendEvent(wide, &help);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), wide->text());
    }
    EXPECT_EQ(box("txtTotal")->text(), QStringLiteral("15,926,680"));

    QLineEdit* narrow = box("txtCountTel");
    QHelpEvent help(QEvent::ToolTip, narrow->rect().center(), narrow->mapToGlobal(narrow->rect().center()));
    QApplication::sendEvent(narrow, &help);
    // The tooltip of the last wide box is still up at this point and must go when a box that fits
    // is asked. Qt may hide it with a short delay, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); })) << "1,234 fits its box";
}

TEST_F(MainWindowTest, EnterPressesTheButtonThatHasTheFocus)
{
    openThroughDialog(statementFile("full.csv", kFullStatement));
    // Return is the main key and Enter the one on the keypad, which is why the second is sent with
    // the keypad modifier.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QPushButton* details = button("cmdDetailsTel");
        details->setFocus();
        int clicks = 0;
        const QMetaObject::Connection counting = QObject::connect(details, &QPushButton::clicked, [&] { ++clicks; });
        QTest::keyClick(details, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // The lambda refers to clicks, which belongs to this round of the loop. The connection
        // must end with it, or the next round would count into a variable that is gone.
        QObject::disconnect(counting);
        EXPECT_EQ(clicks, 1) << key;
        QWidget* frmTel = OpenWindow("frmTel");
        ASSERT_NE(frmTel, nullptr) << key;
        // Closed so that the second key has to open the list again and is not judged by the window
        // left from the first.
        frmTel->close();
    }
}

TEST_F(MainWindowTest, ACancelledDialogChangesNothing)
{
    openThroughDialog(statementFile("full.csv", kFullStatement));
    openThroughDialog(std::nullopt);
    EXPECT_EQ(dialogs_.size(), 2U);
    EXPECT_EQ(boxTexts(), kFullStatementBoxes);
    EXPECT_EQ(buttonsEnabled(), std::make_pair(true, true));
    // The tables still have their rows: they are emptied by a load, and a cancelled dialog does
    // not start one.
    EXPECT_EQ(statement_.telDetails.Count(), 1);
    EXPECT_EQ(statement_.dupDetails.Count(), 1);
    EXPECT_TRUE(messages_.empty());
}

TEST_F(MainWindowTest, ASecondFileReplacesOnlyTheValuesItSets)
{
    openThroughDialog(statementFile("full.csv", kFullStatement));
    // The second file has no 02 record, so the total stays at 13,040, while its 01, 10 and 20
    // records replace their own boxes. The detail tables are treated differently: with no 12 or 22
    // record in this file they end up empty, and both buttons turn off.
    openThroughDialog(statementFile("second.csv",
        u"01,ご利用明細,03-3333-4444,住宅用,2003/05/01～2003/05/31\r\n"
        u"20,ダイヤルアップ接続サービス,5,2:30:00,3050\r\n"
        u"10,電話サービス,1234,,11820\r\n")); // an empty time empties its box
    EXPECT_EQ(boxTexts(),
        QStringList(
            {"03-3333-4444", "2003/05/01", "2003/05/31", "13,040", "1,234", "", "11,820", "5", "2:30:00", "3,050"}));
    EXPECT_EQ(buttonsEnabled(), std::make_pair(false, false));
}

TEST_F(MainWindowTest, AFailingFileShowsTheReadersMessageAfterTheLoadAndKeepsWhatWasRead)
{
    // The third record has the impossible date 2003/13/45 and stops the load. The 01 record and
    // the first call before it are kept; the 20 record behind it is not reached, so txtCountDup
    // stays empty.
    const QString path = statementFile("broken.csv",
        u"01,ご利用明細,03-5555-6666,住宅用,2003/06/01～2003/06/30\r\n"
        u"12,03-5555-6666,2003/06/01,08:48:02,042-033-2782,府中,5:58,120,県内\r\n"
        u"12,03-5555-6666,2003/13/45,08:48:02,042-033-2782,府中,5:58,120,県内\r\n"
        u"20,ダイヤルアップ接続サービス,5,2:30:00,3050\r\n");

    openThroughDialog(path);

    ASSERT_EQ(messages_.size(), 1U);
    const MessageShown& message = messages_.front();
    EXPECT_EQ(message.owner, &window_);
    EXPECT_EQ(message.caption, QStringLiteral("Marrowick"));
    EXPECT_EQ(message.icon, qt::winapi::MessageBoxIcon::Warning);
    // The message names the file, the line counted from 1, and the date and time as they stand in
    // the record.
    EXPECT_EQ(message.text,
        QStringLiteral("ファイル「%1」の 3 行目で読み込みを中止しました。\n"
                       "通話開始日時には日付と時刻（例: 2003/04/01 9:05:03）が必要ですが、"
                       "日付は「2003/13/45」、時刻は「08:48:02」と書かれています。\n"
                       "それより前に読み込んだ内容はそのまま表示しています。")
            .arg(path));
    // The box comes up once the load is over, with what was read on screen.
    EXPECT_EQ(message.telNumShown, QStringLiteral("03-5555-6666"));
    EXPECT_EQ(box("txtDateEnd")->text(), QStringLiteral("2003/06/30"));
    EXPECT_EQ(box("txtCountDup")->text(), QString());
    // One row is enough to enable the button for the calls, even though the load ended in a
    // failure.
    EXPECT_EQ(statement_.telDetails.Count(), 1);
    EXPECT_TRUE(button("cmdDetailsTel")->isEnabled());
    EXPECT_FALSE(button("cmdDetailsDup")->isEnabled());
}

TEST_F(MainWindowTest, AFileWithNoStatementRecordIsSaidSoAndKeepsTheSummary)
{
    openThroughDialog(statementFile("full.csv", kFullStatement));
    // An ordinary CSV file whose first fields are no record numbers. It is no failure, so the icon
    // is Information and not Warning.
    const QString path = statementFile("addresses.csv", u"氏名,住所,電話番号\r\n山田,東京,03-1234-5678\r\n");
    openThroughDialog(path);

    ASSERT_EQ(messages_.size(), 1U);
    EXPECT_EQ(messages_.front().icon, qt::winapi::MessageBoxIcon::Information);
    EXPECT_EQ(messages_.front().text,
        QStringLiteral("ファイル「%1」には明細のレコードが一つもありませんでした。\n"
                       "利用明細のファイルかどうか確かめてください。")
            .arg(path));
    // The summary of the earlier file stays, yet the buttons go off because the load has already
    // emptied the tables.
    EXPECT_EQ(boxTexts(), kFullStatementBoxes);
    EXPECT_EQ(buttonsEnabled(), std::make_pair(false, false));

    // A statement whose records hold nothing is still a statement.
    openThroughDialog(statementFile("no-calls.csv", u"10,電話サービス,0,0:00:00,0\r\n"));
    // Still the one message from before: a 10 record with zeros counts as a record.
    EXPECT_EQ(messages_.size(), 1U);
}

TEST_F(MainWindowTest, ANamedPipeIsRefusedAtOnce)
{
    const QByteArray fifo = QFile::encodeName(dir_.filePath("pipe.csv"));
    // Opening a pipe for reading normally blocks until something opens it for writing. Nothing
    // does so here, so a reader that simply opened the file would hang.
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    openThroughDialog(dir_.filePath("pipe.csv"));
    ASSERT_EQ(messages_.size(), 1U);
    EXPECT_EQ(messages_.front().icon, qt::winapi::MessageBoxIcon::Warning);
    EXPECT_TRUE(messages_.front().text.contains(QStringLiteral("名前付きパイプ")))
        << messages_.front().text.toStdString();
}

TEST_F(MainWindowTest, AMissingFileIsReportedAndChangesNoValue)
{
    openThroughDialog(statementFile("full.csv", kFullStatement));
    openThroughDialog(dir_.filePath("gone.csv"));
    ASSERT_EQ(messages_.size(), 1U);
    EXPECT_TRUE(messages_.front().text.contains(QStringLiteral("gone.csv")));
    // A file that cannot be opened leaves the values of the previous one on display.
    EXPECT_EQ(boxTexts(), kFullStatementBoxes);
}

TEST_F(MainWindowTest, AChosenPathIsReadWholeWhateverItsLengthOrCharacters)
{
    // Longer than 250 bytes, with characters that code page 932 has no code for.
    QString folder;
    // One folder name with its slash takes 38 bytes in UTF-8, so six take 228. The file name adds
    // 22, and the path of the temporary folder carries the whole over 250.
    for (int i = 0; i < 6; ++i)
        folder += QStringLiteral("利用明細の保管場所😀한글/");
    const QString path = statementFile(folder + QStringLiteral("明細 2003年4月.csv"), kFullStatement);
    ASSERT_GT(path.toUtf8().size(), 250);
    openThroughDialog(path);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(boxTexts(), kFullStatementBoxes);
}

// ---- Drag and drop ----

// Drops the URLs on the window as the file manager does; true when the window
// took the drag.
bool Drop(QWidget& window, const QList<QUrl>& urls)
{
    // Both events point to this object, so it has to live until the drop has been handled.
    QMimeData mime;
    mime.setUrls(urls);
    const QPoint point = window.rect().center();
    QDragEnterEvent enter(point, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    // A window that refuses the drag gets no drop event, just as in a real drag, so a refusal at
    // either step returns false.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(point, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    // Lets work that the drop has queued run before the caller looks at the boxes.
    QCoreApplication::processEvents();
    return drop.isAccepted();
}

// A name whose bytes are no UTF-8 (é in Latin-1), which POSIX allows: the
// viewer opens it as the system names it, from the command line and from a
// file manager's drop, which writes its bytes percent-encoded.
TEST_F(MainWindowTest, AFileWhoseNameIsNoUtf8OpensFromTheCommandLineAndADrop)
{
    const std::string folder = QFile::encodeName(dir_.path()).toStdString();
    // The byte E9 followed by a full stop is no valid UTF-8 sequence, so the name is kept as bytes
    // in a std::filesystem::path and does not pass through QString.
    const std::filesystem::path path = folder + "/caf\xE9.csv";
    // The stream is a temporary and closes at the end of the statement, so the content is on disk
    // before the window reads it.
    std::ofstream(path, std::ios::binary) << locale::cp932::Encode(kFullStatement);
    ASSERT_TRUE(std::filesystem::exists(path));

    window_.openStatementLater(path);
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages_.empty()) << (messages_.empty() ? "" : messages_.front().text.toStdString());
    EXPECT_EQ(boxTexts(), kFullStatementBoxes);

    const std::filesystem::path second = folder + "/d\xFC.csv";
    std::ofstream(second, std::ios::binary) << locale::cp932::Encode(u"02,ご請求金額,777\r\n");
    QMimeData mime;
    // The list is written as raw bytes because a QUrl made from a QString path could not carry the
    // byte FC. Slashes are left out of the percent-encoding so that the folder remains a path.
    mime.setData(QStringLiteral("text/uri-list"),
        "file://" + QByteArray::fromStdString(folder).toPercentEncoding("/") + "/d%FC.csv\r\n");
    ASSERT_TRUE(mime.hasUrls());
    const QPoint point = window_.rect().center();
    // The events are sent by hand because Drop builds its own data from QUrl values.
    QDragEnterEvent enter(point, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window_, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(point, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window_, &drop);
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages_.empty()) << (messages_.empty() ? "" : messages_.front().text.toStdString());
    // The second file holds a single 02 record, so a total of 777 proves that this file was read
    // and not the first one again.
    EXPECT_EQ(box("txtTotal")->text(), QStringLiteral("777"));
}

TEST_F(MainWindowTest, ADroppedFileIsReadAsFileOpenReadsIt)
{
    const QString path = statementFile("dropped.csv", kFullStatement);
    EXPECT_TRUE(Drop(window_, {QUrl::fromLocalFile(path)}));
    EXPECT_EQ(boxTexts(), kFullStatementBoxes);
    EXPECT_EQ(buttonsEnabled(), std::make_pair(true, true));
    // The drop must lead to the same result as File Open without asking for a file.
    EXPECT_TRUE(dialogs_.empty());
}

TEST_F(MainWindowTest, ADropOfNoFileIsRefused)
{
    // A URL alone is not enough: it has to name a local file that exists and is not a folder. A
    // refusal is silent, with no message and no change to the boxes.
    const std::vector<std::pair<const char*, QList<QUrl>>> drops{
        {"a folder", {QUrl::fromLocalFile(dir_.path())}},
        {"a missing file", {QUrl::fromLocalFile(dir_.filePath("gone.csv"))}},
        {"an address", {QUrl(QStringLiteral("https://marrowick.example/statement.csv"))}},
    };
    for (const auto& [what, urls] : drops) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(Drop(window_, urls));
    }
    EXPECT_EQ(boxTexts(), QStringList(10, QString()));
    EXPECT_TRUE(messages_.empty());
}

TEST_F(MainWindowTest, ADropOnAListOrTheTotalsWindowOpensTheFirstFileAndSaysOnlyOneIsShown)
{
    openThroughDialog(statementFile("first.csv", kFullStatement));
    const QString second = statementFile("second.csv", u"01,ご利用明細,03-9999-0000,住宅用,2003/05/01～2003/05/31\r\n");
    const QString third = statementFile("third.csv", u"01,ご利用明細,03-8888-0000,住宅用,2003/06/01～2003/06/30\r\n");
    button("cmdDetailsTel")->click();
    QWidget* frmTel = OpenWindow("frmTel");
    ASSERT_NE(frmTel, nullptr);
    // The list window takes the drop, but the file is loaded into the main window, whose boxes
    // change.
    EXPECT_TRUE(Drop(*frmTel, {QUrl::fromLocalFile(second)}));
    EXPECT_EQ(box("txtTelNum")->text(), QStringLiteral("03-9999-0000"));
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(OpenWindow("frmTel"), nullptr) << "the load closed the list";

    // By now a statement is loaded, so the entry that starts out disabled can be triggered.
    action("mnuAnalysis")->trigger();
    QWidget* frmAnalysis = OpenWindow("frmAnalysis");
    ASSERT_NE(frmAnalysis, nullptr);
    // Two files in one drop: the first in the list is the one read, which the number from
    // third.csv confirms, and the message names it without its folder.
    EXPECT_TRUE(Drop(*frmAnalysis, {QUrl::fromLocalFile(third), QUrl::fromLocalFile(second)}));
    EXPECT_EQ(box("txtTelNum")->text(), QStringLiteral("03-8888-0000"));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text,
        QStringLiteral("一度に表示できる明細は一つだけです。最初のファイル「third.csv」を開きます。"));
    EXPECT_EQ(messages_[0].icon, qt::winapi::MessageBoxIcon::Information);
}

// ---- A file named at the start ----

TEST_F(MainWindowTest, AFileNamedAtTheStartIsReadOnceTheWindowIsUpAsFileOpenReadsIt)
{
    // encodeName yields the bytes in which the system stores the name, the form in which a command
    // line would pass it.
    window_.openStatementLater(QFile::encodeName(statementFile("named.csv", kFullStatement)).toStdString());
    // Nothing is read before the program's event loop runs.
    EXPECT_EQ(boxTexts(), QStringList(10, QString()));
    QCoreApplication::processEvents();
    EXPECT_EQ(boxTexts(), kFullStatementBoxes);
    EXPECT_EQ(buttonsEnabled(), std::make_pair(true, true));
    EXPECT_TRUE(dialogs_.empty());
    EXPECT_TRUE(messages_.empty());
}

// The window manager places a window once it is shown: a file named at the
// start is read only when the window is on screen, so that a message about it
// is centred on the window, not on where the window was before.
TEST_F(MainWindowTest, AFileNamedAtTheStartWaitsUntilTheWindowIsOnScreen)
{
    statement::Statement statement;
    // A second window with its own statement is needed, because the window of the fixture is
    // already on screen when the test begins.
    qt::mainwin::MainWindow hidden(statement);
    hidden.openStatementLater(QFile::encodeName(statementFile("named.csv", kFullStatement)).toStdString());
    // Shows that running the event loop is not enough while the window is hidden.
    QCoreApplication::processEvents();
    const auto telNum = [&] { return hidden.findChild<QLineEdit*>(QStringLiteral("txtTelNum"))->text(); };
    EXPECT_EQ(telNum(), QString());
    hidden.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hidden));
    // Exposure and the load are separate steps, so the test goes on processing events until the
    // number appears.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !telNum().isEmpty(); }));
    EXPECT_EQ(telNum(), QStringLiteral("03-1111-2222"));
}

TEST_F(MainWindowTest, AFileNamedAtTheStartThatCannotBeOpenedShowsTheMessageOfAFailedOpen)
{
    const QString path = dir_.filePath("gone.csv");
    window_.openStatementLater(QFile::encodeName(path).toStdString());
    QCoreApplication::processEvents();
    // One message and no more: the failure is reported once, although the file was named before
    // the event loop ran.
    ASSERT_EQ(messages_.size(), 1U);
    const MessageShown& message = messages_.front();
    EXPECT_EQ(message.owner, &window_);
    EXPECT_EQ(message.caption, QStringLiteral("Marrowick"));
    EXPECT_EQ(message.icon, qt::winapi::MessageBoxIcon::Warning);
    EXPECT_EQ(message.text, QStringLiteral("ファイル「%1」を開けませんでした。\nファイルが見つかりません。").arg(path));
    // The boxes are still blank and the buttons off, as they are before a first load.
    EXPECT_EQ(boxTexts(), QStringList(10, QString()));
    EXPECT_EQ(buttonsEnabled(), std::make_pair(false, false));
}

// ---- The detail windows ----

// The open detail window of that name, or nullptr.
QWidget* OpenDetailWindow(const char* name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name) && window->isVisible())
            return window;
    }
    return nullptr;
}

// Counts the rows of a detail window, which must not be nullptr and must contain the list named
// "ListView".
int ListedRows(QWidget* window)
{
    return window->findChild<qt::winapi::ListView*>(QStringLiteral("ListView"))->ItemCount();
}

TEST_F(MainWindowTest, TheDetailButtonsOpenTheListsBesideTheWindowAndOnlyRaiseAnOpenOne)
{
    openThroughDialog(statementFile("full.csv", kFullStatement));
    button("cmdDetailsTel")->click();
    button("cmdDetailsDup")->click();
    QWidget* tel = OpenDetailWindow("frmTel");
    QWidget* dup = OpenDetailWindow("frmDup");
    ASSERT_TRUE(tel && dup);
    // Without a parent the list is a window of its own, which the main window neither keeps behind
    // it nor closes through Qt's ownership.
    EXPECT_EQ(tel->parentWidget(), nullptr); // no owner
    EXPECT_FALSE(tel->isModal());
    EXPECT_TRUE(window_.isEnabled());
    EXPECT_EQ(ListedRows(tel), 1);
    EXPECT_EQ(ListedRows(dup), 1);

    button("cmdDetailsTel")->click();
    // The same pointer shows that the second click has reused the open window and not made
    // another.
    EXPECT_EQ(OpenDetailWindow("frmTel"), tel);
}

TEST_F(MainWindowTest, ALoadClosesTheDetailWindowsAndTheNextOpeningListsTheNewFile)
{
    openThroughDialog(statementFile("full.csv", kFullStatement));
    button("cmdDetailsTel")->click();
    button("cmdDetailsDup")->click();

    // Two call records and no connection, so the new list differs from the old one in its row
    // count and the second button turns off.
    openThroughDialog(statementFile("calls.csv",
        u"12,03-1111-2222,2003/04/01,08:48:02,042-033-2782,府中,5:58,120,県内\r\n"
        u"12,03-1111-2222,2003/04/02,09:00:00,06-6123-4567,大阪,1:00,80,県外\r\n"));
    // An open list would go on showing rows of a statement that has been replaced, so a load
    // closes both.
    EXPECT_EQ(OpenDetailWindow("frmTel"), nullptr);
    EXPECT_EQ(OpenDetailWindow("frmDup"), nullptr);
    EXPECT_EQ(buttonsEnabled(), std::make_pair(true, false));

    button("cmdDetailsTel")->click();
    QWidget* tel = OpenDetailWindow("frmTel");
    ASSERT_TRUE(tel);
    EXPECT_EQ(ListedRows(tel), 2);
}

TEST_F(MainWindowTest, ClosingTheWindowClosesTheDetailWindows)
{
    openThroughDialog(statementFile("full.csv", kFullStatement));
    for (const bool byMenu : {true, false}) {
        // The first round closes the window, so it is shown again for the second. The statement is
        // still loaded, and the lists can be opened without another file.
        window_.show();
        button("cmdDetailsTel")->click();
        button("cmdDetailsDup")->click();
        ASSERT_TRUE(OpenDetailWindow("frmTel") && OpenDetailWindow("frmDup"));
        if (byMenu)
            action("mnuExit")->trigger();
        else
            window_.close(); // as the close box does
        // The lists have no parent that would take them along, so the window has to close them
        // itself on both routes.
        EXPECT_EQ(OpenDetailWindow("frmTel"), nullptr) << byMenu;
        EXPECT_EQ(OpenDetailWindow("frmDup"), nullptr) << byMenu;
    }
}

// ---- Closing and the Help menu ----

TEST_F(MainWindowTest, FileExitClosesTheWindow)
{
    action("mnuExit")->trigger();
    EXPECT_FALSE(window_.isVisible());
}

TEST_F(MainWindowTest, HelpAboutShowsTheAboutBoxModalToTheWindow)
{
    QString name;
    QWidget* owner = nullptr;
    // Set up before the trigger, which does not return while the box is open. The callback copies
    // the name and the owner, as the box may no longer exist afterwards, and closes it to end the
    // wait.
    guitest::WhenModalShown([&](QWidget* modal) {
        if (!modal)
            return;
        name = modal->objectName();
        owner = modal->parentWidget();
        modal->close();
    });
    action("mnuAbout")->trigger();
    EXPECT_EQ(name, QStringLiteral("frmAbout"));
    EXPECT_EQ(owner, &window_);
}

} // namespace
