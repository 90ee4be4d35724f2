#include "qt/details/TelWindow.h"

#include "forms/Forms.h"

namespace qt::details {

TelWindow::TelWindow(const statement::Statement& statement)
    : DetailListWindow(sortrules::DetailWindow::Tel, forms::frmTel, statement)
{
    SynchroData();
}

} // namespace qt::details
