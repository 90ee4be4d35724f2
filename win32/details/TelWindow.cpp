#include "win32/details/TelWindow.h"

#include "forms/Forms.h"
#include "statement/Conversions.h"
#include "statement/Model.h"

namespace win32::details {

TelWindow* TelWindow::Open(const statement::Statement& statement, std::function<void()> onClosed)
{
    return DetailListWindow::Open(new TelWindow(statement, std::move(onClosed)));
}

TelWindow::TelWindow(const statement::Statement& statement, std::function<void()> onClosed)
    : DetailListWindow(forms::frmTel, std::move(onClosed))
    , statement_(statement)
{
}

void TelWindow::SynchroData()
{
    const statement::TelDetails& table = statement_.telDetails;
    ShowRows(table.Count(), [this, &table](int index) {
        const statement::TelDetail& call = table.At(index + 1);
        AddRow(index,
            {call.TelNum, statement::FormatDateTime(call.StartTime), call.DestTelNum, call.DestArea, call.Duration,
                statement::FormatGrouped(call.Charge), call.CallKind});
    });
}

} // namespace win32::details
