/*
 * Holds the two detail list windows as constant data, with no code that runs. A form points to its
 * control table and that to its column table through spans, which own nothing, so the arrays must
 * live as long as the forms. In both windows the list fills the client area, so its rect and the
 * client size have to change together.
 */
#include "forms/Forms.h"

namespace forms {
namespace {

// The widths add up to 8820 of the list's 9510 twips, which leaves 690, or 46 pixels at 96 dpi. A
// column with no kind compares as Text, where a charge of "100" would come before "90".
constexpr Column kTelColumns[] = {
    {.header = u"電話番号", .field = "TelNum", .width = 1440},
    {.header = u"通話開始日時", .field = "StartTime", .width = 1800, .kind = SortKind::DateTime},
    {.header = u"通話先電話番号", .field = "DestTelNum", .width = 1440},
    {.header = u"通話先地域名", .field = "DestArea", .width = 1440},
    {.header = u"通話時間",
        .field = "Duration",
        .width = 900,
        .alignment = Alignment::Right,
        .kind = SortKind::Duration},
    {.header = u"通話料金", .field = "Charge", .width = 900, .alignment = Alignment::Right, .kind = SortKind::Number},
    {.header = u"通話区分", .field = "CallKind", .width = 900},
};

// The list covers the client area; its place follows the window's size.
constexpr Control kTelControls[] = {
    {.name = "ilsIcon", .kind = ControlKind::ImageList},
    {.name = "ListView",
        .kind = ControlKind::ListView,
        .rect = {0, 0, 9510, 3255},
        .tabIndex = 0,
        .columns = kTelColumns},
};

constexpr Column kDupColumns[] = {
    {.header = u"ダイヤルアップ接続 ID", .field = "DupId", .width = 1800},
    {.header = u"接続開始日時", .field = "StartTime", .width = 1800, .kind = SortKind::DateTime},
    {.header = u"接続時間",
        .field = "Duration",
        .width = 900,
        .alignment = Alignment::Right,
        .kind = SortKind::Duration},
    {.header = u"接続料金", .field = "Charge", .width = 900, .alignment = Alignment::Right, .kind = SortKind::Number},
};

// Uses the same control names as the telephone form, so a lookup by name works on either.
constexpr Control kDupControls[] = {
    {.name = "ilsIcon", .kind = ControlKind::ImageList},
    {.name = "ListView",
        .kind = ControlKind::ListView,
        .rect = {0, 0, 5895, 3255},
        .tabIndex = 0,
        .columns = kDupColumns},
};

} // namespace

// The extern declaration in Forms.h gives this const object external linkage; without it the name
// would stay local to this file.
constinit const Form frmTel{
    .name = "frmTel",
    .caption = u"明細 : 電話サービス",
    .clientWidth = 9510,
    .clientHeight = 3255,
    .border = BorderStyle::Sizable,
    .minButton = true,
    .maxButton = true,
    .fontName = u"MS UI Gothic",
    .fontPoints = 9,
    .icon = FormIcon::Detail,
    .controls = kTelControls,
    .iconKey = u"Telephone",
};

constinit const Form frmDup{
    .name = "frmDup",
    .caption = u"明細 : ダイヤルアップ接続サービス",
    .clientWidth = 5895,
    .clientHeight = 3255,
    .border = BorderStyle::Sizable,
    .minButton = true,
    .maxButton = true,
    .fontName = u"MS UI Gothic",
    .fontPoints = 9,
    .icon = FormIcon::Detail,
    .controls = kDupControls,
    .iconKey = u"DialUp",
};

} // namespace forms
