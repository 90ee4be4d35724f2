/*
 * Turns a header click into a sort state that the view then sorts, marks and scrolls by, and
 * rebuilds the shown rows on request.
 */
#include "viewer/DetailList.h"

#include "viewer/ListRows.h"

namespace viewer {

DetailList::DetailList(sortrules::DetailWindow window, const statement::Statement& statement, DetailListView& view)
    : window_(window)
    , statement_(statement)
    , view_(view)
{
}

DetailList::~DetailList() = default;

void DetailList::SynchroData()
{
    rows_ = std::make_unique<ListRows>(window_, statement_);
    view_.ShowRows(*rows_);
}

void DetailList::ListViewColumnClick(int column)
{
    // Runs first, because the sort and the arrow below both take their key and order from the
    // state it updates.
    sortrules::ApplyColumnClick(sortState_, column);
    const sortrules::SortKind kind = sortrules::ColumnSortKind(window_, column);
    view_.SortListView(sortState_.SortKey, static_cast<int>(kind), sortState_.SortOrder);
    view_.ShowSortArrow(sortState_.SortKey, sortState_.SortOrder);
    view_.ScrollToFirstSelected();
}

} // namespace viewer
