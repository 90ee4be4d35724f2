#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace qt::winapi {

enum class MessageBoxIcon { None, Information, Warning, Critical };

/// Shows text with an OK button, modal to owner, and returns when it is
/// closed.
void ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, MessageBoxIcon icon);

/// Stands in for the box in ShowMessageBox until reset with an empty one.
using MessageBoxHandler
    = std::function<void(QWidget* owner, const QString& text, const QString& caption, MessageBoxIcon icon)>;
void SetMessageBoxHandler(MessageBoxHandler handler);

} // namespace qt::winapi
