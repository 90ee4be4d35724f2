#pragma once

#include "win32/details/DetailListWindow.h"

namespace statement {
struct Statement;
} // namespace statement

namespace win32::details {

/// frmTel: every telephone call of the statement.
class TelWindow : public DetailListWindow {
public:
    /// Opens the window; it deletes itself when closed.
    static TelWindow* Open(const statement::Statement& statement, std::function<void()> onClosed);

private:
    TelWindow(const statement::Statement& statement, std::function<void()> onClosed);
};

} // namespace win32::details
