#pragma once

#include "analysis/Breakdown.h"
#include "statement/Model.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace analysis {

/// The seven items of the check, in the order they are shown.
enum class CheckName { TelCount, TelTime, TelCharge, DupCount, DupTime, DupCharge, Total };

/// What an item counts: rows, seconds or yen.
enum class CheckUnit { Count, Seconds, Yen };

CheckUnit UnitOf(CheckName name);

/// The item's name as the export writes it ("TelCount").
std::string_view ExportName(CheckName name);

/// Why an item cannot be checked; None when it can.
enum class CheckReason {
    None,
    /// The load stopped part way, so the rows are not all there.
    IncompleteLoad,
    /// The statement gives no such value.
    NotWritten,
    /// The statement's value is not a whole number written in digits.
    NotANumber,
    /// The statement's count or amount has a fraction.
    Fraction,
    /// The statement's time is not "hours:mm:ss".
    NotATime,
    /// A row's time is not "minutes:ss".
    RowTime,
    /// A row's charge has a fraction, which the row holds rounded.
    RowCharge,
};

/// The reason as the export writes it ("incompleteLoad"); empty for None.
std::string_view ExportName(CheckReason reason);

/// One item: the value the statement prints, the value its detail rows add up
/// to, and whether they agree. An item with a reason cannot be checked, and
/// then it never counts as a match or a mismatch.
struct CheckItem {
    CheckName name = CheckName::TelCount;
    /// The statement's value as the file wrote it (ShownText); empty when it
    /// gave none.
    std::u16string statementText;
    std::optional<std::int64_t> statementValue;
    std::optional<std::int64_t> detailsValue;
    CheckReason reason = CheckReason::None;
    /// For RowTime and RowCharge: the first row (from 1) whose time is not
    /// "minutes:ss" or whose charge has a fraction, that time or charge as
    /// written (ShownText), and whether the row is a connection's.
    int row = 0;
    std::u16string rowText;
    bool connectionRow = false;

    /// nullopt when the item cannot be checked.
    std::optional<bool> Matches() const;
    /// The statement's value less the rows', when the item can be checked.
    std::optional<std::int64_t> Difference() const;
};

using Check = std::array<CheckItem, 7>;

/// The check of the summary the last load wrote against the totals of its
/// rows: calls and connections are the "all" entries of their breakdowns.
/// complete is false when the load stopped part way.
Check CheckStatement(const statement::Statement& statement, bool complete, const BreakdownEntry& calls,
    const BreakdownEntry& connections);

/// A text as the totals window shows it: one far longer than any number,
/// time or date (a file of one long field) is cut short, ending in "…", so
/// that it is not held again whole.
std::u16string ShownText(std::u16string_view text);

} // namespace analysis
