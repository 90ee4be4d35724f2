#include "viewer/SortValues.h"

#include "sortrules/SortValue.h"

#include <algorithm>
#include <compare>

namespace viewer {

SortValues::SortValues(std::uintptr_t list, sortrules::SortKind kind, sortrules::SortDirection direction,
    std::span<const std::intptr_t> itemData)
    : list_(list)
    , kind_(kind)
    , descending_(direction == sortrules::SortDirection::Descending)
    , itemData_(itemData.begin(), itemData.end())
{
    if (!itemData.empty()) {
        const auto [smallest, largest] = std::minmax_element(itemData.begin(), itemData.end());
        const auto range = static_cast<std::uintmax_t>(*largest) - static_cast<std::uintmax_t>(*smallest);
        if (range < 2 * itemData.size()) {
            first_ = *smallest;
            span_ = static_cast<std::size_t>(range) + 1;
        } else {
            for (std::size_t i = 0; i < itemData.size(); ++i)
                sparse_.emplace(itemData[i], i);
            span_ = itemData.size();
        }
    }
    const auto make = [this](auto cells) {
        cells.resize(span_);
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

const SortValues* SortValues::Of(std::uintptr_t list)
{
    return running_ && running_->list_ == list ? running_ : nullptr;
}

std::ptrdiff_t SortValues::SlotOf(std::intptr_t itemData) const
{
    if (sparse_.empty()) {
        const auto slot = static_cast<std::uintmax_t>(itemData) - static_cast<std::uintmax_t>(first_);
        return slot < span_ ? static_cast<std::ptrdiff_t>(slot) : -1;
    }
    const auto found = sparse_.find(itemData);
    return found == sparse_.end() ? -1 : static_cast<std::ptrdiff_t>(found->second);
}

template <typename Value> void SortValues::ReadInto(Cells<Value>& cells, int position, std::u16string_view text)
{
    const std::ptrdiff_t slot = SlotOf(itemData_[static_cast<std::size_t>(position)]);
    Cell<Value>& cell = cells[static_cast<std::size_t>(slot)];
    // Read as the comparator reads it, so that every answer is the comparator's.
    sortrules::SortValue value = sortrules::ReadSortValue(kind_, text);
    if (Value* read = std::get_if<Value>(&value))
        cell.value = std::move(*read);
    else
        cell.value.reset();
    cell.position = position;
}

void SortValues::Read(int position, std::u16string_view text)
{
    if (position < 0 || static_cast<std::size_t>(position) >= itemData_.size())
        return;
    std::visit([&](auto& cells) { ReadInto(cells, position, text); }, cells_);
}

template <typename Value>
int SortValues::CompareIn(const Cells<Value>& cells, std::intptr_t first, std::intptr_t second) const
{
    static const Cell<Value> unknown;
    const std::ptrdiff_t a = SlotOf(first);
    const std::ptrdiff_t b = SlotOf(second);
    const Cell<Value>& one = a < 0 ? unknown : cells[static_cast<std::size_t>(a)];
    const Cell<Value>& other = b < 0 ? unknown : cells[static_cast<std::size_t>(b)];
    // A cell without a value orders before every value, as CompareSortValues
    // orders them; durations are never NaN, so every pair is ordered.
    const std::partial_ordering order = one.value <=> other.value;
    if (order != 0)
        return (order < 0) != descending_ ? -1 : 1;
    return one.position < other.position ? -1 : one.position > other.position ? 1 : 0;
}

int SortValues::Compare(std::intptr_t first, std::intptr_t second) const
{
    switch (cells_.index()) {
    case 0:
        return CompareIn(std::get<0>(cells_), first, second);
    case 1:
        return CompareIn(std::get<1>(cells_), first, second);
    case 2:
        return CompareIn(std::get<2>(cells_), first, second);
    default:
        return CompareIn(std::get<3>(cells_), first, second);
    }
}

} // namespace viewer
