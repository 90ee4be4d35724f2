#include "analysis/Check.h"

#include "analysis/ReadBack.h"

namespace analysis {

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

const std::u16string& SummaryText(CheckName name, const statement::StatementSummary& summary)
{
    switch (name) {
    case CheckName::TelCount:
        return summary.txtCountTel;
    case CheckName::TelTime:
        return summary.txtTimeTel;
    case CheckName::TelCharge:
        return summary.txtSubtotalTel;
    case CheckName::DupCount:
        return summary.txtCountDup;
    case CheckName::DupTime:
        return summary.txtTimeDup;
    case CheckName::DupCharge:
        return summary.txtSubtotalDup;
    case CheckName::Total:
        break;
    }
    return summary.txtTotal;
}

std::optional<bool> CheckItem::Matches() const
{
    if (!statementValue || !detailsValue)
        return std::nullopt;
    return *statementValue == *detailsValue;
}

std::optional<std::int64_t> CheckItem::Difference() const
{
    if (!statementValue || !detailsValue)
        return std::nullopt;
    return *detailsValue - *statementValue;
}

namespace {

template <typename TextOf>
Check CheckTexts(TextOf textOf, const BreakdownEntry& calls, const BreakdownEntry& connections)
{
    const auto item = [&textOf](CheckName name, std::optional<std::int64_t> detailsValue) {
        const std::u16string_view text = textOf(name);
        return CheckItem{
            name, UnitOf(name) == CheckUnit::Seconds ? ReadSummarySeconds(text) : ReadSummaryWhole(text), detailsValue};
    };
    return {{
        item(CheckName::TelCount, calls.count),
        item(CheckName::TelTime, calls.seconds),
        item(CheckName::TelCharge, calls.charge),
        item(CheckName::DupCount, connections.count),
        item(CheckName::DupTime, connections.seconds),
        item(CheckName::DupCharge, connections.charge),
        item(CheckName::Total, calls.charge + connections.charge),
    }};
}

} // namespace

Check CheckStatement(
    const statement::StatementSummary& summary, const BreakdownEntry& calls, const BreakdownEntry& connections)
{
    return CheckTexts(
        [&summary](CheckName name) -> std::u16string_view { return SummaryText(name, summary); }, calls, connections);
}

Check CheckStatement(
    const statement::Statement& statement, const BreakdownEntry& calls, const BreakdownEntry& connections)
{
    const auto writtenText = [&statement](CheckName name) -> std::u16string_view {
        const std::u16string& text = SummaryText(name, statement.summary);
        for (const statement::SummaryValues::Value value : statement.summaryWritten) {
            if (&(statement.summary.*value) == &text)
                return text;
        }
        return {};
    };
    return CheckTexts(writtenText, calls, connections);
}

} // namespace analysis
