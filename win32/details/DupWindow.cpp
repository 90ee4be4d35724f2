#include "win32/details/DupWindow.h"

#include "forms/Forms.h"
#include "statement/Conversions.h"
#include "statement/Model.h"

#include <windowsx.h>

namespace details {

DupWindow* DupWindow::Open(const statement::Statement& statement, std::function<void()> onClosed)
{
    auto* window = new DupWindow(statement, std::move(onClosed));
    if (window->Create())
        return window;
    delete window;
    return nullptr;
}

DupWindow::DupWindow(const statement::Statement& statement, std::function<void()> onClosed)
    : DetailListWindow(forms::frmDup, std::move(onClosed))
    , statement_(statement)
{
}

void DupWindow::SynchroData()
{
    SetWindowRedraw(listView(), FALSE);
    ClearList();
    const statement::DupDetails& table = statement_.dupDetails;
    if (table.HasRows()) {
        ListView_SetItemCount(listView(), table.Count());
        for (int i = 1; i <= table.Count(); ++i) {
            const statement::DupDetail& connection = table.At(i);
            AddRow(i - 1,
                {connection.DupId, statement::FormatDateTime(connection.StartTime), connection.Duration,
                    statement::FormatGrouped(connection.Charge)});
        }
    }
    SetWindowRedraw(listView(), TRUE);
}

} // namespace details
