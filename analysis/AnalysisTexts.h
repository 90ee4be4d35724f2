#pragma once

#include "analysis/Breakdown.h"
#include "analysis/Check.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace analysis {

/// The item as the totals window names it ("電話 回数").
std::u16string_view CheckCaption(CheckName name);

/// The statement's value of an item as the window shows it: the value read,
/// or what the summary holds when it does not read.
std::u16string StatementValueText(const CheckItem& item, std::u16string_view summaryText);

/// The rows' value of an item, or "不明" when a row's time does not read.
std::u16string DetailsValueText(const CheckItem& item);

/// The rows' value less the statement's, with its sign ("+120", "-0:01:05"),
/// "0" when they agree, empty when the item cannot be checked.
std::u16string DifferenceText(const CheckItem& item);

/// "一致", "不一致", "確認できません"; a total that differs is "差額あり",
/// since a statement may bill other charges as well.
std::u16string_view MarkText(const CheckItem& item);

/// Seconds as "hours:mm:ss", the way a statement writes its summary times.
std::u16string HoursMinutesSeconds(std::int64_t seconds);

/// Seconds as "minutes:ss", the way a row writes its time and the duration
/// columns read it; "不明" for nullopt.
std::u16string MinutesSeconds(const std::optional<std::int64_t>& seconds);

/// What the window says above the check.
std::u16string CompletenessText(bool complete, const std::optional<std::u16string>& error);

/// The cell texts of a breakdown entry, in column order.
std::vector<std::u16string> BreakdownCells(const BreakdownEntry& entry);

/// The cell texts of a check item, in column order.
std::vector<std::u16string> CheckCells(const CheckItem& item, const statement::StatementSummary& summary);

} // namespace analysis
