#pragma once

#include <QString>

class QWidget;

namespace qt::mainwin {

/// Asks for an existing file, in a dialog titled "開く" owned by owner: the
/// chosen file's full path, or empty when the user cancelled.
QString ShowOpenDialog(QWidget* owner, const QString& filter);

} // namespace qt::mainwin
