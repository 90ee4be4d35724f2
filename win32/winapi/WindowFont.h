#pragma once

#include <windows.h>

namespace win32::winapi {

/// "MS UI Gothic" 9 point with the Shift-JIS character set, at dpi; the
/// caller deletes it. The link of the About box takes it underlined.
HFONT CreateWindowFont(UINT dpi, bool underline = false);

} // namespace win32::winapi
