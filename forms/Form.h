#pragma once

#include "forms/SortKind.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// The windows as data: each control's design name, kind, caption and
/// place in twips, and each list's columns. Both front ends build their
/// windows from these tables. Texts are UTF-16 and every one points into a
/// NUL-terminated literal, so a wide system call takes text.data() as it is.
namespace forms {

/// A place and size in twips (1440 to the inch).
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

enum class ControlKind {
    Frame, // a captioned group box holding other controls
    Label,
    Link, // a label that opens its caption when clicked
    TextBox,
    CommandButton,
    ListView, // report view, with its columns
    ImageList, // holds the list's small icons; not shown
    TabStrip, // tabbed pages: each control placed in it is a page, its caption on the page's tab
    Chart, // drawn from the window's data
    CheckBox, // its caption beside a box the user ticks
};

enum class Alignment { Left, Centre, Right };

/// A column of a list view.
struct Column {
    std::u16string_view header = {};
    std::string_view field = {}; // the detail's field its cells show ("TelNum"); how is the viewer's
    int width = 0; // twips
    Alignment alignment = Alignment::Left;
    SortKind kind = SortKind::Text;
};

/// The index of a control that is not part of a control array.
constexpr int kNoIndex = -1;
/// The tab index of a control that never takes the focus.
constexpr int kNoTabStop = -1;

struct Control {
    std::string_view name = {}; // design name without the index: "lblSubtotal"
    int index = kNoIndex; // place in its control array: lblSubtotal(3)
    ControlKind kind = ControlKind::Label;
    std::u16string_view caption = {}; // empty for a text box, which shows a value
    std::string_view parent = {}; // the frame or tab strip it sits in, empty for the client area
    TwipsRect rect = {}; // relative to the parent
    Alignment alignment = Alignment::Left;
    int tabIndex = kNoTabStop; // 0 takes the focus first
    std::u16string_view accessibleName = {}; // what a screen reader says, when the caption does not say it
    bool readOnly = false; // a text box the user can select in but not edit
    bool enabled = true;
    bool wordWrap = false;
    bool defaultButton = false; // pressed by Enter
    bool checked = false; // a check box ticked when the window opens
    std::span<const Column> columns = {}; // a list view's columns, left to right
};

/// A line of a frame's grid, in the shadow colour of buttons, from (x1, y1) to
/// (x2, y2) in twips relative to its parent; either x1 == x2 or y1 == y2.
struct Line {
    std::string_view name = {};
    int index = kNoIndex;
    std::string_view parent = {};
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

enum class MenuKind { Menu, Command, Separator };

struct MenuItem {
    std::string_view name = {};
    MenuKind kind = MenuKind::Command;
    std::u16string_view caption = {}; // '&' marks the access key
    std::string_view parent = {}; // the menu it is in, empty for the menu bar
    char16_t ctrlKey = 0; // the shortcut Ctrl+ctrlKey, 0 for none
    bool enabled = true;
};

/// A window's icon, in its caption and in the task bar.
enum class FormIcon {
    None, // a dialog's, which has none of its own
    Program,
    Detail, // the windows that show a statement's rows and totals
};

enum class BorderStyle {
    FixedSingle, // not sizable, with a caption and a control box
    FixedDialog, // a dialog frame, not in the task bar
    Sizable,
};

struct Form {
    std::string_view name = {};
    std::u16string_view caption = {};
    int clientWidth = 0; // twips
    int clientHeight = 0; // twips
    BorderStyle border = BorderStyle::Sizable;
    bool minButton = false;
    bool maxButton = false;
    std::u16string_view fontName = {};
    int fontPoints = 0;
    FormIcon icon = FormIcon::None;
    std::span<const Control> controls = {}; // in design order: a frame before what it holds
    std::span<const Line> lines = {};
    std::span<const MenuItem> menu = {};
    std::u16string_view iconKey = {}; // the ListView's small icon for every row
};

/// The design name with its index, as "lblSubtotal(3)" or "txtTelNum".
std::string DesignName(std::string_view name, int index);
std::string DesignName(const Control& control);
std::string DesignName(const Line& line);

/// The control named so (with its index for an array), or nullptr.
const Control* FindControl(const Form& form, std::string_view name, int index = kNoIndex);

/// The columns of the list view named so, left to right; none when the form
/// has no such control.
std::span<const Column> ListColumns(const Form& form, std::string_view name);

} // namespace forms
