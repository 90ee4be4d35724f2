#pragma once

#include <cstdio>
#include <string_view>

namespace cmdline {

/// Writes UTF-8 text to stream (standard output or error) and flushes it: as
/// its bytes to a file or a pipe, which take them as they are, and as its
/// characters to a Windows console, which would read the bytes in its own code
/// page.
bool WriteText(std::FILE* stream, std::string_view text);

} // namespace cmdline
