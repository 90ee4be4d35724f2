#include "qt/mainwin/AboutBox.h"
#include "qt/winapi/ShellExecute.h"
#include "tests/support/qt/GuiTest.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <vector>

namespace {

QRect Twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

struct ShellCall {
    QWidget* window;
    QString operation;
    QString file;
    QString parameters;
    QString directory;
    int showCommand;
};

class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qt::winapi::SetShellExecuteHandler([this](QWidget* window, const QString& operation, const QString& file,
                                               const QString& parameters, const QString& directory, int showCommand) {
            shellCalls_.push_back({window, operation, file, parameters, directory, showCommand});
            return std::intptr_t{31}; // no program to open it
        });
        owner_.resize(500, 400);
        owner_.show();
    }

    void TearDown() override { qt::winapi::SetShellExecuteHandler({}); }

    template <typename T> static T* find(QWidget* box, const char* name)
    {
        return box->findChild<T*>(QString::fromUtf8(name));
    }

    QWidget owner_;
    std::vector<ShellCall> shellCalls_;
};

TEST_F(AboutBoxTest, HasItsCaptionFixedSizeAndControls)
{
    qt::mainwin::AboutBox about(&owner_);
    EXPECT_EQ(about.objectName(), QStringLiteral("frmAbout"));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("バージョン情報"));
    EXPECT_EQ(about.minimumSize(), QSize(4815 / 15, 2775 / 15));
    EXPECT_EQ(about.maximumSize(), QSize(4815 / 15, 2775 / 15));
    EXPECT_FALSE(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(about.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_TRUE(about.windowFlags() & Qt::WindowCloseButtonHint);

    struct Placed {
        const char* name;
        const char* parent;
        QRect geometry;
        const char* text;
        Qt::Alignment horizontal;
    };
    const std::vector<Placed> controls{
        {"lblTitle", "", Twips(240, 240, 3255, 255), "Marrowick", Qt::AlignLeft},
        {"lblVersion", "", Twips(3480, 240, 1095, 255), "Version 0.01", Qt::AlignRight},
        {"lblCopyright", "", Twips(240, 600, 2415, 255), "(C) 2026 Marrowick Project", Qt::AlignLeft},
        {"fraNotice", "", Twips(120, 960, 4575, 1215), "注意事項", {}},
        {"lblNotice(0)", "fraNotice", Twips(120, 240, 4335, 375),
            "本ソフトウェアおよび作者は フュージョン・コミュニケーションズ株式会社 とは関係ございません。",
            Qt::AlignLeft},
        {"lblNotice(1)", "fraNotice", Twips(120, 720, 4335, 375),
            "本ソフトウェアに関してフュージョン・コミュニケーションズ社へお問い合わせ等をされることはお止めください。",
            Qt::AlignLeft},
        {"cmdOK", "", Twips(3120, 2280, 1215, 375), "OK", {}},
    };
    for (const Placed& c : controls) {
        SCOPED_TRACE(c.name);
        auto* widget = find<QWidget>(&about, c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), c.geometry);
        EXPECT_EQ(widget->parentWidget(), *c.parent ? find<QWidget>(&about, c.parent) : &about);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(label->text(), QString::fromUtf8(c.text));
            EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, c.horizontal);
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            EXPECT_EQ(frame->title(), QString::fromUtf8(c.text));
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            EXPECT_EQ(button->text(), QString::fromUtf8(c.text));
        }
    }
    EXPECT_TRUE(find<QLabel>(&about, "lblNotice(0)")->wordWrap());
    EXPECT_TRUE(find<QLabel>(&about, "lblNotice(1)")->wordWrap());
    EXPECT_TRUE(find<QPushButton>(&about, "cmdOK")->isDefault());

    std::vector<QString> focusable;
    for (QWidget* child : about.findChildren<QWidget*>()) {
        if (child->focusPolicy() != Qt::NoFocus)
            focusable.push_back(child->objectName());
    }
    EXPECT_EQ(focusable, std::vector<QString>{QStringLiteral("cmdOK")});
}

TEST_F(AboutBoxTest, TheLinkIsBlueUnderlinedSizedToItsTextWithAHandPointer)
{
    qt::mainwin::AboutBox about(&owner_);
    auto* link = find<QLabel>(&about, "lblURL");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->text(), qt::mainwin::AboutBox::webAddress());
    EXPECT_TRUE(link->text().startsWith(QStringLiteral("https://")));
    EXPECT_EQ(link->pos(), QPoint(2880 / 15, 600 / 15));
    EXPECT_EQ(link->size(), link->sizeHint());
    EXPECT_LE(link->geometry().right(), about.width());
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(link->cursor().hotSpot(), QPoint(12, 1));
    EXPECT_EQ(link->cursor().pixmap().size(), QSize(32, 32));
}

TEST_F(AboutBoxTest, IsModalCentredOnItsOwnerAndOnlyEscLeavesItOpen)
{
    qt::mainwin::AboutBox about(&owner_);
    bool modal = false;
    QPoint centre;
    bool openAfterEsc = false;
    bool openAfterOk = true;
    guitest::WhenModalShown([&](QWidget* shown) {
        if (shown != &about) {
            if (shown)
                shown->close();
            return;
        }
        modal = QApplication::activeModalWidget() == &about && about.isModal();
        centre = about.geometry().center();
        QTest::keyClick(&about, Qt::Key_Escape);
        openAfterEsc = about.isVisible();
        QTest::mouseClick(find<QPushButton>(&about, "cmdOK"), Qt::LeftButton);
        openAfterOk = about.isVisible();
        about.close();
    });
    const int result = about.exec();

    EXPECT_TRUE(modal);
    EXPECT_LE((centre - owner_.geometry().center()).manhattanLength(), 2);
    EXPECT_TRUE(openAfterEsc);
    EXPECT_FALSE(openAfterOk);
    EXPECT_EQ(result, QDialog::Accepted);
}

struct ClosingCase {
    const char* name;
    std::function<void(QDialog&)> close;
};

class AboutBoxClosingTest : public AboutBoxTest, public ::testing::WithParamInterface<ClosingCase> { };

TEST_P(AboutBoxClosingTest, ClosesAndGivesControlBack)
{
    qt::mainwin::AboutBox about(&owner_);
    guitest::WhenModalShown([&](QWidget* shown) {
        if (shown == &about)
            GetParam().close(about);
        if (shown && shown->isVisible())
            shown->close();
    });
    about.exec();
    EXPECT_FALSE(about.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Ways, AboutBoxClosingTest,
    ::testing::Values(ClosingCase{"Enter", [](QDialog& about) { QTest::keyClick(&about, Qt::Key_Return); }},
        ClosingCase{"CloseBox", [](QDialog& about) { about.close(); }},
        ClosingCase{"OkButton",
            [](QDialog& about) { QTest::mouseClick(about.findChild<QPushButton*>("cmdOK"), Qt::LeftButton); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AboutBoxTest, ClickingTheLinkOpensTheAddressAndLeavesTheBoxOpen)
{
    // The browser starts in the program's folder, whatever the current one.
    const QString before = QDir::currentPath();
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    qt::mainwin::AboutBox about(&owner_);
    bool openAfterClick = false;
    guitest::WhenModalShown([&](QWidget* shown) {
        if (shown == &about) {
            QTest::mouseClick(find<QLabel>(&about, "lblURL"), Qt::LeftButton);
            openAfterClick = about.isVisible();
        }
        if (shown)
            shown->close();
    });
    about.exec();
    QDir::setCurrent(before);

    EXPECT_TRUE(openAfterClick);
    ASSERT_EQ(shellCalls_.size(), 1U);
    const ShellCall& call = shellCalls_.front();
    EXPECT_EQ(call.window, &about);
    EXPECT_EQ(call.operation, QStringLiteral("Open"));
    EXPECT_EQ(call.file, qt::mainwin::AboutBox::webAddress());
    EXPECT_TRUE(call.parameters.isEmpty());
    EXPECT_EQ(QDir(call.directory), QDir(QCoreApplication::applicationDirPath()));
    EXPECT_EQ(call.showCommand, 1);
}

TEST_F(AboutBoxTest, APressThatLeavesTheLinkIsNoClick)
{
    qt::mainwin::AboutBox about(&owner_);
    about.show();
    auto* link = find<QLabel>(&about, "lblURL");
    QTest::mousePress(link, Qt::LeftButton);
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(link->width() + 5, link->height() + 5));
    QTest::mouseClick(link, Qt::RightButton);
    EXPECT_TRUE(shellCalls_.empty());
}

// Takes the addresses the desktop is asked to open, in place of a browser.
class OpenedAddresses : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }
};

TEST_F(AboutBoxTest, TheLinkOpensItsAddressWhateverTheWorkingFolder)
{
    qt::winapi::SetShellExecuteHandler({}); // the real call, up to the desktop
    OpenedAddresses opened;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &opened, "open");
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));

    qt::mainwin::AboutBox about(&owner_);
    about.show();
    QTest::mouseClick(find<QLabel>(&about, "lblURL"), Qt::LeftButton);

    QDir::setCurrent(before);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(opened.urls, QList<QUrl>({QUrl(QStringLiteral("https://mrwk.example"))}));
}

} // namespace

#include "AboutBoxTest.moc"
