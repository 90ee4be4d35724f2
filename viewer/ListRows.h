#pragma once

#include "sortrules/SortRules.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace statement {
struct DupDetail;
struct Statement;
struct TelDetail;
} // namespace statement

namespace viewer {

namespace detail {
template <typename Detail> struct FieldText;
} // namespace detail

/// The rows of a detail list as its cells show them: one text for each column
/// of the window's column table (forms/), in its order, each field formatted
/// as ListRows.cpp writes it once for every front end.
class ListRows {
public:
    /// statement must outlive the rows, which are valid until its next load.
    ListRows(sortrules::DetailWindow window, const statement::Statement& statement);
    ~ListRows();
    ListRows(const ListRows&) = delete;
    ListRows& operator=(const ListRows&) = delete;

    int RowCount() const { return rowCount_; }
    int ColumnCount() const { return static_cast<int>(cells_.size()); }
    /// The cell texts of the row at index (from 0, in table order), in column
    /// order; valid until the next call.
    std::span<const std::u16string_view> Cells(int index);
    /// The text of one of those cells (column from 0), as Cells gives it;
    /// valid until the next call.
    std::u16string_view Cell(int index, int column);

private:
    sortrules::DetailWindow window_;
    const statement::Statement& statement_;
    int rowCount_;
    std::vector<detail::FieldText<statement::TelDetail>> telTexts_; // how each column shows its field
    std::vector<detail::FieldText<statement::DupDetail>> dupTexts_;
    std::vector<std::u16string_view> cells_;
    std::vector<std::u16string> formatted_; // the texts that are not the statement's own
};

} // namespace viewer
