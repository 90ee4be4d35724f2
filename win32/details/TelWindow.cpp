#include "win32/details/TelWindow.h"

#include "forms/Forms.h"

namespace win32::details {

TelWindow* TelWindow::Open(const statement::Statement& statement, std::function<void()> onClosed)
{
    return DetailListWindow::Open(new TelWindow(statement, std::move(onClosed)));
}

TelWindow::TelWindow(const statement::Statement& statement, std::function<void()> onClosed)
    : DetailListWindow(sortrules::DetailWindow::Tel, forms::frmTel, statement, std::move(onClosed))
{
}

} // namespace win32::details
