#pragma once

#include <QApplication>
#include <QLatin1String>
#include <QWidget>

// The shown top-level window of that object name, or nullptr.
inline QWidget* OpenWindow(const char* name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name) && window->isVisible())
            return window;
    return nullptr;
}
