#pragma once

#include "forms/Form.h"
#include "forms/Twips.h"

#include <windows.h>

#include <string_view>

namespace win32::winapi {

/// The control ID of a control, line or menu command by its design name
/// ("txtTelNum", "lblSubtotal(3)", "mnuOpen"); 0 for a name without one.
int ControlId(std::string_view designName);
int ControlId(const forms::Control& control);

/// A control's rectangle in the form's client area, in pixels at dpi: the
/// table gives a control inside a frame relative to the frame.
forms::PixelRect ClientPixels(const forms::Form& form, const forms::Control& control, UINT dpi);
forms::PixelRect ClientPixels(const forms::Form& form, const forms::Line& line, UINT dpi);

/// Creates every frame, label, link, text box, button and grid line of form
/// as children of window, with their captions, IDs, states and tab order.
/// Frames lie beneath what they hold.
void CreateFormControls(HWND window, const forms::Form& form);

/// Places the controls of form at dpi and sets font on each.
void LayOutFormControls(HWND window, const forms::Form& form, UINT dpi, HFONT font);

/// The window styles of the form's border.
DWORD FormStyle(const forms::Form& form);
DWORD FormExStyle(const forms::Form& form);

} // namespace win32::winapi
