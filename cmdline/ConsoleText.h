#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

namespace cmdline {

/// Writes UTF-8 text to stream (standard output or error) and flushes it: as
/// its bytes to a file or a pipe, which take them as they are, and as its
/// characters to a Windows console, which would read the bytes in its own code
/// page.
bool WriteText(std::FILE* stream, std::string_view text);

/// How many of text's first UTF-16 units one write to a console takes: at most
/// most (2 or more), and never the first half of a surrogate pair without the
/// second.
std::size_t ConsolePiece(std::u16string_view text, std::size_t most);

} // namespace cmdline
