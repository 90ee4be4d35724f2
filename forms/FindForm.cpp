/*
 * Describes the Find dialog as constant data: a control table and the form that points to it.
 */
#include "forms/Forms.h"

namespace forms {
namespace {

// Tab order runs text, check box, next, previous, and Enter presses cmdFindNext. lblResult starts
// without a caption, so its accessible name tells a screen reader what it is for.
constexpr Control kControls[] = {
    {.name = "lblFind", .caption = u"検索する文字列:", .rect = {120, 165, 2055, 255}},
    {.name = "txtFind", .kind = ControlKind::TextBox, .rect = {2220, 120, 2475, 270}, .tabIndex = 0},
    {.name = "chkIgnoreCase",
        .kind = ControlKind::CheckBox,
        .caption = u"大文字と小文字を区別しない(&C)",
        .rect = {120, 555, 3495, 255},
        .tabIndex = 1,
        .checked = true},
    // Says when no row holds the text.
    {.name = "lblResult", .rect = {120, 915, 4575, 255}, .accessibleName = u"検索の結果"},
    {.name = "cmdFindNext",
        .kind = ControlKind::CommandButton,
        .caption = u"次を検索(&F)",
        .rect = {4815, 120, 1335, 375},
        .tabIndex = 2,
        .defaultButton = true},
    {.name = "cmdFindPrevious",
        .kind = ControlKind::CommandButton,
        .caption = u"前を検索(&B)",
        .rect = {4815, 555, 1335, 375},
        .tabIndex = 3},
};

} // namespace

// The client size is the buttons' right edge, 4815 + 1335, and the result label's bottom, 915 +
// 255, with 120 twips of margin added to both.
constinit const Form frmFind{
    .name = "frmFind",
    .caption = u"検索",
    .clientWidth = 6270,
    .clientHeight = 1290,
    .border = BorderStyle::FixedDialog,
    .fontName = u"MS UI Gothic",
    .fontPoints = 9,
    .controls = kControls,
};

} // namespace forms
