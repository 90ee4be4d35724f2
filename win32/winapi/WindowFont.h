#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace win32::winapi {

/// The windows' font at dpi, with the Shift-JIS character set; the caller
/// deletes it. "MS UI Gothic" 9 point where it is installed; else the first
/// installed of the other Japanese UI fonts Windows brings, else the system's
/// message font, at the largest size up to 9 points at which every caption
/// of the forms fits its control. The link of the About box takes it underlined.
HFONT CreateWindowFont(UINT dpi, bool underline = false);

/// The same in face (a test draws the windows' texts in each candidate).
HFONT CreateWindowFont(UINT dpi, bool underline, const std::wstring& face);

/// The face the windows are drawn in: the first of "MS UI Gothic", "Yu Gothic
/// UI" and "Meiryo UI" that installed says is there, else messageFace.
std::wstring ChooseWindowFontFace(
    const std::function<bool(std::wstring_view face)>& installed, const std::wstring& messageFace);

/// ChooseWindowFontFace of this system's fonts and message font, chosen once.
const std::wstring& WindowFontFace();

/// The captions of the forms that would not fit their controls in font at
/// dpi, as "frmMain.cmdDetailsTel"; empty when all fit.
std::vector<std::string> CaptionsCutBy(HFONT font, UINT dpi);

} // namespace win32::winapi
