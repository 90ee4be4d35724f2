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

std::ptrdiff_t SortValues::SparseSlotOf(std::intptr_t itemData) const
{
    const auto found = sparse_.find(itemData);
    return found == sparse_.end() ? -1 : static_cast<std::ptrdiff_t>(found->second);
}

template <typename Value> void SortValues::ReadInto(Cells<Value>& cells, int position, std::u16string_view text)
{
    const auto slot = static_cast<std::size_t>(SlotOf(itemData_[static_cast<std::size_t>(position)]));
    // Read as the comparator reads it, so that every answer is the comparator's.
    sortrules::SortValue value = sortrules::ReadSortValue(kind_, text);
    if (Value* read = std::get_if<Value>(&value))
        cells[slot].value = std::move(*read);
    else
        cells[slot].value.reset();
    cells[slot].position = position;
}

void SortValues::Read(int position, std::u16string_view text)
{
    if (position < 0 || static_cast<std::size_t>(position) >= itemData_.size())
        return;
    std::visit([&](auto& cells) { ReadInto(cells, position, text); }, cells_);
}

template <typename Value>
int SortValues::CompareUnknown(const Cells<Value>& cells, std::ptrdiff_t a, std::ptrdiff_t b) const
{
    // A cell without a value that came after every row.
    const std::optional<Value> none;
    const std::optional<Value>& one = a < 0 ? none : cells[static_cast<std::size_t>(a)].value;
    const std::optional<Value>& other = b < 0 ? none : cells[static_cast<std::size_t>(b)].value;
    const std::partial_ordering order = one <=> other;
    if (order != 0)
        return (order < 0) != descending_ ? -1 : 1;
    return a < 0 && b < 0 ? 0 : a < 0 ? 1 : -1;
}

template int SortValues::CompareUnknown(const Cells<std::u16string>&, std::ptrdiff_t, std::ptrdiff_t) const;
template int SortValues::CompareUnknown(const Cells<statement::Currency>&, std::ptrdiff_t, std::ptrdiff_t) const;
template int SortValues::CompareUnknown(const Cells<statement::DateTime>&, std::ptrdiff_t, std::ptrdiff_t) const;
template int SortValues::CompareUnknown(const Cells<double>&, std::ptrdiff_t, std::ptrdiff_t) const;

} // namespace viewer
