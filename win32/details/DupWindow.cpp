#include "win32/details/DupWindow.h"

#include "forms/Forms.h"

namespace win32::details {

DupWindow* DupWindow::Open(const statement::Statement& statement, std::function<void()> onClosed)
{
    return DetailListWindow::Open(new DupWindow(statement, std::move(onClosed)));
}

DupWindow::DupWindow(const statement::Statement& statement, std::function<void()> onClosed)
    : DetailListWindow(sortrules::DetailWindow::Dup, forms::frmDup, statement, std::move(onClosed))
{
}

} // namespace win32::details
