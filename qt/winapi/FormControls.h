#pragma once

#include "forms/Form.h"

#include <QString>
#include <QWidget>

#include <string_view>

class QMenuBar;

namespace qt::winapi {

/// Makes the frames, grid lines, labels, text boxes and command buttons of a
/// form in client, each named by its design name ("lblSubtotal(3)") and placed
/// as the form says; links, list views, image lists, tab strips and charts are
/// the window's own to make. The focus goes through the controls by their tab indexes and starts
/// in the first one that is enabled.
void CreateControls(const forms::Form& form, QWidget* client);

/// Makes the form's menus and their items in bar, each named by its design name.
void CreateMenus(const forms::Form& form, QMenuBar* bar);

QString ToQString(std::u16string_view text);
/// A design name, which is ASCII, as a Qt object name.
QString ToQString(std::string_view name);
Qt::Alignment ToQtAlignment(forms::Alignment alignment);

/// The control made for the design name (with its index for an array), or nullptr.
template <typename Control>
Control* FindControl(const QObject* window, std::string_view name, int index = forms::kNoIndex)
{
    return window->findChild<Control*>(QString::fromStdString(forms::DesignName(name, index)));
}

} // namespace qt::winapi
