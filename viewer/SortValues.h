#pragma once

#include "sortrules/SortRules.h"
#include "statement/Currency.h"
#include "statement/DateTime.h"

#include <climits>
#include <compare>
#include <cstddef>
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
    static const SortValues* Of(std::uintptr_t list)
    {
        return running_ && running_->list_ == list ? running_ : nullptr;
    }

    /// -1, 0 or 1 for the rows of these item data; an item data that was not
    /// given reads as a cell without a value that came after every row. Kind
    /// is the sort's, whose callback asks: one per kind, so that each has its
    /// comparison inline, as the list calls it n log n times.
    template <sortrules::SortKind Kind> int Compare(std::intptr_t first, std::intptr_t second) const
    {
        const auto* cells = std::get_if<CellsOf(Kind)>(&cells_);
        return cells ? CompareIn(*cells, first, second) : 0;
    }

private:
    // A cell's value, nothing for a text that does not read as one, and its
    // row's place before the sort; kept together, as a tie reads both.
    template <typename Value> struct Cell {
        std::optional<Value> value;
        int position = INT_MAX;
    };
    template <typename Value> using Cells = std::vector<Cell<Value>>;

    /// Which of cells_ holds a kind's values.
    static constexpr std::size_t CellsOf(sortrules::SortKind kind)
    {
        switch (kind) {
        case sortrules::SortKind::Text:
            return 0;
        case sortrules::SortKind::Number:
            return 1;
        case sortrules::SortKind::DateTime:
            return 2;
        case sortrules::SortKind::Duration:
        case sortrules::SortKind::HoursMinutesSeconds:
            break;
        }
        return 3;
    }

    template <typename Value> int CompareIn(const Cells<Value>& cells, std::intptr_t first, std::intptr_t second) const
    {
        const std::ptrdiff_t a = SlotOf(first);
        const std::ptrdiff_t b = SlotOf(second);
        if (a < 0 || b < 0) [[unlikely]]
            return CompareUnknown(cells, a, b);
        // A cell without a value orders before every value, as
        // CompareSortValues orders them; durations are never NaN, so every
        // pair is ordered.
        const Cell<Value>& one = cells[static_cast<std::size_t>(a)];
        const Cell<Value>& other = cells[static_cast<std::size_t>(b)];
        const std::partial_ordering order = one.value <=> other.value;
        if (order != 0)
            return (order < 0) != descending_ ? -1 : 1;
        return one.position < other.position ? -1 : one.position > other.position ? 1 : 0;
    }
    template <typename Value> int CompareUnknown(const Cells<Value>& cells, std::ptrdiff_t a, std::ptrdiff_t b) const;
    template <typename Value> void ReadInto(Cells<Value>& cells, int position, std::u16string_view text);
    /// The cell of an item data, or -1.
    std::ptrdiff_t SlotOf(std::intptr_t itemData) const
    {
        if (!sparse_.empty()) [[unlikely]]
            return SparseSlotOf(itemData);
        const auto slot = static_cast<std::uintmax_t>(itemData) - static_cast<std::uintmax_t>(first_);
        return slot < span_ ? static_cast<std::ptrdiff_t>(slot) : -1;
    }
    std::ptrdiff_t SparseSlotOf(std::intptr_t itemData) const;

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
    // By kind: text, number, date-time, and seconds for durations and times
    // of hours, minutes and seconds.
    std::variant<Cells<std::u16string>, Cells<statement::Currency>, Cells<statement::DateTime>, Cells<double>> cells_;
};

} // namespace viewer
