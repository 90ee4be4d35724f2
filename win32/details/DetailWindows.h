#pragma once

#include <windows.h>

namespace statement {
struct Statement;
} // namespace statement

namespace win32::details {

class DupWindow;
class TelWindow;

/// Opens and closes the two detail windows of a statement. Each is shown
/// without owner and without modality; an open window is only brought
/// forward. Closing a window discards its list and its sort state, so the
/// next opening lists the table afresh in file order.
class DetailWindows {
public:
    explicit DetailWindows(const statement::Statement& statement);
    ~DetailWindows();
    DetailWindows(const DetailWindows&) = delete;
    DetailWindows& operator=(const DetailWindows&) = delete;

    void showTel();
    void showDup();
    /// Closes both windows if they are open.
    void closeAll();

    /// The open window, or nullptr.
    TelWindow* telWindow() const { return tel_; }
    DupWindow* dupWindow() const { return dup_; }

private:
    const statement::Statement& statement_;
    TelWindow* tel_ = nullptr;
    DupWindow* dup_ = nullptr;
};

} // namespace win32::details
