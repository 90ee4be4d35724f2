/*
 * Reads a file whole or not at all: the size taken at the open turns away a large one before any
 * read, and the chunk loop checks the limit again as bytes arrive.
 */
#include "statement/StatementFile.h"

#include "statement/RecordMessages.h"
#include "statement/RegularFile.h"

#include <algorithm>
#include <cstddef>

namespace statement {

std::optional<std::string> ReadStatementFile(
    const std::filesystem::path& path, const RecordMessages& messages, LoadResult& failure)
{
    std::optional<RegularFile> file = RegularFile::Open(path, messages, failure);
    if (!file)
        return std::nullopt;
    if (file->Size() > kMaxStatementBytes) {
        failure = messages.TooLarge();
        return std::nullopt;
    }
    return ReadOpenedFile(*file, messages, failure);
}

std::optional<std::string> ReadOpenedFile(RegularFile& file, const RecordMessages& messages, LoadResult& failure)
{
    // The size read at the open is where reading starts; a file that grows
    // while it is read is still held to the limit.
    std::string bytes;
    // Only a hint against regrowth; the cap covers a caller that comes here without the size check
    // above.
    bytes.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(file.Size(), kMaxStatementBytes)));
    char chunk[64 * 1024];
    for (;;) {
        std::error_code error;
        const std::optional<std::size_t> got = file.Read(chunk, sizeof chunk, error);
        if (!got) {
            failure = messages.CannotRead(error);
            return std::nullopt;
        }
        // A chunk that is not full does not end the loop, only one of 0 bytes.
        if (*got == 0)
            break;
        // Tested before the append: 10 bytes short of the limit, a chunk of 10 is kept and one of
        // 11 refused.
        if (bytes.size() + *got > kMaxStatementBytes) {
            failure = messages.TooLarge();
            return std::nullopt;
        }
        bytes.append(chunk, *got);
    }
    return bytes;
}

} // namespace statement
