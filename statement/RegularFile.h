#pragma once

#include "statement/StatementReader.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

namespace statement {

class RecordMessages;

/// A regular file open for reading, closed when this goes; made with POSIX
/// calls or with Windows ones.
class RegularFile {
public:
    /// Opens path without waiting and keeps it only when it is a regular file;
    /// anything else is closed at once, with failure saying what it is.
    static std::optional<RegularFile> Open(
        const std::filesystem::path& path, const RecordMessages& messages, LoadResult& failure);

    RegularFile(RegularFile&& other) noexcept
        : handle_(other.handle_)
        , size_(other.size_)
    {
        other.handle_ = kClosed;
    }
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    RegularFile& operator=(RegularFile&&) = delete;
    ~RegularFile();

    /// The size when it was opened.
    std::uintmax_t Size() const { return size_; }

    /// Reads up to size bytes into buffer: how many it read, 0 at the end, or
    /// nothing with error set.
    std::optional<std::size_t> Read(char* buffer, std::size_t size, std::error_code& error);

private:
    static constexpr std::intptr_t kClosed = -1;

    explicit RegularFile(std::intptr_t handle)
        : handle_(handle)
    {
    }

    std::intptr_t handle_; // a file descriptor, or a Windows HANDLE
    std::uintmax_t size_ = 0;
};

} // namespace statement
