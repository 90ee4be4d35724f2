#include "win32/winapi/Clipboard.h"

#include <algorithm>

namespace win32::winapi {

void SetClipboardText(HWND owner, const std::wstring& text)
{
    if (text.empty() || !OpenClipboard(owner))
        return;
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        if (void* target = GlobalLock(memory)) {
            std::copy(text.c_str(), text.c_str() + text.size() + 1, static_cast<wchar_t*>(target));
            GlobalUnlock(memory);
            if (!SetClipboardData(CF_UNICODETEXT, memory))
                GlobalFree(memory); // the clipboard did not take it
        } else {
            GlobalFree(memory);
        }
    }
    CloseClipboard();
}

} // namespace win32::winapi
