// Qt's own texts, in the open dialog, the message box and the read-only
// boxes' context menu, are Japanese, and dialog buttons carry no icons.
#include "qt/winapi/MessageBox.h"
#include "qt/winapi/OpenFileDialog.h"
#include "tests/support/qt/GuiTest.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Holds copies of what a button showed, because the button itself is gone by the time the blocking
// call returns and the checks run.
struct SeenButton {
    QString text;
    bool hasIcon = false;
    // Comparing both members lets a single EXPECT_EQ on a list check the texts and the absence of
    // icons together.
    friend bool operator==(const SeenButton&, const SeenButton&) = default;
};

// Gives an empty list when the window has no button box, so a missing box shows up as a failed
// comparison and not as a crash.
std::vector<SeenButton> Buttons(const QWidget* window)
{
    std::vector<SeenButton> seen;
    if (const auto* box = window->findChild<QDialogButtonBox*>()) {
        for (const QAbstractButton* button : box->buttons())
            seen.push_back({button->text(), !button->icon().isNull()});
    }
    // The order of buttons in a box depends on the platform's layout, so they are sorted by text.
    // QString compares code units, which puts キャンセル (U+30AD) before 開く (U+958B).
    std::sort(seen.begin(), seen.end(), [](const SeenButton& a, const SeenButton& b) { return a.text < b.text; });
    return seen;
}

QStringList LabelTexts(const QWidget* window)
{
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

// GoogleTest finds this function through the argument's namespace and uses it in failure messages,
// so it has to stay in the same namespace as SeenButton.
void PrintTo(const SeenButton& button, std::ostream* out)
{
    *out << '"' << button.text.toStdString() << '"' << (button.hasIcon ? " with an icon" : "");
}

TEST(JapaneseQtTexts, TheOpenDialogAndItsMessageSpeakJapaneseWithPlainButtons)
{
    QTemporaryDir dir;
    QWidget owner;
    std::vector<SeenButton> dialogButtons, messageButtons;
    QStringList dialogLabels;
    QString message;
    // The handler must be registered before GetOpenFileNameA is called, because that call does not
    // return until the dialog has closed. The locals captured by reference outlive it for the same
    // reason.
    guitest::WhenModalShown([&](QWidget* window) {
        auto* dialog = qobject_cast<QFileDialog*>(window);
        // Any other window is closed, since leaving it open would keep the blocking call from ever
        // returning.
        if (!dialog) {
            if (window)
                window->close();
            return;
        }
        dialogButtons = Buttons(dialog);
        dialogLabels = LabelTexts(dialog);
        dialog->setDirectory(dir.path());
        // A name that is not there: the dialog says so in a message box.
        guitest::WhenModalShown([&](QWidget* box) {
            if (auto* warning = qobject_cast<QMessageBox*>(box)) {
                message = warning->text();
                messageButtons = Buttons(warning);
            }
            if (box)
                box->close();
        });
        // The line edit is found by the object name Qt gives it inside its own, non-native file
        // dialog.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("missing.csv"));
        // QFileDialog::accept is protected, but the public virtual in QDialog leads to it. The
        // message box runs inside this call, so its handler has to be registered before.
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept checks the name
        // The missing file left the dialog open, and rejecting it ends the call with the false
        // result expected below.
        dialog->reject();
    });

    qt::winapi::OpenFileName ofn;
    ofn.owner = &owner;
    ofn.title = QStringLiteral("開く");
    ofn.flags = qt::winapi::OFN_PATHMUSTEXIST | qt::winapi::OFN_FILEMUSTEXIST;
    EXPECT_FALSE(qt::winapi::GetOpenFileNameA(ofn));

    // hasIcon is left at its default of false in these lists, so a button that carries an icon
    // makes the comparison fail.
    EXPECT_EQ(dialogButtons, (std::vector<SeenButton>{{"キャンセル"}, {"開く(&O)"}}));
    EXPECT_TRUE(dialogLabels.contains(QStringLiteral("ファイル名(&N):"))) << dialogLabels.join(u'|').toStdString();
    EXPECT_TRUE(dialogLabels.contains(QStringLiteral("ファイルの種類:"))) << dialogLabels.join(u'|').toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("ファイルが見つかりません"))) << message.toStdString();
    EXPECT_EQ(messageButtons, std::vector<SeenButton>{{"OK"}});
}

// The row the dialog's detail list shows for name, once the file list has
// read the folder, or an empty list.
QStringList ShownRow(QFileDialog* dialog, const QString& name)
{
    const auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list)
        return {};
    QStringList cells;
    // The file list is filled in the background, so the row is polled for while events keep
    // running. The model and the root index are fetched anew on each round.
    const bool read = QTest::qWaitFor(
        [&] {
            const QAbstractItemModel* model = list->model();
            const QModelIndex folder = list->rootIndex();
            for (int row = 0; row < model->rowCount(folder); ++row) {
                if (model->index(row, 0, folder).data().toString() != name)
                    continue;
                cells.clear();
                for (int column = 0; column < model->columnCount(folder); ++column)
                    cells << model->index(row, column, folder).data().toString();
                // A name can be listed before its details are known. The row counts as read only
                // when its last column, the time, has a text.
                return !cells.last().isEmpty();
            }
            return false;
        },
        5000);
    // After a timeout the cells may hold a half-filled row. An empty list is returned instead, and
    // the callers' check for four cells reports it.
    return read ? cells : QStringList();
}

TEST(JapaneseQtTexts, TheOpenDialogsFileListGivesTypesAndTimesInJapanese)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("2003")));
    {
        // The time can only be set while the file is open, and the inner block closes the file
        // before the dialog lists the folder.
        QFile file(dir.filePath(QStringLiteral("2003-04.csv")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2003, 4, 1), QTime(9, 5)), QFileDevice::FileModificationTime));
    }
    QWidget owner;
    QStringList folder, file;
    guitest::WhenModalShown([&](QWidget* window) {
        if (auto* dialog = qobject_cast<QFileDialog*>(window)) {
            dialog->setDirectory(dir.path());
            folder = ShownRow(dialog, QStringLiteral("2003"));
            file = ShownRow(dialog, QStringLiteral("2003-04.csv"));
        }
        if (window)
            window->close();
    });
    qt::winapi::OpenFileName ofn;
    ofn.owner = &owner;
    ofn.flags = qt::winapi::OFN_FILEMUSTEXIST;
    EXPECT_FALSE(qt::winapi::GetOpenFileNameA(ofn));

    // Name, size, type, time changed.
    ASSERT_EQ(folder.size(), 4) << folder.join(u'|').toStdString();
    EXPECT_EQ(folder[2], QStringLiteral("フォルダ"));
    ASSERT_EQ(file.size(), 4) << file.join(u'|').toStdString();
    // The hour carries no leading zero but the minute does, which is why the file's time was
    // chosen as five past nine.
    EXPECT_EQ(file[3], QStringLiteral("2003/04/01 9:05"));
}

TEST(JapaneseQtTexts, AMessageBoxHasAPlainOkButton)
{
    QWidget owner;
    std::vector<SeenButton> buttons;
    guitest::WhenModalShown([&](QWidget* window) {
        if (window)
            buttons = Buttons(window);
        if (window)
            window->close();
    });
    // This blocks until the box is closed, so the handler above has to be in place first.
    qt::winapi::ShowMessageBox(&owner, QStringLiteral("読み込みを中止しました。"), QStringLiteral("Marrowick"),
        qt::winapi::MessageBoxIcon::Warning);
    EXPECT_EQ(buttons, std::vector<SeenButton>{{"OK"}});
}

TEST(JapaneseQtTexts, AReadOnlyBoxOffersCopyAndSelectAll)
{
    QLineEdit box(QStringLiteral("03-0142-7788"));
    box.setReadOnly(true);
    // The caller owns the menu Qt creates here. It is declared after the box and so is deleted
    // first, before the box could delete it as a child.
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList items;
    for (const QAction* action : menu->actions()) {
        // Qt appends the shortcut to an item's text after a tab, so only the part in front of the
        // tab is kept.
        if (!action->isSeparator())
            items << action->text().section(u'\t', 0, 0);
    }
    // For a read-only box Qt leaves out the editing items such as cut and paste, so the list is
    // complete with these two.
    EXPECT_EQ(items, QStringList({"コピー(&C)", "すべてを選択"}));
}

} // namespace
