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

namespace qt::mainwin {
QString AboutBox::webAddress()
{
    return qt::winapi::ToQString(forms::FindControl(forms::frmAbout, "lblURL")->caption);
}

AboutBox::AboutBox(QWidget* owner)
    : QDialog(owner,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    const forms::Form& form = forms::frmAbout;
    setObjectName(qt::winapi::ToQString(form.name));
    setWindowTitle(qt::winapi::ToQString(form.caption));
    setModal(true);
    setFont(qt::winapi::WindowFont());
    setFixedSize(qt::winapi::ToPixels(form.clientWidth), qt::winapi::ToPixels(form.clientHeight));

    qt::winapi::CreateControls(form, this);
    lblTitle = qt::winapi::FindControl<QLabel>(this, "lblTitle");
    lblVersion = qt::winapi::FindControl<QLabel>(this, "lblVersion");
    lblCopyright = qt::winapi::FindControl<QLabel>(this, "lblCopyright");
    fraNotice = qt::winapi::FindControl<QGroupBox>(this, "fraNotice");
    for (int i = 0; i < static_cast<int>(lblNotice.size()); ++i)
        lblNotice[static_cast<std::size_t>(i)] = qt::winapi::FindControl<QLabel>(this, "lblNotice", i);
    cmdOK = qt::winapi::FindControl<QPushButton>(this, "cmdOK");
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    const forms::Control& link = *forms::FindControl(form, "lblURL");
    lblURL = new LinkLabel(qt::winapi::ToQString(link.caption), this);
    lblURL->setObjectName(qt::winapi::ToQString(link.name));
    lblURL->setGeometry(qt::winapi::ToPixels(link.rect));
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
    qt::winapi::ShellExecuteA(this, QStringLiteral("Open"), lblURL->text(), QString(),
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath()), qt::winapi::SW_SHOWNORMAL);
}

} // namespace qt::mainwin
