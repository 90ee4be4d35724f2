#include "analysis/AnalysisTexts.h"

#include "statement/Conversions.h"

namespace analysis {
namespace {

constexpr std::u16string_view kUnknown = u"不明";

void AppendTwoDigits(std::u16string& text, std::int64_t value)
{
    text += static_cast<char16_t>(u'0' + value / 10);
    text += static_cast<char16_t>(u'0' + value % 10);
}

std::u16string Number(std::int64_t value)
{
    return statement::FormatGrouped(value);
}

std::u16string ValueText(CheckUnit unit, std::int64_t value)
{
    return unit == CheckUnit::Seconds ? HoursMinutesSeconds(value) : Number(value);
}

std::u16string Quoted(std::u16string_view text)
{
    return u"「" + std::u16string(text) + u"」";
}

// "明細書の額が明細の合計より 10 円多い" for a difference of statement less rows.
std::u16string DifferenceClause(CheckUnit unit, std::int64_t difference)
{
    const bool more = difference > 0;
    const std::int64_t magnitude = more ? difference : -difference;
    switch (unit) {
    case CheckUnit::Count:
        return u"明細書の回数が明細の件数より " + Number(magnitude) + (more ? u" 回多い" : u" 回少ない");
    case CheckUnit::Seconds:
        return u"明細書の時間が明細の合計より " + HoursMinutesSeconds(magnitude) + (more ? u" 長い" : u" 短い");
    case CheckUnit::Yen:
        break;
    }
    return u"明細書の額が明細の合計より " + Number(magnitude) + (more ? u" 円多い" : u" 円少ない");
}

// "電話の明細 3 件目" for the row a reason names.
std::u16string RowClause(const CheckItem& item)
{
    return (item.connectionRow ? u"ダイヤルアップ接続の明細 " : u"電話の明細 ") + Number(item.row) + u" 件目";
}

} // namespace

std::u16string_view CheckCaption(CheckName name)
{
    switch (name) {
    case CheckName::TelCount:
        return u"電話 回数";
    case CheckName::TelTime:
        return u"電話 時間";
    case CheckName::TelCharge:
        return u"電話 料金";
    case CheckName::DupCount:
        return u"ダイヤルアップ 回数";
    case CheckName::DupTime:
        return u"ダイヤルアップ 時間";
    case CheckName::DupCharge:
        return u"ダイヤルアップ 料金";
    case CheckName::Total:
        break;
    }
    return u"総通話料金";
}

CheckMark MarkOf(const CheckItem& item)
{
    const std::optional<bool> matches = item.Matches();
    if (!matches)
        return CheckMark::Unchecked;
    return *matches ? CheckMark::Match : CheckMark::Mismatch;
}

std::u16string_view MarkText(CheckMark mark)
{
    switch (mark) {
    case CheckMark::Match:
        return u"一致";
    case CheckMark::Mismatch:
        return u"不一致";
    case CheckMark::Unchecked:
        break;
    }
    return u"確認できません";
}

std::u16string StatementValueText(const CheckItem& item)
{
    if (item.statementValue)
        return ValueText(UnitOf(item.name), *item.statementValue);
    if (item.statementText.empty())
        return u"(記載なし)";
    return item.statementText;
}

std::u16string DetailsValueText(const CheckItem& item)
{
    return item.detailsValue ? ValueText(UnitOf(item.name), *item.detailsValue) : std::u16string(kUnknown);
}

std::u16string DifferenceText(const CheckItem& item)
{
    const std::optional<std::int64_t> difference = item.Difference();
    if (!difference)
        return {};
    if (*difference == 0)
        return u"0";
    const std::int64_t magnitude = *difference < 0 ? -*difference : *difference;
    return (*difference < 0 ? u"-" : u"+") + ValueText(UnitOf(item.name), magnitude);
}

std::u16string ReasonText(const CheckItem& item)
{
    switch (item.reason) {
    case CheckReason::None:
        break;
    case CheckReason::IncompleteLoad:
        return u"ファイルを最後まで読めなかったため確認できません";
    case CheckReason::NotWritten:
        return u"明細書に記載がありません";
    case CheckReason::NotANumber:
        return u"明細書の値" + Quoted(item.statementText) + u"が数として読めません";
    case CheckReason::Fraction:
        return u"明細書の値" + Quoted(item.statementText) + u"が整数ではありません";
    case CheckReason::NotATime:
        return u"明細書の時間" + Quoted(item.statementText) + u"が「時:分:秒」として読めません";
    case CheckReason::RowTime:
        return RowClause(item) + u"の時間" + Quoted(item.rowText) + u"が「分:秒」ではありません";
    case CheckReason::RowCharge:
        return RowClause(item) + u"の料金" + Quoted(item.rowText) + u"が整数ではありません";
    }
    return {};
}

std::u16string CheckSentence(const StatementAnalysis& analysis)
{
    if (!analysis.complete) {
        std::u16string text
            = u"ファイルを最後まで読めなかったため、明細の合計は確認できません。読み込めた分だけを集計しています。";
        if (analysis.error)
            text += u"\n" + *analysis.error;
        return text;
    }
    std::u16string lines;
    int mismatches = 0;
    int unchecked = 0;
    for (const CheckItem& item : analysis.check) {
        const CheckMark mark = MarkOf(item);
        if (mark == CheckMark::Match)
            continue;
        lines += u"\n" + std::u16string(CheckCaption(item.name)) + u": ";
        if (mark == CheckMark::Mismatch) {
            ++mismatches;
            lines += DifferenceClause(UnitOf(item.name), *item.Difference()) + u"。";
            if (item.name == CheckName::Total)
                lines += u"(明細にない料金が請求されていることもあります。)";
        } else {
            ++unchecked;
            lines += ReasonText(item) + u"。";
        }
    }
    if (mismatches > 0)
        return u"明細書の値と明細の合計が合わない項目が " + Number(mismatches) + u" つあります。" + lines;
    if (unchecked > 0)
        return u"確認できた項目は、すべて明細の合計と一致しています。" + lines;
    return u"明細書の回数・時間・料金は、すべて明細の合計と一致しています。";
}

std::u16string HoursMinutesSeconds(std::int64_t seconds)
{
    std::u16string text = seconds < 0 ? u"-" : u"";
    const std::int64_t magnitude = seconds < 0 ? -seconds : seconds;
    const std::string hours = std::to_string(magnitude / 3600);
    text.append(hours.begin(), hours.end());
    text += u':';
    AppendTwoDigits(text, magnitude / 60 % 60);
    text += u':';
    AppendTwoDigits(text, magnitude % 60);
    return text;
}

std::u16string HoursMinutesSeconds(const std::optional<std::int64_t>& seconds)
{
    return seconds ? HoursMinutesSeconds(*seconds) : std::u16string(kUnknown);
}

std::vector<std::u16string> CheckCells(const CheckItem& item)
{
    return {std::u16string(CheckCaption(item.name)), StatementValueText(item), DetailsValueText(item),
        DifferenceText(item), std::u16string(MarkText(MarkOf(item)))};
}

std::vector<std::u16string> BreakdownCells(const BreakdownEntry& entry)
{
    return {entry.key, Number(entry.count), HoursMinutesSeconds(entry.seconds), Number(entry.charge)};
}

std::u16string_view ChartCallsName()
{
    return u"電話";
}

std::u16string_view ChartConnectionsName()
{
    return u"ダイヤルアップ接続";
}

std::u16string_view ChartYenAxisTitle()
{
    return u"料金（円）";
}

std::u16string ChartDayAxisTitle(const std::vector<DayCharge>& days)
{
    if (days.empty())
        return u"日付";
    return u"日付 (" + DayKey(days.front().dayNumber) + u"～" + DayKey(days.back().dayNumber) + u")";
}

std::u16string ChartYenLabel(std::int64_t yen)
{
    return Number(yen);
}

std::u16string ChartDayLabel(const DayCharge& day)
{
    const std::string number = std::to_string(statement::DateTime{day.dayNumber * 86'400}.Date().day);
    return {number.begin(), number.end()};
}

std::u16string ChartDayTip(const DayCharge& day)
{
    return DayKey(day.dayNumber) + u"\n" + std::u16string(ChartCallsName()) + u": " + Number(day.calls) + u" 円\n"
        + std::u16string(ChartConnectionsName()) + u": " + Number(day.connections) + u" 円";
}

} // namespace analysis
