#include "qt/winapi/ListViewMessages.h"

#include "qt/winapi/ListViewControl.h"

namespace qt::winapi {

WPARAM HandleOf(QWidget* window)
{
    return reinterpret_cast<WPARAM>(window);
}

QWidget* WindowFromHandle(LPARAM handle)
{
    return reinterpret_cast<QWidget*>(handle);
}

LRESULT SendMessageA(QWidget* window, unsigned message, WPARAM wParam, LPARAM lParam)
{
    // A sort sends two messages per comparison; most go to a plain ListView.
    if (window && window->metaObject() == &ListView::staticMetaObject)
        return static_cast<ListView*>(window)->WindowMessage(message, wParam, lParam);
    if (auto* list = qobject_cast<ListView*>(window))
        return list->WindowMessage(message, wParam, lParam);
    return 0;
}

} // namespace qt::winapi
