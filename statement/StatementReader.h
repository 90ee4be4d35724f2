#pragma once

#include "statement/Model.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace statement {

/// The two points of a load where the viewer acts on its windows.
struct LoadCallbacks {
    /// After the tables are emptied, before the file is opened.
    std::function<void()> startOfLoad;
    /// After the file is closed, whether or not the load succeeded.
    std::function<void()> endOfLoad;
};

/// Why a load stopped. What was read before the failure stays in the statement.
struct LoadFailure {
    std::u16string message; // for the user, in Japanese
    int line = 0; // where in the file, from 1; 0 when the file could not be read at all
};

using LoadResult = std::optional<LoadFailure>;

/// Files larger than this (64 MiB) are refused before reading. A statement at
/// the tables' limit is about 5 MB, so no real statement comes near it, and a
/// file that is not one cannot exhaust memory.
constexpr std::size_t kMaxStatementBytes = 64 * 1024 * 1024;

/// A path as messages name it. A name whose bytes are no UTF-8 (POSIX
/// allows any) shows U+FFFD for them; the path itself still opens the file.
std::u16string PathText(const std::filesystem::path& path);

/// Reads the statement file at path into statement: empties both tables, then
/// fills them and overwrites the summary values the file sets. Gives the
/// failure that stopped the load, or nothing when the whole file was read.
[[nodiscard]] LoadResult LoadStatement(
    const std::filesystem::path& path, Statement& statement, const LoadCallbacks& callbacks = {});

/// The same for a statement already in memory; fileName names it in messages.
[[nodiscard]] LoadResult LoadStatementFromBytes(
    std::string_view bytes, std::u16string_view fileName, Statement& statement, const LoadCallbacks& callbacks = {});

} // namespace statement
