#pragma once

#include "sortrules/SortRules.h"
#include "statement/Currency.h"
#include "statement/DateTime.h"

#include <climits>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace viewer {

/// The values of one sort's column, read once as the sort starts and kept by
/// the rows' item data while the list view moves the rows: a sort compares
/// each row with many others. Every answer is the one the column kind's
/// comparator gives on the two cells' comparison texts; rows it finds equal
/// keep the order they had before the sort. One sort runs at a time, on the
/// one thread of the windows; its callbacks find it by the list's handle, the
/// value they are handed.
class SortValues {
public:
    /// itemData: each row's, in the list's order before the sort.
    SortValues(std::uintptr_t list, sortrules::SortKind kind, sortrules::SortDirection direction,
        std::span<const std::intptr_t> itemData);
    ~SortValues();
    SortValues(const SortValues&) = delete;
    SortValues& operator=(const SortValues&) = delete;

    /// Reads the comparison text of the row at position (from 0, in the
    /// list's order before the sort).
    void Read(int position, std::u16string_view text);

    /// The sort running on that list, or nullptr.
    static const SortValues* Of(std::uintptr_t list);

    /// -1, 0 or 1 for the rows of these item data; an item data that was not
    /// given reads as a cell without a value that came after every row.
    int Compare(std::intptr_t first, std::intptr_t second) const;

private:
    template <typename Value> struct Cell {
        std::optional<Value> value; // nothing for a text that does not read as one
        int position = INT_MAX;
    };
    template <typename Value> using Cells = std::vector<Cell<Value>>;

    template <typename Value> int CompareIn(const Cells<Value>& cells, std::intptr_t first, std::intptr_t second) const;
    template <typename Value> void ReadInto(Cells<Value>& cells, int position, std::u16string_view text);
    /// The cell of an item data, or -1.
    std::ptrdiff_t SlotOf(std::intptr_t itemData) const;

    static inline const SortValues* running_ = nullptr;

    std::uintptr_t list_;
    sortrules::SortKind kind_;
    bool descending_;
    std::vector<std::intptr_t> itemData_;
    // The item data index their cells from the smallest when they lie close
    // together, as a list view hands them out; any others through a map.
    std::intptr_t first_ = 0;
    std::size_t span_ = 0;
    std::unordered_map<std::intptr_t, std::size_t> sparse_;
    std::variant<Cells<std::u16string>, Cells<statement::Currency>, Cells<statement::DateTime>, Cells<double>> cells_;
};

} // namespace viewer
