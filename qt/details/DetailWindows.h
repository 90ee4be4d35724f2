#pragma once

#include <QObject>
#include <QPointer>

namespace statement {
struct Statement;
} // namespace statement

namespace qt::details {

class DupWindow;
class TelWindow;

/// Opens and closes the two detail windows of a statement. Each is shown
/// without owner and without modality; an open window is only brought
/// forward. Closing a window discards its list and its sort state, so the
/// next opening lists the table afresh in file order.
class DetailWindows : public QObject {
    Q_OBJECT

public:
    explicit DetailWindows(const statement::Statement& statement, QObject* parent = nullptr);
    ~DetailWindows() override;

    void showTel();
    void showDup();
    /// Closes both windows if they are open.
    void closeAll();

    /// The open window, or nullptr.
    TelWindow* telWindow() const;
    DupWindow* dupWindow() const;

private:
    const statement::Statement& statement_;
    QPointer<TelWindow> tel_;
    QPointer<DupWindow> dup_;
};

} // namespace qt::details
