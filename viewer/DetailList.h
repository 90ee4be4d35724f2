#pragma once

#include "sortrules/SortRules.h"

#include <memory>

namespace statement {
struct Statement;
} // namespace statement

namespace viewer {

class ListRows;

/// What a front end's detail window does when the viewer asks.
class DetailListView {
public:
    virtual ~DetailListView() = default;

    /// Empties the list and fills it with rows, in table order: each row's
    /// first cell is its item's text, with the window's icon, and the others
    /// its sub-items in column order. rows stays valid until the next
    /// ShowRows, so a list may read its cells from it as they are shown.
    virtual void ShowRows(ListRows& rows) = 0;
    /// The front end's SortListView on the window's list view (key the 1-based
    /// column, kind a SortKind value, order 0 ascending or 1 descending), then
    /// the list repainted.
    virtual void SortListView(int key, int kind, int order) = 0;
    /// The header of the 1-based column shows the system's sort arrow for
    /// order (0 ascending, 1 descending), and no other header shows one.
    virtual void ShowSortArrow(int column, int order) = 0;
    /// The first selected row, if any, is scrolled into view.
    virtual void ScrollToFirstSelected() = 0;
};

/// frmTel's and frmDup's behaviour, the same in every front end: the list
/// follows its table, and a header click sorts it by the click rule and the
/// column's kind, shows the direction on that header and keeps the first
/// selected row in view. A window has one while it is open, so each opening starts
/// in file order with no column sorted.
class DetailList {
public:
    /// statement and view must outlive the list.
    DetailList(sortrules::DetailWindow window, const statement::Statement& statement, DetailListView& view);
    ~DetailList();
    DetailList(const DetailList&) = delete;
    DetailList& operator=(const DetailList&) = delete;

    /// Rebuilds the list from the window's table.
    void SynchroData();
    /// A click on the header of a 1-based column.
    void ListViewColumnClick(int column);

    sortrules::DetailWindow window() const { return window_; }
    const sortrules::SortState& sortState() const { return sortState_; }

private:
    sortrules::DetailWindow window_;
    const statement::Statement& statement_;
    DetailListView& view_;
    std::unique_ptr<ListRows> rows_; // the rows the view shows
    sortrules::SortState sortState_;
};

} // namespace viewer
