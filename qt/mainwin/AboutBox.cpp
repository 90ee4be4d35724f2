#include "qt/mainwin/AboutBox.h"

#include "forms/Forms.h"
#include "qt/mainwin/LinkLabel.h"
#include "qt/resources/Resources.h"
#include "qt/winapi/FormControls.h"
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
QString AboutBox::webAddress()
{
    return platform::ToQString(forms::FindControl(forms::frmAbout, "lblURL")->caption);
}

AboutBox::AboutBox(QWidget* owner)
    : QDialog(owner,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    const forms::Form& form = forms::frmAbout;
    setObjectName(platform::ToQString(form.name));
    setWindowTitle(platform::ToQString(form.caption));
    setModal(true);
    setFont(platform::WindowFont());
    setFixedSize(platform::ToPixels(form.clientWidth), platform::ToPixels(form.clientHeight));

    platform::CreateControls(form, this);
    lblTitle = platform::FindControl<QLabel>(this, "lblTitle");
    lblVersion = platform::FindControl<QLabel>(this, "lblVersion");
    lblCopyright = platform::FindControl<QLabel>(this, "lblCopyright");
    fraNotice = platform::FindControl<QGroupBox>(this, "fraNotice");
    for (int i = 0; i < static_cast<int>(lblNotice.size()); ++i)
        lblNotice[static_cast<std::size_t>(i)] = platform::FindControl<QLabel>(this, "lblNotice", i);
    cmdOK = platform::FindControl<QPushButton>(this, "cmdOK");
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    const forms::Control& link = *forms::FindControl(form, "lblURL");
    lblURL = new LinkLabel(platform::ToQString(link.caption), this);
    lblURL->setObjectName(platform::ToQString(link.name));
    lblURL->setGeometry(platform::ToPixels(link.rect));
    QFont underlined = lblURL->font();
    underlined.setUnderline(true);
    lblURL->setFont(underlined);
    QPalette blue = lblURL->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblURL->setPalette(blue);
    lblURL->setCursor(resources::pointingHandCursor());
    lblURL->adjustSize();
    connect(lblURL, &LinkLabel::clicked, this, &AboutBox::openWebAddress);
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
