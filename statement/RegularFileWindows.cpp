#include "statement/RegularFile.h"

#include "statement/RecordMessages.h"
#include "statement/WindowsError.h"
#include "statement/WindowsPath.h"

#include <windows.h>

#include <algorithm>

namespace statement {
namespace {

HANDLE Handle(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

DWORD Attributes(const std::filesystem::path& path)
{
    return GetFileAttributesW(WindowsFilePath(path).c_str());
}

bool IsFolder(const std::filesystem::path& path)
{
    const DWORD attributes = Attributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Whether the nearest part of the path that exists is a file, not a folder.
bool PassesThroughAFile(const std::filesystem::path& path)
{
    for (std::filesystem::path part = path.parent_path(); part.has_relative_path(); part = part.parent_path()) {
        const DWORD attributes = Attributes(part);
        if (attributes != INVALID_FILE_ATTRIBUTES)
            return !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    }
    return false;
}

// Whether a name in the path is longer than file systems take (255 units);
// Windows then says that the path was not found, or is not valid.
bool HasOverlongName(const std::filesystem::path& path)
{
    constexpr std::size_t kMaxNameLength = 255;
    for (const std::filesystem::path& name : path) {
        if (name.native().size() > kMaxNameLength)
            return true;
    }
    return false;
}

// Why the path did not open, told as for the same case on POSIX systems.
LoadFailure OpenFailure(const std::filesystem::path& path, DWORD error, const RecordMessages& messages)
{
    switch (error) {
    case ERROR_PIPE_BUSY: // a named pipe whose every instance is taken
        return messages.NotARegularFile(SpecialFile::NamedPipe);
    case ERROR_INVALID_HANDLE: // the console (CON), in a program that has none
        return messages.NotARegularFile(SpecialFile::Device);
    case ERROR_ACCESS_DENIED: // a folder its owner does not let others list
        if (IsFolder(path))
            return messages.CannotOpen(std::make_error_code(std::errc::is_a_directory));
        break;
    case ERROR_PATH_NOT_FOUND: // Windows' answer for a path through a file, too
        if (PassesThroughAFile(path))
            return messages.CannotOpen(std::make_error_code(std::errc::not_a_directory));
        [[fallthrough]];
    case ERROR_FILE_NOT_FOUND:
    case ERROR_INVALID_NAME:
        if (HasOverlongName(path))
            return messages.CannotOpen(std::make_error_code(std::errc::filename_too_long));
        break;
    default:
        break;
    }
    return messages.CannotOpen(WindowsError(error));
}

} // namespace

RegularFile::~RegularFile()
{
    if (handle_ != kClosed)
        CloseHandle(Handle(handle_));
}

std::optional<RegularFile> RegularFile::Open(
    const std::filesystem::path& path, const RecordMessages& messages, LoadResult& failure)
{
    // With backup semantics a folder opens too, so that it is told as one.
    // Others may go on reading, writing or deleting the file meanwhile. A
    // named pipe is connected to at once, never waited for.
    const HANDLE handle = CreateFileW(WindowsFilePath(path).c_str(), GENERIC_READ,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
        nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        failure = OpenFailure(path, GetLastError(), messages);
        return std::nullopt;
    }
    RegularFile file(reinterpret_cast<std::intptr_t>(handle));
    switch (GetFileType(handle)) {
    case FILE_TYPE_DISK:
        break;
    case FILE_TYPE_PIPE:
        failure = messages.NotARegularFile(SpecialFile::NamedPipe);
        return std::nullopt;
    case FILE_TYPE_CHAR:
        failure = messages.NotARegularFile(SpecialFile::Device);
        return std::nullopt;
    default:
        failure = messages.NotARegularFile(SpecialFile::Other);
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(handle, &information)) {
        failure = messages.CannotRead(WindowsError(GetLastError()));
        return std::nullopt;
    }
    if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        failure = messages.CannotOpen(std::make_error_code(std::errc::is_a_directory));
        return std::nullopt;
    }
    if (information.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) {
        failure = messages.NotARegularFile(SpecialFile::Device);
        return std::nullopt;
    }
    file.size_ = (static_cast<std::uintmax_t>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
    return file;
}

std::optional<std::size_t> RegularFile::Read(char* buffer, std::size_t size, std::error_code& error)
{
    DWORD got = 0;
    if (!ReadFile(Handle(handle_), buffer, static_cast<DWORD>(std::min<std::size_t>(size, MAXDWORD)), &got, nullptr)) {
        error = WindowsError(GetLastError());
        return std::nullopt;
    }
    return got;
}

} // namespace statement
