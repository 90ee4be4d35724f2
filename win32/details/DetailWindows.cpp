#include "win32/details/DetailWindows.h"

#include "win32/details/DupWindow.h"
#include "win32/details/TelWindow.h"

namespace win32::details {
namespace {

void BringForward(HWND window)
{
    if (IsIconic(window))
        ShowWindow(window, SW_RESTORE);
    SetForegroundWindow(window);
}

} // namespace

DetailWindows::DetailWindows(const statement::Statement& statement)
    : statement_(statement)
{
}

DetailWindows::~DetailWindows()
{
    closeAll();
}

void DetailWindows::showTel()
{
    if (tel_) {
        BringForward(tel_->window());
        return;
    }
    tel_ = TelWindow::Open(statement_, [this] { tel_ = nullptr; });
}

void DetailWindows::showDup()
{
    if (dup_) {
        BringForward(dup_->window());
        return;
    }
    dup_ = DupWindow::Open(statement_, [this] { dup_ = nullptr; });
}

void DetailWindows::closeAll()
{
    if (tel_)
        DestroyWindow(tel_->window());
    if (dup_)
        DestroyWindow(dup_->window());
}

} // namespace win32::details
