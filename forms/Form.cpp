/*
 * Finds controls in a form's tables and turns names and grid lines into the shapes callers use.
 * Lookups return pointers or spans into the form's own table, so nothing is copied.
 */
#include "forms/Form.h"

#include "forms/Twips.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace forms {

std::string DesignName(std::string_view name, int index)
{
    std::string designName(name);
    // Index 0 is a real array place and gives "(0)"; only kNoIndex leaves the bare name.
    if (index != kNoIndex)
        designName += '(' + std::to_string(index) + ')';
    return designName;
}

std::string DesignName(const Control& control)
{
    return DesignName(control.name, control.index);
}

std::string DesignName(const Line& line)
{
    return DesignName(line.name, line.index);
}

const Control* FindControl(const Form& form, std::string_view name, int index)
{
    // "lblNotice" without an index finds nothing in frmAbout, whose entries have 0 and 1.
    const auto control = std::find_if(form.controls.begin(), form.controls.end(),
        [&](const Control& candidate) { return candidate.name == name && candidate.index == index; });
    return control == form.controls.end() ? nullptr : &*control;
}

std::span<const Column> ListColumns(const Form& form, std::string_view name)
{
    const Control* list = FindControl(form, name);
    return list ? list->columns : std::span<const Column>{};
}

PixelRect LineToPixels(const Line& line, int dpi)
{
    // 15 twips give 1 pixel at 96 dpi and 2 at 144; the minimum keeps a line from vanishing when
    // rounding gives 0.
    const int thickness = std::max(1, TwipsToPixels(15, dpi));
    const int left = TwipsToPixels(std::min(line.x1, line.x2), dpi);
    const int top = TwipsToPixels(std::min(line.y1, line.y2), dpi);
    if (line.x1 == line.x2)
        return {left, top, thickness, TwipsToPixels(std::abs(line.y2 - line.y1), dpi)};
    return {left, top, TwipsToPixels(std::abs(line.x2 - line.x1), dpi), thickness};
}

} // namespace forms
