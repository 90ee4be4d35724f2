#include "viewer/SortValues.h"

#include "sortrules/SortValue.h"

#include <algorithm>
#include <compare>
#include <utility>

namespace viewer {

SortValues::SortValues(std::uintptr_t list, sortrules::SortKind kind, sortrules::SortDirection direction, int rows)
    : list_(list)
    , kind_(kind)
    , descending_(direction == sortrules::SortDirection::Descending)
    , rows_(std::max(rows, 0))
{
    positions_.reserve(static_cast<std::size_t>(rows_));
    const auto make = [&](auto cells) {
        cells.resize(static_cast<std::size_t>(rows_));
        cells_ = std::move(cells);
    };
    switch (kind) {
    case sortrules::SortKind::Number:
        make(Cells<statement::Currency>());
        break;
    case sortrules::SortKind::DateTime:
        make(Cells<statement::DateTime>());
        break;
    case sortrules::SortKind::Duration:
    case sortrules::SortKind::HoursMinutesSeconds:
        make(Cells<double>());
        break;
    case sortrules::SortKind::Text:
        make(Cells<std::u16string>());
        break;
    }
    running_ = this;
}

SortValues::~SortValues()
{
    if (running_ == this)
        running_ = nullptr;
}

template <typename Value> void SortValues::ReadInto(Cells<Value>& cells, int position, std::u16string_view text)
{
    std::optional<Value>& cell = cells[static_cast<std::size_t>(position)];
    // Read as the comparator reads it, so that every answer is the comparator's.
    sortrules::SortValue value = sortrules::ReadSortValue(kind_, text);
    if (Value* read = std::get_if<Value>(&value))
        cell = std::move(*read);
    else
        cell.reset();
}

void SortValues::Read(int position, std::intptr_t itemData, std::u16string_view text)
{
    if (!IsRow(position))
        return;
    positions_.emplace(itemData, position);
    std::visit([&](auto& cells) { ReadInto(cells, position, text); }, cells_);
}

void SortValues::Lend(int position, std::intptr_t itemData)
{
    if (IsRow(position))
        positions_.emplace(itemData, position);
}

template <typename Value> int SortValues::CompareOutside(const Cells<Value>& cells, int first, int second) const
{
    // A cell without a value that came after every row.
    const std::optional<Value> none;
    const std::optional<Value>& one = first < 0 ? none : cells[static_cast<std::size_t>(first)];
    const std::optional<Value>& other = second < 0 ? none : cells[static_cast<std::size_t>(second)];
    const std::partial_ordering order = one <=> other;
    if (order != 0)
        return (order < 0) != descending_ ? -1 : 1;
    return first < 0 && second < 0 ? 0 : first < 0 ? 1 : -1;
}

template int SortValues::CompareOutside(const Cells<std::u16string>&, int, int) const;
template int SortValues::CompareOutside(const Cells<statement::Currency>&, int, int) const;
template int SortValues::CompareOutside(const Cells<statement::DateTime>&, int, int) const;
template int SortValues::CompareOutside(const Cells<double>&, int, int) const;

} // namespace viewer
