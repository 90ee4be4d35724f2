#include "qt/details/DupWindow.h"

#include "forms/Forms.h"

namespace qt::details {

DupWindow::DupWindow(const statement::Statement& statement)
    : DetailListWindow(sortrules::DetailWindow::Dup, forms::frmDup, statement)
{
    SynchroData();
}

} // namespace qt::details
