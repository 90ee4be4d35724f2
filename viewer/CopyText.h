#pragma once

#include "viewer/Find.h"

#include <span>
#include <string>
#include <string_view>

namespace viewer {

/// What copying rows of a list gives: a line of the column headers, then a
/// line for each of rows (0-based, in the list's order), the cells separated
/// by tabs and every line ended by lineEnd; empty when no row is given.
std::u16string CopyText(std::span<const std::u16string> headers, std::span<const int> rows, const CellTextOf& cellText,
    std::u16string_view lineEnd);

} // namespace viewer
