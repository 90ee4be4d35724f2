/*
 * Lays out the About box as constant tables; nothing here runs. The form at the end refers to the
 * control table through a span, which stays valid because the table has static storage.
 */
#include "forms/Forms.h"

namespace forms {
namespace {

// The frame stands before the two notices that name it as parent, and their places count from its
// corner: the first, at 240 in a frame at 960, lies 1200 twips down the window.
constexpr Control kControls[] = {
    {.name = "lblTitle", .caption = u"Marrowick", .rect = {240, 240, 3255, 255}},
    {.name = "lblVersion", .caption = u"Version 0.01", .rect = {3480, 240, 1095, 255}, .alignment = Alignment::Right},
    {.name = "lblCopyright", .caption = u"(C) 2026 Marrowick Project", .rect = {240, 600, 2415, 255}},
    // Sizes itself to its text; the address is what a click opens.
    {.name = "lblURL", .kind = ControlKind::Link, .caption = u"https://mrwk.example", .rect = {2880, 600, 1680, 180}},
    {.name = "fraNotice", .kind = ControlKind::Frame, .caption = u"注意事項", .rect = {120, 960, 4575, 1215}},
    {.name = "lblNotice",
        .index = 0,
        .caption = u"本ソフトウェアおよび作者は フュージョン・コミュニケーションズ株式会社 とは関係ございません。",
        .parent = "fraNotice",
        .rect = {120, 240, 4335, 375},
        .wordWrap = true},
    {.name = "lblNotice",
        .index = 1,
        .caption
        = u"本ソフトウェアに関してフュージョン・コミュニケーションズ社へお問い合わせ等をされることはお止めください。",
        .parent = "fraNotice",
        .rect = {120, 720, 4335, 375},
        .wordWrap = true},
    {.name = "cmdOK",
        .kind = ControlKind::CommandButton,
        .caption = u"OK",
        .rect = {3120, 2280, 1215, 375},
        .tabIndex = 0,
        .defaultButton = true},
};

} // namespace

// The extern declaration in Forms.h gives this const object external linkage.
constinit const Form frmAbout{
    .name = "frmAbout",
    .caption = u"バージョン情報",
    .clientWidth = 4815,
    .clientHeight = 2775,
    .border = BorderStyle::FixedDialog,
    .fontName = u"MS UI Gothic",
    .fontPoints = 9,
    .controls = kControls,
};

} // namespace forms
