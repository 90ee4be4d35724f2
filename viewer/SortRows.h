#pragma once

#include "sortrules/SortRules.h"

#include <cstdint>
#include <string_view>

namespace viewer {

/// A list view as a sort of its rows sees it: the calls SortRows makes on it.
class SortableList {
public:
    virtual ~SortableList() = default;
    /// The list's handle, which the comparison callbacks are handed.
    virtual std::uintptr_t Handle() const = 0;
    virtual int ItemCount() const = 0;
    virtual std::intptr_t ItemData(int row) const = 0;
    virtual void SetItemData(int row, std::intptr_t itemData) = 0;
    /// A row as the sort reads it before it moves any: its item data and
    /// the comparison text of its cell in the sorted column, kept until the next call.
    struct RowRead {
        std::intptr_t itemData;
        std::u16string_view sortText;
    };
    virtual RowRead ReadRow(int row) = 0;
    /// Puts the rows in the order the comparison callback of the sort's kind gives (LVM_SORTITEMS).
    virtual void SortItems() = 0;
};

/// Sorts a list's rows by one column's comparison texts read as kind, rows
/// that compare equal keeping their order; the comparison callback finds
/// each row's value in the running SortValues by the item data it is handed.
/// A row whose item data an earlier row carries too carries other item data,
/// which no row carries, while the list sorts, and its own again after.
void SortRows(SortableList& list, sortrules::SortKind kind, sortrules::SortDirection direction);

} // namespace viewer
