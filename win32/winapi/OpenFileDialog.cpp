#include "win32/winapi/OpenFileDialog.h"

#include <commdlg.h>

#include <utility>
#include <vector>

namespace win32::winapi {
namespace {

OpenFileNameHandler& Handler()
{
    static OpenFileNameHandler handler;
    return handler;
}

// The longest path the system's wide calls take, and its NUL.
constexpr DWORD kPathBufferLength = 32768;

} // namespace

DWORD OpenFileNameRecordSize()
{
    return OPENFILENAME_SIZE_VERSION_400W;
}

bool RunOpenFileDialog(OpenFileName& ofn)
{
    if (Handler())
        return Handler()(ofn);
    // The wide call: the ANSI one cannot return a path holding characters
    // outside the system code page.
    std::vector<wchar_t> file(kPathBufferLength, L'\0');
    std::vector<wchar_t> fileTitle(kPathBufferLength, L'\0');
    OPENFILENAMEW record{};
    record.lStructSize = OpenFileNameRecordSize();
    record.hwndOwner = ofn.owner;
    record.hInstance = GetModuleHandleW(nullptr);
    record.lpstrFilter = ofn.filter.empty() ? nullptr : ofn.filter.c_str();
    record.nFilterIndex = static_cast<DWORD>(ofn.filterIndex);
    record.lpstrFile = file.data();
    record.nMaxFile = kPathBufferLength;
    record.lpstrFileTitle = fileTitle.data();
    record.nMaxFileTitle = kPathBufferLength;
    record.lpstrTitle = ofn.title.empty() ? nullptr : ofn.title.c_str();
    record.Flags = ofn.flags;
    if (!GetOpenFileNameW(&record))
        return false;
    ofn.file = file.data();
    ofn.filterIndex = static_cast<int>(record.nFilterIndex);
    return true;
}

void SetOpenFileNameHandler(OpenFileNameHandler handler)
{
    Handler() = std::move(handler);
}

} // namespace win32::winapi
