#include "qt/mainwin/AboutBox.h"

#include "qt/mainwin/LinkLabel.h"
#include "qt/resources/Resources.h"
#include "qt/winapi/ShellExecute.h"
#include "qt/winapi/Twips.h"
#include "qt/winapi/WindowFont.h"

#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace mainwin {
namespace {

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

QString AboutBox::webAddress()
{
    return QStringLiteral("https://mrwk.example");
}

AboutBox::AboutBox(QWidget* owner)
    : QDialog(owner,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("バージョン情報"));
    setModal(true);
    setFont(platform::WindowFont());
    setFixedSize(platform::Twips(4815), platform::Twips(2775));

    lblTitle = MakeLabel(
        this, QStringLiteral("lblTitle"), QStringLiteral("Marrowick"), platform::TwipsRect(240, 240, 3255, 255));
    lblVersion = MakeLabel(
        this, QStringLiteral("lblVersion"), QStringLiteral("Version 0.01"), platform::TwipsRect(3480, 240, 1095, 255));
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblCopyright = MakeLabel(this, QStringLiteral("lblCopyright"), QStringLiteral("(C) 2026 Marrowick Project"),
        platform::TwipsRect(240, 600, 2415, 255));

    lblURL = new LinkLabel(webAddress(), this);
    lblURL->setObjectName(QStringLiteral("lblURL"));
    lblURL->setGeometry(platform::TwipsRect(2880, 600, 1680, 180));
    QFont underlined = lblURL->font();
    underlined.setUnderline(true);
    lblURL->setFont(underlined);
    QPalette blue = lblURL->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblURL->setPalette(blue);
    lblURL->setCursor(resources::PointingHandCursor());
    lblURL->adjustSize();
    connect(lblURL, &LinkLabel::clicked, this, &AboutBox::openWebAddress);

    fraNotice = new QGroupBox(QStringLiteral("注意事項"), this);
    fraNotice->setObjectName(QStringLiteral("fraNotice"));
    fraNotice->setGeometry(platform::TwipsRect(120, 960, 4575, 1215));
    const std::array<QString, 2> notices{
        QStringLiteral("本ソフトウェアおよび作者は フュージョン・コミュニケーションズ株式会社 とは関係ございません。"),
        QStringLiteral(
            "本ソフトウェアに関してフュージョン・コミュニケーションズ社へお問い合わせ等をされることはお止めください。"),
    };
    for (int i = 0; i < 2; ++i) {
        lblNotice[i] = MakeLabel(fraNotice, QStringLiteral("lblNotice(%1)").arg(i), notices[i],
            platform::TwipsRect(120, 240 + 480 * i, 4335, 375));
        lblNotice[i]->setWordWrap(true);
    }

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(platform::TwipsRect(3120, 2280, 1215, 375));
    cmdOK->setDefault(true);
    cmdOK->setFocus();
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutBox::keyPressEvent(QKeyEvent* event)
{
    // The box has no cancel button, so Esc leaves it open; the close box and
    // OK close it.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AboutBox::openWebAddress()
{
    // The result is not looked at: with no browser to open it, the box just stays.
    platform::ShellExecuteA(this, QStringLiteral("Open"), lblURL->text(), QString(),
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath()), platform::SW_SHOWNORMAL);
}

} // namespace mainwin
