#pragma once

#include "forms/SortKind.h"

#include <cstdint>
#include <string_view>

namespace sortrules {

/// How a column's cells compare; each list's column table gives its columns' kinds.
using SortKind = forms::SortKind;

enum class SortDirection { Ascending, Descending };

/// The answer of a comparison for the first of two rows.
enum class Order : std::int32_t { Before = -1, Equal = 0, After = 1 };

/// The sort of one open detail window.
struct SortState {
    std::int32_t SortOrder = 0; // 0 ascending, 1 descending
    std::int16_t SortKey = 0; // 1-based column last clicked, 0 for none
    bool IsSorted = false; // a column has been clicked at least once
};

/// A click on column (1-based): a repeated click on the sorted column reverses
/// an ascending order; every other click sorts ascending.
void ApplyColumnClick(SortState& state, int column);

/// The two detail windows whose columns have sort kinds.
enum class DetailWindow { Tel, Dup };

/// The comparison kind of a 1-based column; an unlisted column is text.
SortKind ColumnSortKind(DetailWindow window, int column);

/// Each comparator reads both cell texts as values of its kind. A text that
/// does not read as one orders as the smallest value of its column when
/// ascending (and so last when descending); two such texts are equal.
/// Descending reverses every ascending answer. Each is a strict weak order and
/// never throws: CompareText is ordinal over UTF-16 code units, CompareNumber
/// reads ParseCurrency, CompareDate ParseDateTime, CompareDuration
/// ParseDuration.
Order CompareText(std::u16string_view first, std::u16string_view second, SortDirection direction);
Order CompareNumber(std::u16string_view first, std::u16string_view second, SortDirection direction);
Order CompareDate(std::u16string_view first, std::u16string_view second, SortDirection direction);
Order CompareDuration(std::u16string_view first, std::u16string_view second, SortDirection direction);

} // namespace sortrules
