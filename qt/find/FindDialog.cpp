#include "qt/find/FindDialog.h"

#include "forms/Forms.h"
#include "qt/winapi/FormControls.h"
#include "qt/winapi/Twips.h"
#include "qt/winapi/WindowFont.h"

#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace qt::find {

FindDialog::FindDialog(QWidget* owner, Search search)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , search_(std::move(search))
{
    setObjectName(winapi::ToQString(forms::frmFind.name));
    setWindowTitle(winapi::ToQString(forms::frmFind.caption));
    setFont(winapi::WindowFont());
    setModal(false);
    setFixedSize(winapi::ToPixels(forms::frmFind.clientWidth), winapi::ToPixels(forms::frmFind.clientHeight));
    winapi::CreateControls(forms::frmFind, this);
    txtFind = winapi::FindControl<QLineEdit>(this, "txtFind");
    chkIgnoreCase = winapi::FindControl<QCheckBox>(this, "chkIgnoreCase");
    lblResult = winapi::FindControl<QLabel>(this, "lblResult");
    cmdFindNext = winapi::FindControl<QPushButton>(this, "cmdFindNext");
    cmdFindPrevious = winapi::FindControl<QPushButton>(this, "cmdFindPrevious");

    connect(cmdFindNext, &QPushButton::clicked, this, [this] { find(viewer::FindDirection::Next); });
    connect(cmdFindPrevious, &QPushButton::clicked, this, [this] { find(viewer::FindDirection::Previous); });
    connect(txtFind, &QLineEdit::textChanged, this, &FindDialog::textChanged);
    connect(chkIgnoreCase, &QCheckBox::toggled, lblResult, &QLabel::clear);
    // F3 finds again from the dialog as from its list.
    connect(
        new QShortcut(Qt::Key_F3, this), &QShortcut::activated, this, [this] { find(viewer::FindDirection::Next); });
    connect(new QShortcut(Qt::SHIFT | Qt::Key_F3, this), &QShortcut::activated, this,
        [this] { find(viewer::FindDirection::Previous); });
    textChanged();
}

bool FindDialog::findAgain(viewer::FindDirection direction)
{
    if (txtFind->text().isEmpty())
        return false;
    find(direction);
    return true;
}

void FindDialog::find(viewer::FindDirection direction)
{
    const std::u16string text = txtFind->text().toStdU16String();
    const viewer::FindText findText(text, !chkIgnoreCase->isChecked());
    if (findText.empty())
        return;
    if (search_(findText, direction))
        lblResult->clear();
    else
        lblResult->setText(winapi::ToQString(viewer::NotFoundText(text)));
}

void FindDialog::textChanged()
{
    const bool hasText = !txtFind->text().isEmpty();
    cmdFindNext->setEnabled(hasText);
    cmdFindPrevious->setEnabled(hasText);
    lblResult->clear();
}

} // namespace qt::find
