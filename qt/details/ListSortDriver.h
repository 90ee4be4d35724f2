#pragma once

#include "qt/winapi/ListViewMessages.h"

#include <array>
#include <cstddef>
#include <string_view>

class QWidget;

namespace qt::details {

/// Sorts a list view's rows by the 1-based column key, comparing its cells as
/// kind (a sortrules::SortKind value) in order (0 ascending, nonzero descending); any
/// other kind leaves the rows as they are. The list view carries the column
/// and the order as the window properties "SORT_KEY" and "SORT_ORDER" while
/// the sort runs, and only then. Each cell takes part with its comparison
/// text (GetSubItemText), read once per sort; rows that compare equal keep
/// the order they had.
void SortListView(QWidget* list, int key, int kind, int order);

/// A cell's comparison text: at most its first 31 bytes in code page 932, a
/// double-byte character that does not fit left out whole. It is held in
/// place, since a sort reads two of them for every comparison.
class SubItemText {
public:
    std::u16string_view text() const { return {units_.data(), size_}; }
    /// How many bytes of the cell were copied.
    int length() const { return length_; }

private:
    friend SubItemText GetSubItemText(QWidget* window, int row, int subItem);
    std::array<char16_t, 32> units_;
    std::size_t size_ = 0;
    int length_ = 0;
};

/// The comparison text of a sub-item (0 for the first column) of a row.
SubItemText GetSubItemText(QWidget* window, int row, int subItem);

} // namespace qt::details
