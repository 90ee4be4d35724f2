#pragma once

#include "locale/CodePage.h"
#include "statement/Model.h"
#include "statement/StatementReader.h"
#include "tests/support/StatementLines.h"
#include "win32/details/RowsText.h"
#include "win32/winapi/ListViewText.h"

#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace win32test {

/// Handles every message waiting for this thread.
inline void PumpMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

/// A path of the build machine's file system as Windows sees it under Wine.
inline std::wstring WindowsPath(std::string_view unixPath)
{
    std::wstring path = L"Z:";
    for (const char c : unixPath)
        path += c == '/' ? L'\\' : static_cast<wchar_t>(static_cast<unsigned char>(c));
    return path;
}

inline std::wstring SamplePath(std::string_view name)
{
    return WindowsPath(std::string(MARROWICK_SAMPLES_DIR) + "/" + std::string(name));
}

inline std::string Utf8(std::wstring_view text)
{
    return locale::utf8::Encode(std::u16string(text.begin(), text.end()));
}

inline std::wstring Wide(std::string_view utf8)
{
    const std::u16string text = locale::utf8::Decode(utf8);
    return std::wstring(text.begin(), text.end());
}

/// A folder of its own in the temporary folder, removed with its files at the end.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        wchar_t base[MAX_PATH + 1] = {};
        GetTempPathW(MAX_PATH, base);
        path_ = std::wstring(base) + L"marrowick-test-" + std::to_wstring(GetCurrentProcessId()) + L"-"
            + std::to_wstring(counter_++);
        CreateDirectoryW(path_.c_str(), nullptr);
    }
    ~TemporaryFolder()
    {
        for (const std::wstring& file : files_)
            DeleteFileW(file.c_str());
        RemoveDirectoryW(path_.c_str());
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    /// Writes statement lines, given in UTF-8, as the CP932 file a carrier writes.
    std::wstring WriteStatement(const std::wstring& name, const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\r\n";
        const std::wstring file = path_ + L"\\" + name;
        std::ofstream out(std::filesystem::path(file), std::ios::binary);
        out << locale::cp932::Encode(locale::utf8::Decode(text));
        files_.push_back(file);
        return file;
    }

private:
    static inline int counter_ = 0;
    std::wstring path_;
    std::vector<std::wstring> files_;
};

/// The text of a cell as the list view holds it (row and column from 0).
inline std::string CellText(HWND list, int row, int column)
{
    return Utf8(win32::winapi::CellText(list, row, column));
}

inline int RowCount(HWND list)
{
    return static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
}

/// The texts of a 1-based column, top to bottom.
inline std::vector<std::string> ColumnTexts(HWND list, int column)
{
    std::vector<std::string> texts;
    for (int row = 0; row < RowCount(list); ++row)
        texts.push_back(CellText(list, row, column - 1));
    return texts;
}

/// The texts of a row, left to right.
inline std::vector<std::string> RowTexts(HWND list, int row)
{
    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    std::vector<std::string> texts;
    const int columns = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    for (int column = 0; column < columns; ++column)
        texts.push_back(CellText(list, row, column));
    return texts;
}

/// Presses and releases the mouse in the middle of a 1-based column's header,
/// as a user's click reaches the header control.
inline void ClickHeader(HWND list, int column)
{
    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    RECT rect{};
    ASSERT_TRUE(
        SendMessageW(header, HDM_GETITEMRECT, static_cast<WPARAM>(column - 1), reinterpret_cast<LPARAM>(&rect)));
    const LPARAM centre = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    SendMessageW(header, WM_MOUSEMOVE, 0, centre);
    SendMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, centre);
    SendMessageW(header, WM_LBUTTONUP, 0, centre);
    PumpMessages();
}

struct WindowSearch {
    const wchar_t* caption;
    HWND found;
};

inline BOOL CALLBACK MatchCaption(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<WindowSearch*>(data);
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 255);
    if (std::wstring_view(text) != search->caption)
        return TRUE;
    search->found = window;
    return FALSE;
}

/// This thread's top-level window of that caption, or nullptr: another
/// program's windows on the same desktop are not looked at.
inline HWND FindThreadWindow(const wchar_t* caption)
{
    WindowSearch search{caption, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), MatchCaption, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

struct ModalCheck {
    const wchar_t* caption = nullptr;
    std::function<void(HWND box)> check;
    int waits = 0; // timer ticks spent waiting for the box to be shown and active
    bool ran = false;
};

inline ModalCheck& CurrentModalCheck()
{
    static ModalCheck current;
    return current;
}

inline void CALLBACK RunModalCheck(HWND, UINT, UINT_PTR timer, DWORD)
{
    // A box that never comes up active is checked as it is after this long:
    // far longer than any machine takes, so that only a box that is not
    // there is checked without waiting for it.
    constexpr int kMaxWaits = 1200; // 60 s, within the test's own time limit
    ModalCheck& current = CurrentModalCheck();
    HWND box = FindThreadWindow(current.caption);
    // A dialog is made, shown when its message loop first goes idle, and
    // takes the focus when it is activated, which on a busy machine can all
    // come after the timer.
    if ((!box || !IsWindowVisible(box) || GetActiveWindow() != box) && ++current.waits < kMaxWaits)
        return;
    KillTimer(nullptr, timer);
    current.ran = true;
    if (current.check)
        current.check(box);
    // Whatever the check did, the box goes, so that the test goes on.
    if (IsWindow(box))
        SendMessageW(box, WM_CLOSE, 0, 0);
}

/// Sends window the menu command that shows a modal box of that caption, and
/// runs check (with the box, or nullptr when none came up in a minute) from the box's own
/// message loop while it is up; the box is closed after the check.
inline void WhileModalShown(HWND window, int command, const wchar_t* caption, std::function<void(HWND box)> check)
{
    CurrentModalCheck() = {caption, std::move(check)};
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, RunModalCheck);
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(command, 0), 0);
    // A command that showed no box ran no message loop, and so no check.
    KillTimer(nullptr, timer);
    if (!CurrentModalCheck().ran)
        ADD_FAILURE() << "no modal box came up";
    CurrentModalCheck() = {};
}

inline std::string WindowTextOf(HWND window)
{
    wchar_t buffer[1024] = {};
    GetWindowTextW(window, buffer, 1023);
    return Utf8(buffer);
}

/// The window's rectangle in its parent's client area.
inline RECT RectInParent(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

inline RECT ClientRect(HWND window)
{
    RECT rect{};
    GetClientRect(window, &rect);
    return rect;
}

} // namespace win32test
