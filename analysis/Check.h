#pragma once

#include "analysis/Breakdown.h"
#include "statement/Model.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace analysis {

/// The seven items of the check, in the order they are shown.
enum class CheckName { TelCount, TelTime, TelCharge, DupCount, DupTime, DupCharge, Total };

/// What an item counts: rows, seconds or yen.
enum class CheckUnit { Count, Seconds, Yen };

CheckUnit UnitOf(CheckName name);

/// The item's name as the export writes it ("TelCount").
std::string_view ExportName(CheckName name);

/// The summary value the item checks, as the main window shows it.
const std::u16string& SummaryText(CheckName name, const statement::StatementSummary& summary);

/// One item: the value the statement prints, the value its detail rows add up
/// to, and whether they agree. Either value is missing when it cannot be read,
/// and then the item cannot be checked: it never counts as a match.
struct CheckItem {
    CheckName name = CheckName::TelCount;
    std::optional<std::int64_t> statementValue;
    std::optional<std::int64_t> detailsValue;

    /// nullopt when the item cannot be checked.
    std::optional<bool> Matches() const;
    /// The rows' value less the statement's, when both are known.
    std::optional<std::int64_t> Difference() const;
};

using Check = std::array<CheckItem, 7>;

/// The check of a statement's summary against the totals of its rows: calls
/// and connections are the "all" entries of their breakdowns.
Check CheckStatement(
    const statement::StatementSummary& summary, const BreakdownEntry& calls, const BreakdownEntry& connections);

/// The same of the summary values the last load wrote into statement, the
/// others read as empty.
Check CheckStatement(
    const statement::Statement& statement, const BreakdownEntry& calls, const BreakdownEntry& connections);

} // namespace analysis
