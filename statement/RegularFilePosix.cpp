#include "statement/RegularFile.h"

#include "statement/RecordMessages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace statement {
namespace {

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

// What kind of file other than a regular one or a folder the mode names.
SpecialFile SpecialFileKind(mode_t mode)
{
    if (S_ISFIFO(mode))
        return SpecialFile::NamedPipe;
    if (S_ISSOCK(mode))
        return SpecialFile::Socket;
    if (S_ISBLK(mode) || S_ISCHR(mode))
        return SpecialFile::Device;
    return SpecialFile::Other;
}

} // namespace

RegularFile::~RegularFile()
{
    if (handle_ != kClosed)
        ::close(static_cast<int>(handle_));
}

std::optional<RegularFile> RegularFile::Open(
    const std::filesystem::path& path, const RecordMessages& messages, LoadResult& failure)
{
    // A named pipe opened for reading without O_NONBLOCK waits for a writer,
    // and a terminal would become the program's own.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        failure = messages.CannotOpen(LastError());
        return std::nullopt;
    }
    RegularFile file(fd);
    struct stat status { };
    if (::fstat(fd, &status) != 0) {
        failure = messages.CannotRead(LastError());
        return std::nullopt;
    }
    if (S_ISDIR(status.st_mode)) {
        failure = messages.CannotOpen(std::make_error_code(std::errc::is_a_directory));
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        failure = messages.NotARegularFile(SpecialFileKind(status.st_mode));
        return std::nullopt;
    }
    file.size_ = static_cast<std::uintmax_t>(status.st_size);
    return file;
}

std::optional<std::size_t> RegularFile::Read(char* buffer, std::size_t size, std::error_code& error)
{
    for (;;) {
        const ssize_t got = ::read(static_cast<int>(handle_), buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR) {
            error = LastError();
            return std::nullopt;
        }
    }
}

} // namespace statement
