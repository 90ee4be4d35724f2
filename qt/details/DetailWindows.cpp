#include "qt/details/DetailWindows.h"

#include "qt/details/DupWindow.h"
#include "qt/details/TelWindow.h"

namespace qt::details {
namespace {

template <typename Window> void Show(QPointer<Window>& open, const statement::Statement& statement, QObject* context)
{
    if (!open) {
        open = new Window(statement);
        // A closed window stays until Qt deletes it; from its closing on, the
        // next opening makes a new one.
        QObject::connect(open, &DetailListWindow::closed, context, [&open] { open = nullptr; });
    }
    if (open->isMinimized())
        open->setWindowState(open->windowState() & ~Qt::WindowMinimized);
    open->show();
    open->raise();
    open->activateWindow();
}

} // namespace

DetailWindows::DetailWindows(const statement::Statement& statement, QObject* parent)
    : QObject(parent)
    , statement_(statement)
{
}

DetailWindows::~DetailWindows()
{
    // The windows read the statement's tables, which may not outlive us.
    const QPointer<QWidget> windows[] = {tel_.data(), dup_.data()};
    closeAll();
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
}

void DetailWindows::showTel()
{
    Show(tel_, statement_, this);
}

void DetailWindows::showDup()
{
    Show(dup_, statement_, this);
}

TelWindow* DetailWindows::telWindow() const
{
    return tel_;
}

DupWindow* DetailWindows::dupWindow() const
{
    return dup_;
}

void DetailWindows::closeAll()
{
    if (TelWindow* window = tel_) {
        window->close();
        tel_ = nullptr;
    }
    if (DupWindow* window = dup_) {
        window->close();
        dup_ = nullptr;
    }
}

} // namespace qt::details
