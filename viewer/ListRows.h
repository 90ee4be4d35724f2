#pragma once

#include "sortrules/SortRules.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace statement {
struct Statement;
} // namespace statement

namespace viewer {

/// The rows of a detail list as its cells show them: one text for each column
/// of the window's column table (forms/), in its order, each field formatted
/// as ListRows.cpp writes it once for every front end.
class ListRows {
public:
    /// statement must outlive the rows.
    ListRows(sortrules::DetailWindow window, const statement::Statement& statement);

    int RowCount() const;
    int ColumnCount() const { return static_cast<int>(cells_.size()); }
    /// The cell texts of the row at index (from 0, in table order), in column
    /// order; valid until the next call.
    std::span<const std::u16string_view> Cells(int index);

private:
    sortrules::DetailWindow window_;
    const statement::Statement& statement_;
    std::vector<int> formats_; // of each column, in its window's field table; -1 for none
    std::vector<std::u16string_view> cells_;
    std::vector<std::u16string> formatted_; // the texts that are not the statement's own
};

} // namespace viewer
