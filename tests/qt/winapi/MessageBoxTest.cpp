#include "qt/winapi/MessageBox.h"
#include "tests/support/qt/GuiTest.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

using qt::winapi::MessageBoxIcon;

struct IconCase {
    MessageBoxIcon icon;
    QMessageBox::Icon shown;
};

class MessageBoxIconTest : public ::testing::TestWithParam<IconCase> { };

TEST_P(MessageBoxIconTest, ShowsTextCaptionAndIconModalToItsOwnerUntilOk)
{
    QWidget owner;
    owner.show();
    QString title, text;
    QWidget* parent = nullptr;
    bool modal = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool sawBox = false;
    guitest::WhenModalShown([&](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        if (!box) {
            if (window)
                window->close();
            return;
        }
        sawBox = true;
        title = box->windowTitle();
        text = box->text();
        parent = box->parentWidget();
        modal = box->isModal();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });

    qt::winapi::ShowMessageBox(
        &owner, QStringLiteral("読み込みを中止しました。"), QStringLiteral("Marrowick"), GetParam().icon);

    ASSERT_TRUE(sawBox);
    EXPECT_EQ(title, QStringLiteral("Marrowick"));
    EXPECT_EQ(text, QStringLiteral("読み込みを中止しました。"));
    EXPECT_EQ(parent, &owner);
    EXPECT_TRUE(modal);
    EXPECT_EQ(icon, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Icons, MessageBoxIconTest,
    ::testing::Values(IconCase{MessageBoxIcon::None, QMessageBox::NoIcon},
        IconCase{MessageBoxIcon::Information, QMessageBox::Information},
        IconCase{MessageBoxIcon::Warning, QMessageBox::Warning},
        IconCase{MessageBoxIcon::Critical, QMessageBox::Critical}));

TEST(MessageBoxHandlerTest, AHandlerAnswersInsteadOfTheBoxUntilReset)
{
    int calls = 0;
    qt::winapi::SetMessageBoxHandler([&](QWidget*, const QString&, const QString&, MessageBoxIcon) { ++calls; });
    qt::winapi::ShowMessageBox(nullptr, QStringLiteral("a"), QStringLiteral("b"), MessageBoxIcon::Warning);
    qt::winapi::SetMessageBoxHandler({});
    EXPECT_EQ(calls, 1);

    bool boxShown = false;
    guitest::WhenModalShown([&](QWidget* window) {
        boxShown = qobject_cast<QMessageBox*>(window) != nullptr;
        if (window)
            window->close();
    });
    qt::winapi::ShowMessageBox(nullptr, QStringLiteral("a"), QStringLiteral("b"), MessageBoxIcon::Warning);
    EXPECT_TRUE(boxShown);
    EXPECT_EQ(calls, 1);
}

} // namespace
