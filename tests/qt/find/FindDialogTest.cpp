/*
 * Drives the search dialog of a list window with real key and mouse events and checks which row
 * ends up selected. The fixture builds a window with one long list and attaches a ListFinder to
 * it; Ctrl+F or F3 sent to that window makes the finder open its dialog. The tests then set the
 * text in the dialog, start searches from its buttons or from the list window, and compare the
 * outcome through ExpectShown. Shortcuts depend on the active window, so activation is waited for
 * before keys are sent.
 */
#include "qt/find/FindDialog.h"
#include "qt/find/ListFinder.h"
#include "qt/winapi/FormControls.h"
#include "qt/winapi/ListViewControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A window of one list, the rows far more than it shows at once: the number
// 03-0142-7777 in rows 1 and 150, "ABC" in row 40, the rest alike.
class FindDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_ = std::make_unique<QWidget>();
        window_->resize(400, 200);
        auto* layout = new QVBoxLayout(window_.get());
        list_ = new qt::winapi::ListView(window_.get());
        layout->addWidget(list_);
        list_->AddColumn(QStringLiteral("電話番号"), 96, Qt::AlignLeft);
        list_->AddColumn(QStringLiteral("通話区分"), 60, Qt::AlignLeft);
        for (int row = 0; row < 200; ++row) {
            const std::u16string number = row == 1 || row == 150 ? u"03-0142-7777" : u"06-5555-5555";
            list_->AddItem(number);
            list_->SetSubItemText(row, 1, row == 40 ? u"ABC" : u"市内");
        }
        // The finder asks for the list through this function, which reads list_ of the fixture at
        // the time of the call.
        finder_ = new qt::find::ListFinder(window_.get(), [this] { return list_; });
        window_->show();
        window_->activateWindow();
        // Qt matches window shortcuts against the active window, so Ctrl+F and F3 would go unheard
        // without this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }

    // Failures are reported with EXPECT because ASSERT cannot be used in a function that returns a
    // value. The result may therefore be nullptr, and callers assert on it before going on.
    qt::find::FindDialog* OpenDialog()
    {
        QTest::keyClick(window_.get(), Qt::Key_F, Qt::ControlModifier);
        qt::find::FindDialog* dialog = finder_->dialog();
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        }
        return dialog;
    }

    // A control that is missing is reported by name and comes back as nullptr.
    template <typename Control> Control* In(QWidget* dialog, const char* name)
    {
        auto* control = qt::winapi::FindControl<Control>(dialog, name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    std::vector<int> SelectedRows() const
    {
        std::vector<int> rows;
        for (const QModelIndex& index : list_->selectionModel()->selectedRows())
            rows.push_back(index.row());
        return rows;
    }

    // The row is current and lies in the list's visible area.
    void ExpectShown(int row) const
    {
        // Qt keeps the current index apart from the selection, so a row can be current without
        // being selected; both are checked.
        EXPECT_EQ(list_->currentIndex().row(), row);
        EXPECT_EQ(SelectedRows(), std::vector<int>{row});
        // Both rectangles are in viewport coordinates. The whole first cell must lie inside, so a
        // row cut off at the edge of the list does not count as shown.
        const QRect place = list_->visualRect(list_->model()->index(row, 0));
        EXPECT_TRUE(list_->viewport()->rect().contains(place)) << "row " << row << " is scrolled into view";
    }

    // The window owns the list as its child widget, so list_ is a plain pointer that is valid as
    // long as window_ is.
    std::unique_ptr<QWidget> window_;
    qt::winapi::ListView* list_ = nullptr;
    qt::find::ListFinder* finder_ = nullptr;
};

TEST_F(FindDialogTest, CtrlFOpensAModelessDialogThatIgnoresCaseUntilToldOtherwise)
{
    auto* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("検索"));
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(In<QCheckBox>(dialog, "chkIgnoreCase")->isChecked());
    EXPECT_EQ(In<QCheckBox>(dialog, "chkIgnoreCase")->text(), QStringLiteral("大文字と小文字を区別しない(&C)"));
    EXPECT_EQ(In<QPushButton>(dialog, "cmdFindNext")->text(), QStringLiteral("次を検索(&F)"));
    EXPECT_EQ(In<QPushButton>(dialog, "cmdFindPrevious")->text(), QStringLiteral("前を検索(&B)"));
    EXPECT_FALSE(In<QPushButton>(dialog, "cmdFindNext")->isEnabled()) << "nothing to find yet";
    EXPECT_TRUE(In<QLineEdit>(dialog, "txtFind")->hasFocus());
}

TEST_F(FindDialogTest, NextAndPreviousSelectTheRowsThatHoldTheTextGoingRoundTheList)
{
    auto* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // Full-width digits must find the half-width "0142" within 03-0142-7777.
    In<QLineEdit>(dialog, "txtFind")->setText(QStringLiteral("０１４２"));
    auto* next = In<QPushButton>(dialog, "cmdFindNext");
    ASSERT_TRUE(next->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    ExpectShown(1);
    QTest::keyClick(In<QLineEdit>(dialog, "txtFind"), Qt::Key_Return); // the default button
    ExpectShown(150);
    // The search goes past the last row and comes round to row 1; the step back from there goes
    // round the other way to row 150.
    QTest::mouseClick(next, Qt::LeftButton);
    ExpectShown(1);
    QTest::mouseClick(In<QPushButton>(dialog, "cmdFindPrevious"), Qt::LeftButton);
    ExpectShown(150);
    EXPECT_TRUE(In<QLabel>(dialog, "lblResult")->text().isEmpty());
}

TEST_F(FindDialogTest, TextNoRowHoldsIsSaidInTheDialogAndTheSelectionStays)
{
    auto* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // "ABC" stands in the second column of row 40, so the search is not limited to the first
    // column.
    QTest::keyClicks(In<QLineEdit>(dialog, "txtFind"), QStringLiteral("ABC"));
    QTest::mouseClick(In<QPushButton>(dialog, "cmdFindNext"), Qt::LeftButton);
    ExpectShown(40);

    In<QLineEdit>(dialog, "txtFind")->setText(QStringLiteral("東京"));
    QTest::mouseClick(In<QPushButton>(dialog, "cmdFindNext"), Qt::LeftButton);
    EXPECT_EQ(In<QLabel>(dialog, "lblResult")->text(), QStringLiteral("「東京」は見つかりませんでした。"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no message box";
    ExpectShown(40);

    // With case ignored "abc" would match row 40, so it is the cleared box below that makes the
    // search fail.
    In<QLineEdit>(dialog, "txtFind")->setText(QStringLiteral("abc"));
    EXPECT_TRUE(In<QLabel>(dialog, "lblResult")->text().isEmpty()) << "a new text clears what was said";
    QTest::mouseClick(In<QCheckBox>(dialog, "chkIgnoreCase"), Qt::LeftButton);
    QTest::mouseClick(In<QPushButton>(dialog, "cmdFindNext"), Qt::LeftButton);
    EXPECT_EQ(In<QLabel>(dialog, "lblResult")->text(), QStringLiteral("「abc」は見つかりませんでした。"))
        << "case counts once the box is cleared";
}

TEST_F(FindDialogTest, F3AndShiftF3FindAgainFromTheListWindow)
{
    QTest::keyClick(window_.get(), Qt::Key_F3);
    auto* dialog = finder_->dialog();
    ASSERT_NE(dialog, nullptr) << "F3 with nothing to find opens the dialog";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    // The number is typed without its hyphens and must still match 03-0142-7777.
    In<QLineEdit>(dialog, "txtFind")->setText(QStringLiteral("0301427777"));

    // The dialog became active when it opened. The list window has to be active again for its own
    // F3 to act, and it then searches for the text still standing in the dialog.
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(window_.get(), Qt::Key_F3);
    ExpectShown(1);
    QTest::keyClick(window_.get(), Qt::Key_F3);
    ExpectShown(150);
    QTest::keyClick(window_.get(), Qt::Key_F3, Qt::ShiftModifier);
    ExpectShown(1);
}

} // namespace
