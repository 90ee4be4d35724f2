#include "qt/details/DupWindow.h"

#include "forms/Forms.h"
#include "qt/winapi/ListViewControl.h"
#include "statement/Conversions.h"
#include "statement/Model.h"

namespace qt::details {

DupWindow::DupWindow(const statement::Statement& statement)
    : DetailListWindow(sortrules::DetailWindow::Dup, forms::frmDup)
    , statement_(statement)
{
    SynchroData();
}

void DupWindow::SynchroData()
{
    qt::winapi::ListView* list = listView();
    list->BeginUpdate();
    list->Clear();
    const statement::DupDetails& table = statement_.dupDetails;
    if (table.HasRows()) {
        list->SetItemCount(table.Count());
        for (int i = 1; i <= table.Count(); ++i) {
            const statement::DupDetail& connection = table.At(i);
            const int row = list->AddItem(connection.DupId, iconKey());
            list->SetSubItemText(row, 1, statement::FormatDateTime(connection.StartTime));
            list->SetSubItemText(row, 2, connection.Duration);
            list->SetSubItemText(row, 3, statement::FormatGrouped(connection.Charge));
        }
    }
    list->EndUpdate();
}

} // namespace qt::details
