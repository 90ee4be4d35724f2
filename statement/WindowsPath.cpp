#include "statement/WindowsPath.h"

#include <windows.h>

namespace statement {
namespace {

// The whole path, from the drive or server down, with its separators made
// backslashes and its "." and ".." resolved; the extended form takes no
// other.
std::wstring FullPath(const std::wstring& path)
{
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0)
            return path;
        if (length < full.size()) {
            full.resize(length);
            return full;
        }
        full.resize(length); // the length it needs, with its NUL
    }
}

} // namespace

std::wstring WindowsFilePath(const std::filesystem::path& path)
{
    const std::wstring& given = path.native();
    if (given.starts_with(L"\\\\?\\"))
        return given;
    const std::wstring full = FullPath(given);
    if (full.size() < MAX_PATH)
        return given;
    if (full.size() > 2 && full[1] == L':' && full[2] == L'\\')
        return L"\\\\?\\" + full;
    // A server's share; a device (\\.\) has no extended form.
    if (full.starts_with(L"\\\\") && !full.starts_with(L"\\\\.\\"))
        return L"\\\\?\\UNC\\" + full.substr(2);
    return full;
}

} // namespace statement
