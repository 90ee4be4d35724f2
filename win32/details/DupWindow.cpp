#include "win32/details/DupWindow.h"

#include "forms/Forms.h"
#include "statement/Conversions.h"
#include "statement/Model.h"

namespace win32::details {

DupWindow* DupWindow::Open(const statement::Statement& statement, std::function<void()> onClosed)
{
    return DetailListWindow::Open(new DupWindow(statement, std::move(onClosed)));
}

DupWindow::DupWindow(const statement::Statement& statement, std::function<void()> onClosed)
    : DetailListWindow(forms::frmDup, std::move(onClosed))
    , statement_(statement)
{
}

void DupWindow::SynchroData()
{
    const statement::DupDetails& table = statement_.dupDetails;
    ShowRows(table.Count(), [this, &table](int index) {
        const statement::DupDetail& connection = table.At(index + 1);
        AddRow(index,
            {connection.DupId, statement::FormatDateTime(connection.StartTime), connection.Duration,
                statement::FormatGrouped(connection.Charge)});
    });
}

} // namespace win32::details
