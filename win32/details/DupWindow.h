#pragma once

#include "win32/details/DetailListWindow.h"

namespace statement {
struct Statement;
} // namespace statement

namespace win32::details {

/// frmDup: every dial-up connection of the statement.
class DupWindow : public DetailListWindow {
public:
    /// Opens the window; it deletes itself when closed.
    static DupWindow* Open(const statement::Statement& statement, std::function<void()> onClosed);

private:
    DupWindow(const statement::Statement& statement, std::function<void()> onClosed);
};

} // namespace win32::details
