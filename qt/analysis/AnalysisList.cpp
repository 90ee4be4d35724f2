#include "qt/analysis/AnalysisList.h"

#include "qt/details/ListSortDriver.h"
#include "qt/winapi/ListViewControl.h"
#include "qt/winapi/Twips.h"
#include "sortrules/SortRules.h"

#include <memory>

namespace analysis {

platform::ListView* makeAnalysisList(QWidget* parent, const QString& objectName, const QString& accessibleName,
    const std::vector<AnalysisColumn>& columns, const std::vector<std::vector<std::u16string>>& rows, bool sortable)
{
    auto* list = new platform::ListView(parent);
    list->setObjectName(objectName);
    list->setAccessibleName(accessibleName);
    std::vector<details::SortKind> kinds;
    for (const AnalysisColumn& column : columns) {
        list->AddColumn(QString::fromStdU16String(std::u16string(column.header)), platform::ToPixels(column.widthTwips),
            column.rightAligned ? Qt::AlignRight : Qt::AlignLeft);
        kinds.push_back(column.kind);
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
        auto state = std::make_shared<details::SortState>();
        QObject::connect(list, &platform::ListView::ColumnClick, list, [list, state, kinds](int column) {
            details::ApplyColumnClick(*state, column);
            const details::SortKind kind = kinds.at(static_cast<std::size_t>(column - 1));
            details::SortListView(list, state->SortKey, static_cast<int>(kind), state->SortOrder);
            list->viewport()->update();
        });
    }
    return list;
}

} // namespace analysis
