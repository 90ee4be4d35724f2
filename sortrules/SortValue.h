#pragma once

#include "sortrules/SortRules.h"
#include "statement/Currency.h"
#include "statement/DateTime.h"

#include <string>
#include <string_view>
#include <variant>

namespace sortrules {

/// A cell's value as its column's comparator reads it: the text itself, an
/// amount, a date-time or a duration in seconds; std::monostate for a text
/// that does not read as its kind. Reading each cell once and comparing the
/// values gives the comparators' answers at a fraction of their cost.
using SortValue = std::variant<std::monostate, std::u16string, statement::Currency, statement::DateTime, double>;

SortValue ReadSortValue(SortKind kind, std::u16string_view text);

/// The comparator's answer for two values read with the same kind.
Order CompareSortValues(const SortValue& first, const SortValue& second, SortDirection direction);

} // namespace sortrules
