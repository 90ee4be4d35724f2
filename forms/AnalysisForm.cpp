#include "forms/Forms.h"

#include <array>

namespace forms {
namespace {

constexpr Column kCheckColumns[] = {
    {.header = u"項目", .width = 2160}, // the row's mark and its name
    {.header = u"明細書の値", .width = 1200, .alignment = Alignment::Right, .kind = SortKind::Number},
    {.header = u"明細の合計", .width = 1200, .alignment = Alignment::Right, .kind = SortKind::Number},
    // The sign of a difference says which side is more.
    {.header = u"差 (明細書 − 明細)", .width = 1680, .alignment = Alignment::Right, .kind = SortKind::Number},
    {.header = u"判定", .width = 1200},
};

// A breakdown list: its key, then the count, the time and the charge of the
// rows that share the key.
constexpr std::array<Column, 4> BreakdownColumns(std::u16string_view keyHeader)
{
    return {{
        {.header = keyHeader, .width = 1800},
        {.header = u"件数", .width = 900, .alignment = Alignment::Right, .kind = SortKind::Number},
        {.header = u"時間", .width = 1080, .alignment = Alignment::Right, .kind = SortKind::HoursMinutesSeconds},
        {.header = u"料金", .width = 1080, .alignment = Alignment::Right, .kind = SortKind::Number},
    }};
}

constexpr auto kByDayColumns = BreakdownColumns(u"日付");
constexpr auto kByAreaColumns = BreakdownColumns(u"通話先地域名");
constexpr auto kByKindColumns = BreakdownColumns(u"通話区分");
constexpr auto kByNumberColumns = BreakdownColumns(u"通話先電話番号");

// The pages of tabBreakdowns fill the room below its tabs; the tab strip fills
// the window below the check and follows the window's size.
constexpr TwipsRect kPage = {60, 345, 8640, 3585};

constexpr Control kControls[] = {
    // Holds what the check says, which may wrap to more lines than its place
    // has: what lies below it then moves down.
    {.name = "lblCompleteness", .rect = {120, 120, 8760, 255}, .accessibleName = u"照合の結果", .wordWrap = true},
    {.name = "lvwCheck",
        .kind = ControlKind::ListView,
        .rect = {120, 480, 8760, 2175},
        .tabIndex = 0,
        .accessibleName = u"明細書との照合",
        .columns = kCheckColumns},
    {.name = "tabBreakdowns",
        .kind = ControlKind::TabStrip,
        .rect = {120, 2760, 8760, 4320},
        .tabIndex = 1,
        .accessibleName = u"内訳"},
    {.name = "chtChargeByDay",
        .kind = ControlKind::Chart,
        .caption = u"日別の料金",
        .parent = "tabBreakdowns",
        .rect = kPage,
        .accessibleName = u"日別の料金のグラフ (電話とダイヤルアップ接続)"},
    {.name = "lvwTelByDay",
        .kind = ControlKind::ListView,
        .caption = u"電話 日別",
        .parent = "tabBreakdowns",
        .rect = kPage,
        .columns = kByDayColumns},
    {.name = "lvwTelByArea",
        .kind = ControlKind::ListView,
        .caption = u"電話 地域別",
        .parent = "tabBreakdowns",
        .rect = kPage,
        .columns = kByAreaColumns},
    {.name = "lvwTelByKind",
        .kind = ControlKind::ListView,
        .caption = u"電話 区分別",
        .parent = "tabBreakdowns",
        .rect = kPage,
        .columns = kByKindColumns},
    {.name = "lvwTelByNumber",
        .kind = ControlKind::ListView,
        .caption = u"電話 通話先別",
        .parent = "tabBreakdowns",
        .rect = kPage,
        .columns = kByNumberColumns},
    {.name = "lvwDupByDay",
        .kind = ControlKind::ListView,
        .caption = u"ダイヤルアップ 日別",
        .parent = "tabBreakdowns",
        .rect = kPage,
        .columns = kByDayColumns},
};

} // namespace

constinit const Form frmAnalysis{
    .name = "frmAnalysis",
    .caption = u"集計",
    .clientWidth = 9000,
    .clientHeight = 7200,
    .border = BorderStyle::Sizable,
    .minButton = true,
    .maxButton = true,
    .fontName = u"MS UI Gothic",
    .fontPoints = 9,
    .icon = FormIcon::Detail,
    .controls = kControls,
};

} // namespace forms
