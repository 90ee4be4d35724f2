#include "cmdline/CommandLine.h"

namespace cmdline {
namespace {

// Options are ASCII, so they compare the same in either character type.
template <typename Char> bool Is(const Char* argument, std::string_view option)
{
    std::size_t i = 0;
    for (; i < option.size(); ++i) {
        if (argument[i] != static_cast<Char>(option[i]))
            return false;
    }
    return argument[i] == Char{};
}

// Narrow arguments are UTF-8, as on Linux: built from plain char, a path on
// Windows would take each byte for a character of its own.
std::filesystem::path PathOf(const char* argument)
{
    return std::u8string_view(reinterpret_cast<const char8_t*>(argument));
}

std::filesystem::path PathOf(const wchar_t* argument)
{
    return argument;
}

std::string Utf8(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

template <typename Char> CommandLine Parse(int argc, const Char* const* argv, FileCount count)
{
    CommandLine line;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const Char* argument = argv[i];
        if (optionsEnded || argument[0] != Char{'-'}) {
            line.files.push_back(PathOf(argument));
        } else if (Is(argument, "--")) {
            optionsEnded = true;
        } else if (Is(argument, "--version")) {
            return {Request::Version, {}, {}};
        } else if (Is(argument, "--help") || Is(argument, "-h")) {
            return {Request::Help, {}, {}};
        } else {
            return {Request::Wrong, {}, "知らないオプションです: " + Utf8(PathOf(argument))};
        }
    }
    if (line.files.size() < count.least)
        return {Request::Wrong, {}, "ファイルの指定がありません。"};
    if (line.files.size() > count.most)
        return {Request::Wrong, {}, "ファイルが多すぎます。"};
    return line;
}

} // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv, FileCount files)
{
    return Parse(argc, argv, files);
}

CommandLine ParseCommandLine(int argc, const wchar_t* const* argv, FileCount files)
{
    return Parse(argc, argv, files);
}

std::string_view Version()
{
    return MARROWICK_VERSION;
}

std::string VersionLine(std::string_view program)
{
    std::string line(program);
    line += ' ';
    line += Version();
    line += '\n';
    return line;
}

} // namespace cmdline
