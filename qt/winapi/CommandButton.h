#pragma once

#include <QPushButton>

namespace qt::winapi {

/// A form's command button: Enter presses it while it has the focus, as
/// Space does, as on the system's buttons.
class CommandButton : public QPushButton {
public:
    explicit CommandButton(const QString& text, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace qt::winapi
