#pragma once

#include "analysis/Analysis.h"
#include "analysis/DailyCharges.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the totals window shows, as text, for both front ends alike: a front
// end only draws it.
namespace analysis {

/// The item as the totals window names it ("電話 回数").
std::u16string_view CheckCaption(CheckName name);

/// How a row of the check is marked.
enum class CheckMark { Match, Mismatch, Unchecked };

CheckMark MarkOf(const CheckItem& item);

/// "一致", "不一致" or "確認できません".
std::u16string_view MarkText(CheckMark mark);

/// The statement's value of an item: the value read, else the text as the
/// file wrote it, else "(記載なし)".
std::u16string StatementValueText(const CheckItem& item);

/// The rows' value of an item, or "不明" when a row's time is not "minutes:ss".
std::u16string DetailsValueText(const CheckItem& item);

/// The statement's value less the rows', with its sign ("+120", "-0:01:05"),
/// "0" when they agree, empty when the item cannot be checked.
std::u16string DifferenceText(const CheckItem& item);

/// Why the item cannot be checked, as a clause; empty when it can.
std::u16string ReasonText(const CheckItem& item);

/// What the window says above the check: whether the statement adds up and,
/// for each item that does not or cannot be checked, what and by how much.
/// Lines are separated by '\n'.
std::u16string CheckSentence(const StatementAnalysis& analysis);

/// Seconds as "hours:mm:ss" ("6:09:01", "-0:01:05"), the way a statement
/// writes its summary times.
std::u16string HoursMinutesSeconds(std::int64_t seconds);

/// The same, or "不明" for nullopt.
std::u16string HoursMinutesSeconds(const std::optional<std::int64_t>& seconds);

/// The cell texts of a check item, in column order.
std::vector<std::u16string> CheckCells(const CheckItem& item);

/// The cell texts of a breakdown entry, in column order.
std::vector<std::u16string> BreakdownCells(const BreakdownEntry& entry);

/// The chart's names of its two kinds of charge, its axes' titles, a value
/// on its yen axis ("3,000") and a day's label on its day axis ("2").
std::u16string_view ChartCallsName();
std::u16string_view ChartConnectionsName();
std::u16string_view ChartYenAxisTitle();
std::u16string ChartDayAxisTitle(const std::vector<DayCharge>& days);
std::u16string ChartYenLabel(std::int64_t yen);
std::u16string ChartDayLabel(const DayCharge& day);

/// The tip of a day's bar: its date and each kind's charge.
std::u16string ChartDayTip(const DayCharge& day);

} // namespace analysis
