#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace cmdline {

enum class Request {
    Run, ///< do the program's work on the files given (none, for the viewer)
    Version, ///< print the version and end
    Help, ///< print the usage and end
    Wrong, ///< print what is wrong and the usage on the error stream and end
};

struct CommandLine {
    Request request = Request::Run;
    std::vector<std::filesystem::path> files; ///< the arguments that are no options, in order
    std::string fault; ///< for Wrong: what is wrong, in Japanese (UTF-8)
};

/// How many files a program takes.
struct FileCount {
    std::size_t least;
    std::size_t most;
};

/// Reads the arguments that follow the program's name. "--version" and
/// "--help" (or "-h") answer at once; "--" makes every later argument a file,
/// so that a file whose name starts with "-" can be named. Any other argument
/// that starts with "-" is an unknown option.
CommandLine ParseCommandLine(int argc, const char* const* argv, FileCount files);
/// The same for a program whose arguments come as UTF-16 (wmain on Windows).
CommandLine ParseCommandLine(int argc, const wchar_t* const* argv, FileCount files);

/// The program's version, as the About box shows it ("0.01").
std::string_view Version();

/// The line that "--version" prints: the program's name and its version.
std::string VersionLine(std::string_view program);

} // namespace cmdline
