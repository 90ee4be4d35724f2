// Renders frmMain with a statement read and frmAbout, as they are shown, and
// checks that their Japanese text is drawn. With MARROWICK_SCREENSHOT_DIR set
// to a folder, also saves the pictures there as frmMain.png and frmAbout.png
// (the README shows them from docs/).
#include "qt/mainwin/AboutBox.h"
#include "qt/mainwin/MainWindow.h"
#include "qt/winapi/MessageBox.h"
#include "statement/Model.h"
#include "tests/support/qt/StatementFiles.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// True when every character of the label's text has a glyph in its font, and
// the label's picture has dark pixels where the text is.
void ExpectDrawnText(QLabel* label)
{
    ASSERT_NE(label, nullptr);
    SCOPED_TRACE(label->objectName().toStdString());
    const QFontMetrics metrics(label->font());
    for (const char32_t c : label->text().toUcs4())
        EXPECT_TRUE(metrics.inFontUcs4(c)) << "no glyph for U+" << std::hex << static_cast<unsigned>(c);
    const QImage image = label->grab().toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    EXPECT_GT(dark, 0);
}

// True when each text is shown whole in its control.
void ExpectWholeTexts(const QWidget& window)
{
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->wordWrap())
            continue;
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
    }
    // A text box keeps a frame and a margin of two pixels on each side.
    for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->text()), box->width() - 8);
    }
}

void Save(const QImage& image, const QString& folder, const QString& name)
{
    const QString path = QDir(folder).filePath(name);
    EXPECT_TRUE(image.save(path, "PNG")) << path.toStdString();
}

TEST(MainWindowScreenshotTest, TheWindowsRenderTheirJapaneseTextWhole)
{
    QString failure;
    qt::winapi::SetMessageBoxHandler(
        [&](QWidget*, const QString& text, const QString&, qt::winapi::MessageBoxIcon) { failure = text; });

    QString sample = QStringLiteral(MARROWICK_SAMPLES_DIR "/2003-04.csv");
    QTemporaryDir dir;
    if (!QFileInfo::exists(sample))
        sample = mainwintest::WriteStatement(dir.filePath(QStringLiteral("sample.csv")), mainwintest::kFullStatement);

    statement::Statement statement;
    qt::mainwin::MainWindow frmMain(statement);
    frmMain.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frmMain));
    frmMain.openStatement(sample);
    qt::winapi::SetMessageBoxHandler({});
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_FALSE(frmMain.findChild<QLineEdit*>(QStringLiteral("txtTelNum"))->text().isEmpty());

    qt::mainwin::AboutBox frmAbout(&frmMain);
    frmAbout.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frmAbout));

    for (const char* name : {"lblSummary(0)", "lblSummary(1)", "lblSummary(3)", "lblSubtotal(6)"})
        ExpectDrawnText(frmMain.findChild<QLabel*>(QString::fromLatin1(name)));
    for (const char* name : {"lblNotice(0)", "lblNotice(1)"})
        ExpectDrawnText(frmAbout.findChild<QLabel*>(QString::fromLatin1(name)));

    ExpectWholeTexts(frmMain);
    ExpectWholeTexts(frmAbout);

    const QImage mainPicture = frmMain.grab().toImage();
    const QImage aboutPicture = frmAbout.grab().toImage();
    EXPECT_EQ(mainPicture.size(), frmMain.size() * frmMain.devicePixelRatio());
    EXPECT_EQ(aboutPicture.size(), frmAbout.size() * frmAbout.devicePixelRatio());

    const QString folder = qEnvironmentVariable("MARROWICK_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        Save(mainPicture, folder, QStringLiteral("frmMain.png"));
        Save(aboutPicture, folder, QStringLiteral("frmAbout.png"));
    }
    frmAbout.close();
}

} // namespace
