#pragma once

#include <windows.h>

#include <functional>
#include <utility>

namespace win32::winapi {

/// The window procedure of a window that an object of Window makes, handing
/// itself as CreateWindowExW's last argument: the object gets the window in
/// window_ and every message in HandleMessage. Once the object has set
/// created_, the window owns it: when the window is destroyed the object is
/// deleted, and its onClosed_ runs after. Before that, a window that failed to
/// be made leaves the object to its maker.
template <typename Window> LRESULT CALLBACK ObjectWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        if (!self->created_)
            return DefWindowProcW(window, message, wParam, lParam);
        std::function<void()> onClosed = std::move(self->onClosed_);
        delete self;
        if (onClosed)
            onClosed();
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->HandleMessage(message, wParam, lParam);
}

} // namespace win32::winapi
