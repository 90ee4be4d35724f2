#include "qt/winapi/OpenFileDialog.h"
#include "tests/support/qt/GuiTest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using qt::winapi::OpenFileName;

const QChar kNul(u'\0');

QString Filter(std::initializer_list<QString> texts)
{
    QString filter;
    for (const QString& text : texts)
        filter += text + kNul;
    return filter;
}

struct NameFilterCase {
    QString filter;
    QStringList nameFilters;
};

class NameFiltersTest : public ::testing::TestWithParam<NameFilterCase> { };

TEST_P(NameFiltersTest, EachDescriptionAndPatternPairBecomesOneNameFilter)
{
    EXPECT_EQ(qt::winapi::NameFiltersFromFilter(GetParam().filter), GetParam().nameFilters);
}

INSTANTIATE_TEST_SUITE_P(Filters, NameFiltersTest,
    ::testing::Values(
        // A description that names its patterns is kept as it is.
        NameFilterCase{Filter({"CSV ファイル (*.csv)", "*.csv"}), {"CSV ファイル (*.csv)"}},
        // "*.*" is every file, also those without an extension.
        NameFilterCase{Filter({"すべてのファイル", "*.*"}), {"すべてのファイル (*)"}},
        NameFilterCase{Filter({"CSV ファイル (*.csv)", "*.csv", "すべてのファイル", "*.*"}),
            {"CSV ファイル (*.csv)", "すべてのファイル (*)"}},
        NameFilterCase{Filter({"Text", "*.txt;*.csv"}), {"Text (*.txt *.csv)"}},
        // The list may close with one more NUL.
        NameFilterCase{Filter({"Text", "*.txt", ""}), {"Text (*.txt)"}}, NameFilterCase{QString(), {}}));

struct SeenDialog {
    bool shown = false;
    QString title;
    QWidget* parent = nullptr;
    bool modal = false;
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    QStringList nameFilters;
    QString selectedNameFilter;
};

// Records the file dialog once it is shown, then chooses path in it (or
// cancels when path is empty).
void AnswerDialog(SeenDialog& seen, const QString& path)
{
    guitest::WhenModalShown([&seen, path](QWidget* window) {
        auto* dialog = qobject_cast<QFileDialog*>(window);
        if (!dialog) {
            if (window)
                window->close();
            return;
        }
        seen.shown = true;
        seen.title = dialog->windowTitle();
        seen.parent = dialog->parentWidget();
        seen.modal = dialog->isModal();
        seen.fileMode = dialog->fileMode();
        seen.nameFilters = dialog->nameFilters();
        seen.selectedNameFilter = dialog->selectedNameFilter();
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        // Typed as a user would type it; the dialog reads its folders in the
        // background, so type until the choice is taken.
        auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const bool chosen = fileName
            && QTest::qWaitFor(
                [dialog, fileName, path] {
                    if (dialog->isVisible()) {
                        fileName->setText(path);
                        static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept checks the choice
                    }
                    return !dialog->isVisible();
                },
                5000);
        if (!chosen)
            dialog->reject();
    });
}

class OpenFileDialogTest : public ::testing::Test {
protected:
    QString makeFile(const QString& relativePath)
    {
        const QString path = dir_.filePath(relativePath);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }

    OpenFileName statementRecord()
    {
        OpenFileName ofn;
        ofn.owner = &owner_;
        ofn.filter = Filter({"CSV ファイル (*.csv)", "*.csv", "すべてのファイル", "*.*"});
        ofn.title = QStringLiteral("開く");
        ofn.flags = qt::winapi::OFN_PATHMUSTEXIST | qt::winapi::OFN_FILEMUSTEXIST;
        return ofn;
    }

    QTemporaryDir dir_;
    QWidget owner_;
};

TEST_F(OpenFileDialogTest, ShowsTheAskedDialogAndGivesTheChosenPathWhole)
{
    // Longer than any 250-byte buffer, and with characters that code page 932
    // has no code for.
    QString folder;
    for (int i = 0; i < 6; ++i)
        folder += QStringLiteral("利用明細の保管場所😀한글/");
    const QString path = makeFile(folder + QStringLiteral("明細 2003年4月.csv"));
    ASSERT_GT(path.toUtf8().size(), 250);

    OpenFileName ofn = statementRecord();
    SeenDialog seen;
    AnswerDialog(seen, path);
    ASSERT_TRUE(qt::winapi::GetOpenFileNameA(ofn));

    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, QStringLiteral("開く"));
    EXPECT_EQ(seen.parent, &owner_);
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.fileMode, QFileDialog::ExistingFile);
    EXPECT_EQ(seen.nameFilters, QStringList({"CSV ファイル (*.csv)", "すべてのファイル (*)"}));
    EXPECT_EQ(seen.selectedNameFilter, QStringLiteral("CSV ファイル (*.csv)"));
    EXPECT_EQ(ofn.file, QDir::toNativeSeparators(path));
    EXPECT_EQ(ofn.fileTitle, QStringLiteral("明細 2003年4月.csv"));
    EXPECT_EQ(ofn.filterIndex, 1);
}

TEST_F(OpenFileDialogTest, AFilterIndexSelectsThatPair)
{
    const QString path = makeFile(QStringLiteral("statement.txt"));
    OpenFileName ofn = statementRecord();
    ofn.filterIndex = 2;
    SeenDialog seen;
    AnswerDialog(seen, path);
    ASSERT_TRUE(qt::winapi::GetOpenFileNameA(ofn));
    EXPECT_EQ(seen.selectedNameFilter, QStringLiteral("すべてのファイル (*)"));
    EXPECT_EQ(ofn.file, QDir::toNativeSeparators(path));
}

TEST_F(OpenFileDialogTest, CancellingGivesFalseAndLeavesTheRecord)
{
    OpenFileName ofn = statementRecord();
    SeenDialog seen;
    AnswerDialog(seen, QString());
    EXPECT_FALSE(qt::winapi::GetOpenFileNameA(ofn));
    EXPECT_TRUE(seen.shown);
    EXPECT_TRUE(ofn.file.isEmpty());
}

TEST_F(OpenFileDialogTest, AHandlerAnswersInsteadOfTheDialogUntilReset)
{
    qt::winapi::SetOpenFileNameHandler([](OpenFileName& ofn) {
        ofn.file = QStringLiteral("/chosen.csv");
        return true;
    });
    OpenFileName ofn = statementRecord();
    const bool chosen = qt::winapi::GetOpenFileNameA(ofn);
    qt::winapi::SetOpenFileNameHandler({});
    EXPECT_TRUE(chosen);
    EXPECT_EQ(ofn.file, QStringLiteral("/chosen.csv"));

    SeenDialog seen;
    AnswerDialog(seen, QString());
    OpenFileName again = statementRecord();
    EXPECT_FALSE(qt::winapi::GetOpenFileNameA(again));
    EXPECT_TRUE(seen.shown);
}

// Everything under folder, by path relative to it, but for the cache that
// fontconfig keeps for the system's fonts.
QStringList EntriesUnder(const QString& folder)
{
    QStringList entries;
    QDirIterator it(
        folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = QDir(folder).relativeFilePath(it.next());
        if (!entry.startsWith(QStringLiteral(".cache")))
            entries << entry;
    }
    return entries;
}

// The program keeps no settings, and Qt's dialog would save the folders it
// visited in the user's QtProject.conf.
TEST_F(OpenFileDialogTest, WritesNothingInTheUsersFolders)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));

    const QString path = makeFile(QStringLiteral("visited/statement.csv"));
    for (const QString& answer : {path, QString()}) {
        OpenFileName ofn = statementRecord();
        ofn.initialDir = dir_.path();
        SeenDialog seen;
        AnswerDialog(seen, answer);
        EXPECT_EQ(qt::winapi::GetOpenFileNameA(ofn), !answer.isEmpty());
        EXPECT_TRUE(seen.shown);
    }
    const QStringList written = EntriesUnder(home.path());

    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    EXPECT_TRUE(written.isEmpty()) << written.join(u' ').toStdString();
}

} // namespace
