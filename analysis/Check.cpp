#include "analysis/Check.h"

#include "statement/FixedForms.h"

#include <type_traits>

namespace analysis {
namespace {

constexpr int kMaxDigits = 15;

constexpr std::size_t kLongestShownText = 256;

struct Reading {
    std::optional<std::int64_t> value;
    CheckReason reason = CheckReason::None;
};

// A count or an amount: digits, grouped by commas or not, with an optional
// sign and a fraction of zeros only.
Reading ReadWhole(std::u16string_view text)
{
    const Reading notANumber{std::nullopt, CheckReason::NotANumber};
    bool negative = false;
    if (!text.empty() && (text[0] == u'-' || text[0] == u'+')) {
        negative = text[0] == u'-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find(u'.');
    const std::u16string_view whole = text.substr(0, point);
    const bool grouped = whole.find(u',') != std::u16string_view::npos;
    std::int64_t value = 0;
    int digits = 0; // leading zeros left out
    bool sawDigit = false;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // In a grouped number every fourth place from the right is a comma.
        const bool commaPlace = grouped && (whole.size() - i) % 4 == 0;
        if (commaPlace != (whole[i] == u','))
            return notANumber;
        if (commaPlace)
            continue;
        if (whole[i] < u'0' || whole[i] > u'9')
            return notANumber;
        if ((digits > 0 || whole[i] != u'0') && ++digits > kMaxDigits)
            return notANumber;
        value = value * 10 + (whole[i] - u'0');
        sawDigit = true;
    }
    if (!sawDigit || (grouped && whole[0] == u','))
        return notANumber;
    if (point != std::u16string_view::npos) {
        const std::u16string_view fraction = text.substr(point + 1);
        if (fraction.empty())
            return notANumber;
        bool zeros = true;
        for (const char16_t digit : fraction) {
            if (digit < u'0' || digit > u'9')
                return notANumber;
            zeros = zeros && digit == u'0';
        }
        if (!zeros)
            return {std::nullopt, CheckReason::Fraction};
    }
    return {negative ? -value : value};
}

Reading ReadStatementValue(CheckUnit unit, std::u16string_view text)
{
    if (text.empty())
        return {std::nullopt, CheckReason::NotWritten};
    if (unit != CheckUnit::Seconds)
        return ReadWhole(text);
    const std::optional<std::int64_t> seconds = statement::fixed_forms::ReadHoursMinutesSeconds(text);
    return {seconds, seconds ? CheckReason::None : CheckReason::NotATime};
}

statement::SummaryValues::Value SummaryValueOf(CheckName name)
{
    switch (name) {
    case CheckName::TelCount:
        return &statement::StatementSummary::txtCountTel;
    case CheckName::TelTime:
        return &statement::StatementSummary::txtTimeTel;
    case CheckName::TelCharge:
        return &statement::StatementSummary::txtSubtotalTel;
    case CheckName::DupCount:
        return &statement::StatementSummary::txtCountDup;
    case CheckName::DupTime:
        return &statement::StatementSummary::txtTimeDup;
    case CheckName::DupCharge:
        return &statement::StatementSummary::txtSubtotalDup;
    case CheckName::Total:
        break;
    }
    return &statement::StatementSummary::txtTotal;
}

// The first row of rows whose time is not "minutes:ss", as item's reason.
template <typename Rows> void NoteRowTime(CheckItem& item, const Rows& rows)
{
    int row = 0;
    for (const auto& detail : rows) {
        ++row;
        if (!RowSeconds(detail.Duration)) {
            item.reason = CheckReason::RowTime;
            item.row = row;
            item.rowText = ShownText(detail.Duration);
            item.connectionRow = std::is_same_v<Rows, statement::DupDetails>;
            return;
        }
    }
}

// A row whose charge was rounded, as item's reason.
void NoteRowCharge(CheckItem& item, const statement::Statement::RoundedCharge& charge, bool connectionRow)
{
    if (item.reason != CheckReason::None || charge.row == 0)
        return;
    item.reason = CheckReason::RowCharge;
    item.row = charge.row;
    item.rowText = charge.text;
    item.connectionRow = connectionRow;
}

} // namespace

CheckUnit UnitOf(CheckName name)
{
    switch (name) {
    case CheckName::TelCount:
    case CheckName::DupCount:
        return CheckUnit::Count;
    case CheckName::TelTime:
    case CheckName::DupTime:
        return CheckUnit::Seconds;
    case CheckName::TelCharge:
    case CheckName::DupCharge:
    case CheckName::Total:
        break;
    }
    return CheckUnit::Yen;
}

std::string_view ExportName(CheckName name)
{
    switch (name) {
    case CheckName::TelCount:
        return "TelCount";
    case CheckName::TelTime:
        return "TelTime";
    case CheckName::TelCharge:
        return "TelCharge";
    case CheckName::DupCount:
        return "DupCount";
    case CheckName::DupTime:
        return "DupTime";
    case CheckName::DupCharge:
        return "DupCharge";
    case CheckName::Total:
        break;
    }
    return "Total";
}

std::string_view ExportName(CheckReason reason)
{
    switch (reason) {
    case CheckReason::None:
        break;
    case CheckReason::IncompleteLoad:
        return "incompleteLoad";
    case CheckReason::NotWritten:
        return "notWritten";
    case CheckReason::NotANumber:
        return "notANumber";
    case CheckReason::Fraction:
        return "fraction";
    case CheckReason::NotATime:
        return "notATime";
    case CheckReason::RowTime:
        return "rowTime";
    case CheckReason::RowCharge:
        return "rowCharge";
    }
    return {};
}

std::u16string ShownText(std::u16string_view text)
{
    if (text.size() <= kLongestShownText)
        return std::u16string(text);
    std::size_t shown = kLongestShownText;
    if (text[shown] >= 0xDC00 && text[shown] <= 0xDFFF)
        --shown; // not half a surrogate pair
    return std::u16string(text.substr(0, shown)) + u'…';
}

std::optional<bool> CheckItem::Matches() const
{
    if (reason != CheckReason::None || !statementValue || !detailsValue)
        return std::nullopt;
    return *statementValue == *detailsValue;
}

std::optional<std::int64_t> CheckItem::Difference() const
{
    if (!Matches())
        return std::nullopt;
    return *statementValue - *detailsValue;
}

Check CheckStatement(const statement::Statement& statement, bool complete, const BreakdownEntry& calls,
    const BreakdownEntry& connections)
{
    const auto item = [&](CheckName name, std::optional<std::int64_t> detailsValue) {
        CheckItem checked;
        checked.name = name;
        const statement::SummaryValues::Value value = SummaryValueOf(name);
        const std::u16string_view field = statement.FieldAsWritten(value);
        checked.statementText = ShownText(field);
        const Reading reading = ReadStatementValue(UnitOf(name), field);
        checked.statementValue = reading.value;
        checked.detailsValue = detailsValue;
        checked.reason = complete ? reading.reason : CheckReason::IncompleteLoad;
        return checked;
    };
    Check check{{
        item(CheckName::TelCount, calls.count),
        item(CheckName::TelTime, calls.seconds),
        item(CheckName::TelCharge, calls.charge),
        item(CheckName::DupCount, connections.count),
        item(CheckName::DupTime, connections.seconds),
        item(CheckName::DupCharge, connections.charge),
        item(CheckName::Total, calls.charge + connections.charge),
    }};
    if (check[1].reason == CheckReason::None && !calls.seconds)
        NoteRowTime(check[1], statement.telDetails);
    if (check[4].reason == CheckReason::None && !connections.seconds)
        NoteRowTime(check[4], statement.dupDetails);
    NoteRowCharge(check[2], statement.telRoundedCharge, false);
    NoteRowCharge(check[5], statement.dupRoundedCharge, true);
    NoteRowCharge(check[6], statement.telRoundedCharge, false);
    NoteRowCharge(check[6], statement.dupRoundedCharge, true);
    return check;
}

} // namespace analysis
