#include "SortRules.h"

#include "Conversions.h"

#include <cmath>
#include <optional>

namespace details {
namespace {

Order InDirection(Order ascending, SortDirection direction)
{
    if (direction == SortDirection::Ascending)
        return ascending;
    return static_cast<Order>(-static_cast<std::int32_t>(ascending));
}

// A cell that did not read as a value (no value) sorts below every value, and
// all such cells tie, so the order stays a strict weak ordering.
template <typename Value>
Order CompareValues(const std::optional<Value>& first, const std::optional<Value>& second, SortDirection direction)
{
    Order ascending = Order::Equal;
    if (!first || !second)
        ascending = first ? Order::After : second ? Order::Before : Order::Equal;
    else if (*first < *second)
        ascending = Order::Before;
    else if (*second < *first)
        ascending = Order::After;
    return InDirection(ascending, direction);
}

// NaN compares false with everything and would break the ordering, so it
// counts as a cell without a value; infinities order as they are.
std::optional<double> DurationValue(std::u16string_view text)
{
    const std::optional<double> seconds = statement::ParseDuration(text);
    if (seconds && std::isnan(*seconds))
        return std::nullopt;
    return seconds;
}

} // namespace

void ApplyColumnClick(SortState& state, int column)
{
    const bool reverses = column == state.SortKey && state.IsSorted && state.SortOrder == 0;
    state.SortOrder = reverses ? 1 : 0;
    state.SortKey = static_cast<std::int16_t>(column);
    state.IsSorted = true;
}

SortKind ColumnSortKind(DetailWindow window, int column)
{
    switch (window) {
    case DetailWindow::Tel:
        switch (column) {
        case 2:
            return SortKind::DateTime;
        case 5:
            return SortKind::Duration;
        case 6:
            return SortKind::Number;
        }
        break;
    case DetailWindow::Dup:
        switch (column) {
        case 2:
            return SortKind::DateTime;
        case 3:
            return SortKind::Duration;
        case 4:
            return SortKind::Number;
        }
        break;
    }
    return SortKind::Text;
}

Order CompareText(std::u16string_view first, std::u16string_view second, SortDirection direction)
{
    // char_traits<char16_t> compares code units as unsigned numbers, and a
    // prefix comes first: plain ordinal order.
    const int result = first.compare(second);
    const Order ascending = result < 0 ? Order::Before : result > 0 ? Order::After : Order::Equal;
    return InDirection(ascending, direction);
}

Order CompareNumber(std::u16string_view first, std::u16string_view second, SortDirection direction)
{
    return CompareValues(statement::ParseCurrency(first), statement::ParseCurrency(second), direction);
}

Order CompareDate(std::u16string_view first, std::u16string_view second, SortDirection direction)
{
    return CompareValues(statement::ParseDateTime(first), statement::ParseDateTime(second), direction);
}

Order CompareDuration(std::u16string_view first, std::u16string_view second, SortDirection direction)
{
    return CompareValues(DurationValue(first), DurationValue(second), direction);
}

} // namespace details
