#include "sortrules/SortRules.h"

#include "forms/Forms.h"
#include "sortrules/SortValue.h"
#include "statement/Conversions.h"
#include "statement/FixedForms.h"

#include <cmath>
#include <compare>
#include <optional>

namespace sortrules {
namespace {

Order InDirection(Order ascending, SortDirection direction)
{
    if (direction == SortDirection::Ascending)
        return ascending;
    return static_cast<Order>(-static_cast<std::int32_t>(ascending));
}

template <typename Value> SortValue ValueOrNothing(const std::optional<Value>& value)
{
    if (value)
        return *value;
    return std::monostate();
}

} // namespace

SortValue ReadSortValue(SortKind kind, std::u16string_view text)
{
    switch (kind) {
    case SortKind::Number:
        return ValueOrNothing(statement::ParseCurrency(text));
    case SortKind::DateTime:
        return ValueOrNothing(statement::ParseDateTime(text));
    case SortKind::Duration: {
        // NaN compares false with everything and would break the ordering, so
        // it counts as a cell without a value; infinities order as they are.
        const std::optional<double> seconds = statement::ParseDuration(text);
        if (seconds && std::isnan(*seconds))
            return std::monostate();
        return ValueOrNothing(seconds);
    }
    case SortKind::HoursMinutesSeconds: {
        const std::optional<std::int64_t> seconds = statement::fixed_forms::ReadHoursMinutesSeconds(text);
        if (seconds)
            return static_cast<double>(*seconds);
        return std::monostate();
    }
    case SortKind::Text:
        break;
    }
    return std::u16string(text);
}

Order CompareSortValues(const SortValue& first, const SortValue& second, SortDirection direction)
{
    // Variants order by alternative first: a cell without a value (std::monostate,
    // the first) sorts below every value and all such cells tie, so the order
    // stays a strict weak ordering. Values of one kind compare as values (NaN,
    // the one value that would compare unordered, is never read as one).
    const std::partial_ordering order = first <=> second;
    const Order ascending = order < 0 ? Order::Before : order > 0 ? Order::After : Order::Equal;
    return InDirection(ascending, direction);
}

void ApplyColumnClick(SortState& state, int column)
{
    const bool reverses = column == state.SortKey && state.IsSorted && state.SortOrder == 0;
    state.SortOrder = reverses ? 1 : 0;
    state.SortKey = static_cast<std::int16_t>(column);
    state.IsSorted = true;
}

SortKind ColumnSortKind(DetailWindow window, int column)
{
    const std::span<const forms::Column> columns
        = forms::ListColumns(window == DetailWindow::Tel ? forms::frmTel : forms::frmDup, "ListView");
    if (column < 1 || static_cast<std::size_t>(column) > columns.size())
        return SortKind::Text;
    return columns[static_cast<std::size_t>(column) - 1].kind;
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
    return CompareSortValues(
        ReadSortValue(SortKind::Number, first), ReadSortValue(SortKind::Number, second), direction);
}

Order CompareDate(std::u16string_view first, std::u16string_view second, SortDirection direction)
{
    return CompareSortValues(
        ReadSortValue(SortKind::DateTime, first), ReadSortValue(SortKind::DateTime, second), direction);
}

Order CompareDuration(std::u16string_view first, std::u16string_view second, SortDirection direction)
{
    return CompareSortValues(
        ReadSortValue(SortKind::Duration, first), ReadSortValue(SortKind::Duration, second), direction);
}

} // namespace sortrules
