#include "statement/StatementFile.h"

#include "statement/RecordMessages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace statement {
namespace {

#ifdef _WIN32
constexpr int kOpenFlags = O_RDONLY | O_BINARY;
#else
// A named pipe opened for reading without O_NONBLOCK waits for a writer, and
// a terminal would become the program's own.
constexpr int kOpenFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
#endif

class OpenFile {
public:
    explicit OpenFile(const std::filesystem::path& path)
#ifdef _WIN32
        : fd_(::_wopen(path.c_str(), kOpenFlags))
#else
        : fd_(::open(path.c_str(), kOpenFlags))
#endif
    {
    }
    ~OpenFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int fd() const
    {
        return fd_;
    }

private:
    int fd_;
};

// What kind of file other than a regular one the mode names.
SpecialFile SpecialFileKind(unsigned mode)
{
#ifndef _WIN32
    if (S_ISFIFO(mode))
        return SpecialFile::NamedPipe;
    if (S_ISSOCK(mode))
        return SpecialFile::Socket;
    if (S_ISBLK(mode) || S_ISCHR(mode))
        return SpecialFile::Device;
#else
    if ((mode & _S_IFMT) == _S_IFCHR)
        return SpecialFile::Device;
    if ((mode & _S_IFMT) == _S_IFIFO)
        return SpecialFile::NamedPipe;
#endif
    return SpecialFile::Other;
}

} // namespace

std::optional<std::string> ReadStatementFile(
    const std::filesystem::path& path, const RecordMessages& messages, LoadResult& failure)
{
    const OpenFile file(path);
    if (file.fd() < 0) {
        failure = messages.CannotOpen(errno);
        return std::nullopt;
    }
    struct stat status { };
    if (::fstat(file.fd(), &status) != 0) {
        failure = messages.CannotRead(errno);
        return std::nullopt;
    }
    if (S_ISDIR(status.st_mode)) {
        failure = messages.CannotOpen(EISDIR);
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        failure = messages.NotARegularFile(SpecialFileKind(status.st_mode));
        return std::nullopt;
    }
    if (status.st_size < 0 || static_cast<std::uintmax_t>(status.st_size) > kMaxStatementBytes) {
        failure = messages.TooLarge();
        return std::nullopt;
    }

    // The size read at the open is where reading starts; a file that grows
    // while it is read is still held to the limit.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char chunk[64 * 1024];
    for (;;) {
        const auto got = ::read(file.fd(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            failure = messages.CannotRead(errno);
            return std::nullopt;
        }
        if (got == 0)
            break;
        if (bytes.size() + static_cast<std::size_t>(got) > kMaxStatementBytes) {
            failure = messages.TooLarge();
            return std::nullopt;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return bytes;
}

} // namespace statement
