#include "qt/details/DupWindow.h"

#include "qt/winapi/ListViewControl.h"
#include "statement/Conversions.h"
#include "statement/Model.h"

namespace details {

DupWindow::DupWindow(const statement::Statement& statement)
    : DetailListWindow(DetailWindow::Dup, QStringLiteral("frmDup"), QStringLiteral("明細 : ダイヤルアップ接続サービス"),
        5895, 3255, QStringLiteral("DialUp"),
        {
            {u"ダイヤルアップ接続 ID", 1800, Qt::AlignLeft},
            {u"接続開始日時", 1800, Qt::AlignLeft},
            {u"接続時間", 900, Qt::AlignRight},
            {u"接続料金", 900, Qt::AlignRight},
        })
    , statement_(statement)
{
    SynchroData();
}

void DupWindow::SynchroData()
{
    platform::ListView* list = listView();
    list->BeginUpdate();
    list->Clear();
    list->SetSorted(false);
    const statement::DupDetails& table = statement_.dupDetails;
    if (table.HasRows()) {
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

} // namespace details
