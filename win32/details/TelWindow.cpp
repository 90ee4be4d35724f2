#include "win32/details/TelWindow.h"

#include "forms/Forms.h"
#include "statement/Conversions.h"
#include "statement/Model.h"

#include <windowsx.h>

namespace details {

TelWindow* TelWindow::Open(const statement::Statement& statement, std::function<void()> onClosed)
{
    auto* window = new TelWindow(statement, std::move(onClosed));
    if (window->Create())
        return window;
    delete window;
    return nullptr;
}

TelWindow::TelWindow(const statement::Statement& statement, std::function<void()> onClosed)
    : DetailListWindow(forms::frmTel, std::move(onClosed))
    , statement_(statement)
{
}

void TelWindow::SynchroData()
{
    SetWindowRedraw(listView(), FALSE);
    ClearList();
    const statement::TelDetails& table = statement_.telDetails;
    if (table.HasRows()) {
        ListView_SetItemCount(listView(), table.Count());
        for (int i = 1; i <= table.Count(); ++i) {
            const statement::TelDetail& call = table.At(i);
            AddRow(i - 1,
                {call.TelNum, statement::FormatDateTime(call.StartTime), call.DestTelNum, call.DestArea, call.Duration,
                    statement::FormatGrouped(call.Charge), call.CallKind});
        }
    }
    SetWindowRedraw(listView(), TRUE);
}

} // namespace details
