// Reads the Windows viewer's windows from another process, as a screen reader
// or a test robot would: by caption and control ID.
//   window-probe wait CAPTION [SECONDS]    waits for a visible window of that caption (20 s)
//   window-probe text CAPTION ID           the text of a control
//   window-probe header CAPTION COLUMN [LIST]  the screen point in the middle of a list column's header
//   window-probe column CAPTION COLUMN [LIST]  the texts of a list column (from 1), one a line
// LIST is the list's control ID where the window has several (IDC_ListView else).
// Texts are written in UTF-8. Exit status 1 when the window or control is not there.
#include "win32/ids/ControlIds.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

void Write(const std::wstring& text)
{
    const int length
        = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), length, nullptr, nullptr);
    bytes += '\n';
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

HWND FindVisible(const wchar_t* caption, int seconds)
{
    for (int i = 0; i < seconds * 20; ++i) {
        HWND window = FindWindowW(nullptr, caption);
        if (window && IsWindowVisible(window))
            return window;
        Sleep(50);
    }
    return nullptr;
}

// A list view's cell text, read through a buffer in the list's own process.
std::vector<std::wstring> ColumnTexts(HWND list, int column)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(list, &processId);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    std::vector<std::wstring> texts;
    if (!process)
        return texts;
    constexpr int kChars = 260;
    const SIZE_T size = sizeof(LVITEMW) + kChars * sizeof(wchar_t);
    auto* remote = static_cast<char*>(VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE));
    const int rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < rows; ++row) {
        LVITEMW item{};
        item.iSubItem = column - 1;
        item.pszText = reinterpret_cast<wchar_t*>(remote + sizeof(LVITEMW));
        item.cchTextMax = kChars;
        WriteProcessMemory(process, remote, &item, sizeof item, nullptr);
        SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(remote));
        wchar_t text[kChars + 1] = {};
        ReadProcessMemory(process, remote + sizeof(LVITEMW), text, kChars * sizeof(wchar_t), nullptr);
        texts.emplace_back(text);
    }
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return texts;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 3)
        return 2;
    const std::wstring command = argv[1];
    const int seconds = command == L"wait" ? (argc > 3 ? static_cast<int>(std::wcstol(argv[3], nullptr, 10)) : 20) : 2;
    HWND window = FindVisible(argv[2], seconds);
    if (!window)
        return 1;
    if (command == L"wait")
        return 0;
    if (argc < 4)
        return 2;
    const int number = static_cast<int>(std::wcstol(argv[3], nullptr, 10));
    if (command == L"text") {
        HWND control = GetDlgItem(window, number);
        if (!control)
            return 1;
        wchar_t text[1024] = {};
        SendMessageW(control, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
        Write(text);
        return 0;
    }
    HWND list = GetDlgItem(window, argc > 4 ? static_cast<int>(std::wcstol(argv[4], nullptr, 10)) : IDC_ListView);
    if (!list)
        return 1;
    if (command == L"header") {
        HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
        DWORD processId = 0;
        GetWindowThreadProcessId(list, &processId);
        // The header's item rectangle is read in the list's process as well.
        HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
        auto* remote = static_cast<RECT*>(VirtualAllocEx(process, nullptr, sizeof(RECT), MEM_COMMIT, PAGE_READWRITE));
        SendMessageW(header, HDM_GETITEMRECT, static_cast<WPARAM>(number - 1), reinterpret_cast<LPARAM>(remote));
        RECT rect{};
        ReadProcessMemory(process, remote, &rect, sizeof rect, nullptr);
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
        CloseHandle(process);
        POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        ClientToScreen(header, &centre);
        Write(std::to_wstring(centre.x) + L" " + std::to_wstring(centre.y));
        return 0;
    }
    if (command == L"column") {
        for (const std::wstring& text : ColumnTexts(list, number))
            Write(text);
        return 0;
    }
    return 2;
}
