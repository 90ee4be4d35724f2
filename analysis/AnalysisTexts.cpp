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

std::u16string AsciiText(const std::string& text)
{
    return {text.begin(), text.end()};
}

std::u16string ValueText(CheckUnit unit, std::int64_t value)
{
    return unit == CheckUnit::Seconds ? HoursMinutesSeconds(value) : statement::FormatGrouped(value);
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

std::u16string StatementValueText(const CheckItem& item, std::u16string_view summaryText)
{
    if (item.statementValue)
        return ValueText(UnitOf(item.name), *item.statementValue);
    if (summaryText.empty())
        return u"(記載なし)";
    return std::u16string(summaryText) + u" (読めません)";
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

std::u16string_view MarkText(const CheckItem& item)
{
    const std::optional<bool> matches = item.Matches();
    if (!matches)
        return u"確認できません";
    if (*matches)
        return u"一致";
    return item.name == CheckName::Total ? u"差額あり" : u"不一致";
}

std::u16string HoursMinutesSeconds(std::int64_t seconds)
{
    std::u16string text = seconds < 0 ? u"-" : u"";
    const std::int64_t magnitude = seconds < 0 ? -seconds : seconds;
    text += AsciiText(std::to_string(magnitude / 3600));
    text += u':';
    AppendTwoDigits(text, magnitude / 60 % 60);
    text += u':';
    AppendTwoDigits(text, magnitude % 60);
    return text;
}

std::u16string MinutesSeconds(const std::optional<std::int64_t>& seconds)
{
    if (!seconds)
        return std::u16string(kUnknown);
    std::u16string text = *seconds < 0 ? u"-" : u"";
    const std::int64_t magnitude = *seconds < 0 ? -*seconds : *seconds;
    text += AsciiText(std::to_string(magnitude / 60));
    text += u':';
    AppendTwoDigits(text, magnitude % 60);
    return text;
}

std::u16string CompletenessText(bool complete, const std::optional<std::u16string>& error)
{
    if (complete)
        return u"明細書に記載の値と、明細の行から求めた値を照合しました。";
    std::u16string text
        = u"ファイルの読み込みが途中で止まったため、明細は不完全です。読み込めた分だけを集計しています。";
    if (error)
        text += u"\n" + *error;
    return text;
}

std::vector<std::u16string> BreakdownCells(const BreakdownEntry& entry)
{
    return {std::u16string(entry.key), statement::FormatGrouped(entry.count), MinutesSeconds(entry.seconds),
        statement::FormatGrouped(entry.charge)};
}

std::vector<std::u16string> CheckCells(const CheckItem& item, const statement::StatementSummary& summary)
{
    return {std::u16string(CheckCaption(item.name)), StatementValueText(item, SummaryText(item.name, summary)),
        DetailsValueText(item), DifferenceText(item), std::u16string(MarkText(item))};
}

} // namespace analysis
