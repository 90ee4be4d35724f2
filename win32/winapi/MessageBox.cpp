#include "win32/winapi/MessageBox.h"

#include <utility>

namespace win32::winapi {
namespace {

MessageBoxHandler& Handler()
{
    static MessageBoxHandler handler;
    return handler;
}

} // namespace

void ShowMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type)
{
    if (Handler()) {
        Handler()(owner, text, caption, type);
        return;
    }
    MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OK | type);
}

void SetMessageBoxHandler(MessageBoxHandler handler)
{
    Handler() = std::move(handler);
}

} // namespace win32::winapi
