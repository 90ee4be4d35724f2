#pragma once

#include "sortrules/SortRules.h"
#include "statement/Currency.h"
#include "statement/DateTime.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace viewer {

/// The values of one sort's column, read once as the sort starts and kept by
/// the rows' item data, which the list view hands the comparison callbacks
/// while it moves the rows: a sort compares each row with many others. Every
/// answer is the one the column kind's comparator gives on the two cells'
/// comparison texts; rows it finds equal keep the order they had before the
/// sort. One sort runs at a time, on the one thread of the windows; its
/// callbacks find it by the list's handle, the value they are handed.
class SortValues {
public:
    /// For a list of rows rows, each of which is read before the sort.
    SortValues(std::uintptr_t list, sortrules::SortKind kind, sortrules::SortDirection direction, int rows);
    ~SortValues();
    SortValues(const SortValues&) = delete;
    SortValues& operator=(const SortValues&) = delete;

    /// Reads the row at position (from 0, in the list's order before the
    /// sort): the item data it carries and its comparison text. Item data that
    /// an earlier row carries too names that earlier row.
    void Read(int position, std::intptr_t itemData, std::u16string_view text);
    /// The row at position carries itemData, which no row carried, while the
    /// list sorts.
    void Lend(int position, std::intptr_t itemData);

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
        return cells ? CompareIn(*cells, PositionOf(first), PositionOf(second)) : 0;
    }

private:
    // By position: a cell's value, or nothing for a text that does not read as one.
    template <typename Value> using Cells = std::vector<std::optional<Value>>;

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

    bool IsRow(int position) const { return position >= 0 && position < rows_; }

    /// The row's position before the sort, or -1 for an item data not given.
    int PositionOf(std::intptr_t itemData) const
    {
        const auto found = positions_.find(itemData);
        return found == positions_.end() ? -1 : found->second;
    }

    template <typename Value> int CompareIn(const Cells<Value>& cells, int first, int second) const
    {
        if (first < 0 || second < 0) [[unlikely]]
            return CompareOutside(cells, first, second);
        // A cell without a value orders before every value, as
        // CompareSortValues orders them; durations are never NaN, so every
        // pair is ordered.
        const std::partial_ordering order
            = cells[static_cast<std::size_t>(first)] <=> cells[static_cast<std::size_t>(second)];
        if (order != 0)
            return (order < 0) != descending_ ? -1 : 1;
        return first < second ? -1 : first > second ? 1 : 0;
    }
    template <typename Value> int CompareOutside(const Cells<Value>& cells, int first, int second) const;
    template <typename Value> void ReadInto(Cells<Value>& cells, int position, std::u16string_view text);

    static inline const SortValues* running_ = nullptr;

    std::uintptr_t list_;
    sortrules::SortKind kind_;
    bool descending_;
    int rows_;
    std::unordered_map<std::intptr_t, int> positions_; // by item data
    // By kind: text, number, date-time, and seconds for durations and times
    // of hours, minutes and seconds.
    std::variant<Cells<std::u16string>, Cells<statement::Currency>, Cells<statement::DateTime>, Cells<double>> cells_;
};

} // namespace viewer
