#include "qt/details/TelWindow.h"

#include "forms/Forms.h"
#include "qt/winapi/ListViewControl.h"
#include "statement/Conversions.h"
#include "statement/Model.h"

namespace qt::details {

TelWindow::TelWindow(const statement::Statement& statement)
    : DetailListWindow(sortrules::DetailWindow::Tel, forms::frmTel)
    , statement_(statement)
{
    SynchroData();
}

void TelWindow::SynchroData()
{
    qt::winapi::ListView* list = listView();
    list->BeginUpdate();
    list->Clear();
    const statement::TelDetails& table = statement_.telDetails;
    if (table.HasRows()) {
        list->SetItemCount(table.Count());
        for (int i = 1; i <= table.Count(); ++i) {
            const statement::TelDetail& call = table.At(i);
            const int row = list->AddItem(call.TelNum, iconKey());
            list->SetSubItemText(row, 1, statement::FormatDateTime(call.StartTime));
            list->SetSubItemText(row, 2, call.DestTelNum);
            list->SetSubItemText(row, 3, call.DestArea);
            list->SetSubItemText(row, 4, call.Duration);
            list->SetSubItemText(row, 5, statement::FormatGrouped(call.Charge));
            list->SetSubItemText(row, 6, call.CallKind);
        }
    }
    list->EndUpdate();
}

} // namespace qt::details
