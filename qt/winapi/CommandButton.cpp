/*
 * Clicks the button on Return or Enter with no modifier but the keypad's, which the keypad's own
 * Enter carries, and leaves other keys to QPushButton.
 */
#include "qt/winapi/CommandButton.h"

#include <QKeyEvent>

namespace qt::winapi {

CommandButton::CommandButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace qt::winapi
