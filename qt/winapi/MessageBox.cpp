#include "qt/winapi/MessageBox.h"

#include <QMessageBox>

namespace qt::winapi {
namespace {

MessageBoxHandler& Handler()
{
    static MessageBoxHandler handler;
    return handler;
}

QMessageBox::Icon QtIcon(MessageBoxIcon icon)
{
    switch (icon) {
    case MessageBoxIcon::Information:
        return QMessageBox::Information;
    case MessageBoxIcon::Warning:
        return QMessageBox::Warning;
    case MessageBoxIcon::Critical:
        return QMessageBox::Critical;
    case MessageBoxIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, MessageBoxIcon icon)
{
    if (Handler()) {
        Handler()(owner, text, caption, icon);
        return;
    }
    QMessageBox box(QtIcon(icon), caption, text, QMessageBox::Ok, owner);
    box.exec();
}

void SetMessageBoxHandler(MessageBoxHandler handler)
{
    Handler() = std::move(handler);
}

} // namespace qt::winapi
