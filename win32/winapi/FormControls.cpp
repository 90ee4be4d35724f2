#include "win32/winapi/FormControls.h"

#include "win32/ids/ControlIds.h"
#include "win32/winapi/Twips.h"
#include "win32/winapi/WideText.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace win32::winapi {
namespace {

forms::PixelRect Offset(const forms::Form& form, std::string_view parent, forms::PixelRect rect, UINT dpi)
{
    if (parent.empty())
        return rect;
    if (const forms::Control* frame = forms::FindControl(form, parent)) {
        const forms::PixelRect origin = ClientPixels(form, *frame, dpi);
        rect.left += origin.left;
        rect.top += origin.top;
    }
    return rect;
}

DWORD TextAlignment(forms::Alignment alignment)
{
    switch (alignment) {
    case forms::Alignment::Centre:
        return ES_CENTER;
    case forms::Alignment::Right:
        return ES_RIGHT;
    case forms::Alignment::Left:
        break;
    }
    return ES_LEFT;
}

DWORD LabelAlignment(forms::Alignment alignment)
{
    switch (alignment) {
    case forms::Alignment::Centre:
        return SS_CENTER;
    case forms::Alignment::Right:
        return SS_RIGHT;
    case forms::Alignment::Left:
        break;
    }
    return SS_LEFT;
}

HWND CreateChild(
    HWND window, const wchar_t* windowClass, std::u16string_view caption, DWORD style, DWORD exStyle, int id)
{
    const std::wstring text = Wide(caption);
    return CreateWindowExW(exStyle, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0, 0,
        0, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

} // namespace

int ControlId(std::string_view designName)
{
    const auto found = std::ranges::find(ids::kControlIds, designName, &ids::ControlIdRow::designName);
    return found == std::end(ids::kControlIds) ? 0 : found->id;
}

int ControlId(const forms::Control& control)
{
    return ControlId(forms::DesignName(control));
}

forms::PixelRect ClientPixels(const forms::Form& form, const forms::Control& control, UINT dpi)
{
    return Offset(form, control.parent, forms::TwipsToPixels(control.rect, static_cast<int>(dpi)), dpi);
}

forms::PixelRect ClientPixels(const forms::Form& form, const forms::Line& line, UINT dpi)
{
    return Offset(form, line.parent, forms::LineToPixels(line, static_cast<int>(dpi)), dpi);
}

void CreateFormControls(HWND window, const forms::Form& form)
{
    std::vector<std::pair<int, HWND>> tabStops;
    std::vector<HWND> frames;
    for (const forms::Control& control : form.controls) {
        const int id = ControlId(control);
        HWND child = nullptr;
        switch (control.kind) {
        case forms::ControlKind::Frame:
            child = CreateChild(window, L"BUTTON", control.caption, BS_GROUPBOX, 0, id);
            frames.push_back(child);
            break;
        case forms::ControlKind::Label:
            child = CreateChild(
                window, L"STATIC", control.caption, LabelAlignment(control.alignment) | SS_NOPREFIX, 0, id);
            break;
        case forms::ControlKind::Link:
            child = CreateChild(window, L"STATIC", control.caption, SS_LEFT | SS_NOPREFIX | SS_NOTIFY, 0, id);
            break;
        case forms::ControlKind::TextBox:
            // A read-only box lets the user select and copy, not edit; the
            // system paints it in the button face colour.
            child = CreateChild(window, L"EDIT", control.caption,
                ES_AUTOHSCROLL | TextAlignment(control.alignment) | (control.readOnly ? ES_READONLY : 0),
                WS_EX_CLIENTEDGE, id);
            break;
        case forms::ControlKind::CommandButton:
            child = CreateChild(
                window, L"BUTTON", control.caption, control.defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, 0, id);
            break;
        case forms::ControlKind::CheckBox:
            child = CreateChild(window, L"BUTTON", control.caption, BS_AUTOCHECKBOX, 0, id);
            if (child && control.checked)
                SendMessageW(child, BM_SETCHECK, BST_CHECKED, 0);
            break;
        case forms::ControlKind::ListView:
        case forms::ControlKind::ImageList:
        case forms::ControlKind::TabStrip:
        case forms::ControlKind::Chart:
            break; // made by the windows themselves
        }
        if (!child)
            continue;
        if (!control.enabled)
            EnableWindow(child, FALSE);
        if (control.tabIndex != forms::kNoTabStop) {
            SetWindowLongPtrW(child, GWL_STYLE, GetWindowLongPtrW(child, GWL_STYLE) | WS_TABSTOP);
            tabStops.emplace_back(control.tabIndex, child);
        }
    }
    std::vector<HWND> lines;
    for (const forms::Line& line : form.lines)
        lines.push_back(CreateChild(window, L"STATIC", u"", 0, 0, ControlId(forms::DesignName(line))));

    // The focus moves through the controls in the order they lie among their
    // siblings: the tab stops first, in tab order. The grid lines lie above
    // the labels they cross, and frames beneath all.
    std::sort(tabStops.begin(), tabStops.end());
    HWND previous = HWND_TOP;
    for (const auto& [index, child] : tabStops) {
        SetWindowPos(child, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = child;
    }
    for (HWND line : lines)
        SetWindowPos(line, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    for (HWND frame : frames)
        SetWindowPos(frame, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void LayOutFormControls(HWND window, const forms::Form& form, UINT dpi, HFONT font)
{
    const auto place = [&](int id, const forms::PixelRect& rect) {
        HWND child = GetDlgItem(window, id);
        if (!child)
            return;
        PlacePixels(child, rect);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    };
    for (const forms::Control& control : form.controls)
        place(ControlId(control), ClientPixels(form, control, dpi));
    for (const forms::Line& line : form.lines)
        place(ControlId(forms::DesignName(line)), ClientPixels(form, line, dpi));
}

DWORD FormStyle(const forms::Form& form)
{
    DWORD style = WS_CAPTION | WS_SYSMENU;
    switch (form.border) {
    case forms::BorderStyle::FixedSingle:
        style |= WS_OVERLAPPED | WS_BORDER;
        break;
    case forms::BorderStyle::FixedDialog:
        style |= WS_POPUP | DS_MODALFRAME;
        break;
    case forms::BorderStyle::Sizable:
        style |= WS_OVERLAPPED | WS_THICKFRAME;
        break;
    }
    if (form.minButton)
        style |= WS_MINIMIZEBOX;
    if (form.maxButton)
        style |= WS_MAXIMIZEBOX;
    return style;
}

DWORD FormExStyle(const forms::Form& form)
{
    return form.border == forms::BorderStyle::FixedDialog ? WS_EX_DLGMODALFRAME : 0;
}

} // namespace win32::winapi
