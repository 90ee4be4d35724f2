#pragma once

#include "statement/StatementReader.h"

#include <filesystem>
#include <optional>
#include <string>

namespace statement {

class RecordMessages;
class RegularFile;

/// The whole content of the statement file at path, or nothing with failure
/// set. Only a regular file of at most kMaxStatementBytes is read; anything
/// else (a folder, a named pipe, a socket, a device) is refused at once. The
/// checks are made on the file that was opened, and opening never waits.
std::optional<std::string> ReadStatementFile(
    const std::filesystem::path& path, const RecordMessages& messages, LoadResult& failure);

/// The rest of the opened file, or nothing with failure set: a file that has
/// grown past kMaxStatementBytes since its size was read is refused too.
std::optional<std::string> ReadOpenedFile(RegularFile& file, const RecordMessages& messages, LoadResult& failure);

} // namespace statement
