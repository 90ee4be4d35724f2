#include "qt/winapi/ShellExecute.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <vector>

// Takes the place of the desktop's URL opener, so that nothing is opened.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    std::vector<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

namespace {

class ShellExecuteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* scheme : {"https", "http", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder_, "open");
        QFile file(dir_.filePath(QStringLiteral("readme.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    void TearDown() override
    {
        for (const char* scheme : {"https", "http", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    QTemporaryDir dir_;
    UrlRecorder recorder_;
};

struct ShellCase {
    const char* name;
    QString operation;
    QString file;
    bool opens; // whether the desktop is asked to open something
    std::intptr_t failure; // the result when nothing opens
};

class ShellExecuteCaseTest : public ShellExecuteTest, public ::testing::WithParamInterface<ShellCase> { };

TEST_P(ShellExecuteCaseTest, OpensAddressesAndFilesWithTheDesktopOnlyForOpen)
{
    const ShellCase& c = GetParam();
    const std::intptr_t result = qt::winapi::ShellExecuteA(
        nullptr, c.operation, c.file, QString(), QDir::toNativeSeparators(dir_.path()), qt::winapi::SW_SHOWNORMAL);
    if (c.opens) {
        EXPECT_GT(result, 32);
        ASSERT_EQ(recorder_.opened.size(), 1U);
    } else {
        EXPECT_EQ(result, c.failure);
        EXPECT_TRUE(recorder_.opened.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ShellExecuteCaseTest,
    ::testing::Values(ShellCase{"Address", "Open", "https://marrowick.example/", true, 0},
        ShellCase{"AnyCaseOfOpen", "OPEN", "http://marrowick.example/a?b=c", true, 0},
        ShellCase{"NoOperation", "", "https://marrowick.example/", true, 0},
        ShellCase{"RelativeFile", "open", "readme.txt", true, 0},
        ShellCase{"MissingFile", "open", "missing.txt", false, qt::winapi::SE_ERR_FNF},
        ShellCase{"NoFile", "open", "", false, qt::winapi::SE_ERR_FNF},
        ShellCase{"UnknownOperation", "print", "readme.txt", false, qt::winapi::SE_ERR_NOASSOC}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellExecuteTest, AnAddressOpensAsWrittenAndAFileFromTheGivenFolder)
{
    qt::winapi::ShellExecuteA(nullptr, QStringLiteral("Open"), QStringLiteral("https://marrowick.example/a b"),
        QString(), QString(), qt::winapi::SW_SHOWNORMAL);
    qt::winapi::ShellExecuteA(nullptr, QStringLiteral("Open"), QStringLiteral("readme.txt"), QString(),
        QDir::toNativeSeparators(dir_.path()), qt::winapi::SW_SHOWNORMAL);
    ASSERT_EQ(recorder_.opened.size(), 2U);
    EXPECT_EQ(recorder_.opened[0], QUrl(QStringLiteral("https://marrowick.example/a b")));
    EXPECT_EQ(recorder_.opened[1], QUrl::fromLocalFile(dir_.filePath(QStringLiteral("readme.txt"))));
}

TEST_F(ShellExecuteTest, AHandlerAnswersInsteadOfTheDesktopUntilReset)
{
    QString seenFile;
    qt::winapi::SetShellExecuteHandler(
        [&](QWidget*, const QString&, const QString& file, const QString&, const QString&, int) -> std::intptr_t {
            seenFile = file;
            return 5;
        });
    const std::intptr_t handled = qt::winapi::ShellExecuteA(nullptr, QStringLiteral("Open"),
        QStringLiteral("https://marrowick.example/"), QString(), QString(), qt::winapi::SW_SHOWNORMAL);
    qt::winapi::SetShellExecuteHandler({});
    EXPECT_EQ(handled, 5);
    EXPECT_EQ(seenFile, QStringLiteral("https://marrowick.example/"));
    EXPECT_TRUE(recorder_.opened.empty());

    qt::winapi::ShellExecuteA(nullptr, QStringLiteral("Open"), QStringLiteral("https://marrowick.example/"), QString(),
        QString(), qt::winapi::SW_SHOWNORMAL);
    EXPECT_EQ(recorder_.opened.size(), 1U);
}

} // namespace

#include "ShellExecuteTest.moc"
