#include "qt/analysis/AnalysisList.h"

#include "qt/details/ListSortDriver.h"
#include "qt/winapi/FormControls.h"
#include "qt/winapi/ListViewControl.h"
#include "qt/winapi/Twips.h"
#include "sortrules/SortRules.h"

#include <memory>

namespace qt::analysis {

qt::winapi::ListView* makeAnalysisList(
    QWidget* parent, const forms::Control& control, const std::vector<std::vector<std::u16string>>& rows, bool sortable)
{
    auto* list = new qt::winapi::ListView(parent);
    list->setObjectName(qt::winapi::ToQString(forms::DesignName(control)));
    list->setAccessibleName(
        qt::winapi::ToQString(control.accessibleName.empty() ? control.caption : control.accessibleName));
    for (const forms::Column& column : control.columns) {
        list->AddColumn(qt::winapi::ToQString(column.header), qt::winapi::ToPixels(column.width),
            qt::winapi::ToQtAlignment(column.alignment));
    }

    list->BeginUpdate();
    for (const std::vector<std::u16string>& cells : rows) {
        const int row = list->AddItem(cells.at(0));
        for (std::size_t i = 1; i < cells.size(); ++i)
            list->SetSubItemText(row, static_cast<int>(i), cells[i]);
    }
    list->EndUpdate();

    if (sortable) {
        // The sort state lives as long as the list, as a detail window's does.
        auto state = std::make_shared<sortrules::SortState>();
        QObject::connect(
            list, &qt::winapi::ListView::ColumnClick, list, [list, state, columns = control.columns](int column) {
                sortrules::ApplyColumnClick(*state, column);
                const auto index = static_cast<std::size_t>(column - 1);
                const sortrules::SortKind kind
                    = index < columns.size() ? columns[index].kind : sortrules::SortKind::Text;
                details::SortListView(list, state->SortKey, static_cast<int>(kind), state->SortOrder);
                list->SetSortArrow(state->SortKey, state->SortOrder);
                list->EnsureFirstSelectedVisible();
                list->viewport()->update();
            });
    }
    return list;
}

} // namespace qt::analysis
