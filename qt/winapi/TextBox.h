#pragma once

#include <QLineEdit>

namespace qt::winapi {

/// A form's text box. Without the focus it shows the start of its value, as
/// the system's edit control does once the focus has left it, and a value
/// wider than the box shows whole in a tooltip.
class TextBox : public QLineEdit {
public:
    explicit TextBox(QWidget* parent = nullptr);

    /// Whether the whole text shows in the box.
    bool TextFits() const;

protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace qt::winapi
