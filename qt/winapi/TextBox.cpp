#include "qt/winapi/TextBox.h"

#include <QHelpEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

namespace qt::winapi {
namespace {

// The room QLineEdit leaves between its contents' edges and its text.
constexpr int kHorizontalMargin = 2;

} // namespace

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent)
{
}

bool TextBox::TextFits() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    const int room = contents.width() - margins.left() - margins.right() - 2 * kHorizontalMargin;
    return fontMetrics().horizontalAdvance(text()) <= room;
}

bool TextBox::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        if (TextFits()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        }
        return true;
    }
    return QLineEdit::event(event);
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    setCursorPosition(0);
}

} // namespace qt::winapi
