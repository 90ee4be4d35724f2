#include "cmdline/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cmdline::FileCount;
using cmdline::Request;

struct Case {
    const char* what;
    std::vector<const char*> arguments; // after the program's name
    FileCount count;
    Request request;
    std::vector<std::string> files;
    std::string fault;
};

cmdline::CommandLine Parse(std::vector<const char*> arguments, FileCount count)
{
    arguments.insert(arguments.begin(), "program");
    return cmdline::ParseCommandLine(static_cast<int>(arguments.size()), arguments.data(), count);
}

std::vector<std::string> Names(const std::vector<std::filesystem::path>& files)
{
    std::vector<std::string> names;
    for (const auto& file : files) {
        const std::u8string name = file.u8string();
        names.emplace_back(name.begin(), name.end());
    }
    return names;
}

TEST(CommandLineTest, ReadsOptionsAndFilesInOrder)
{
    const std::vector<Case> cases{
        {"nothing, for the viewer", {}, {0, 1}, Request::Run, {}, ""},
        {"one file", {"april.csv"}, {0, 1}, Request::Run, {"april.csv"}, ""},
        {"a file with spaces and Japanese", {"明細 4月.csv"}, {1, 1}, Request::Run, {"明細 4月.csv"}, ""},
        {"the version", {"--version"}, {1, 1}, Request::Version, {}, ""},
        {"the usage", {"--help"}, {1, 1}, Request::Help, {}, ""},
        {"the usage, short", {"-h"}, {1, 1}, Request::Help, {}, ""},
        {"the version before a file", {"--version", "april.csv"}, {1, 1}, Request::Version, {}, ""},
        {"the version after a file", {"april.csv", "--version"}, {1, 1}, Request::Version, {}, ""},
        {"a file after the end of options", {"--", "-april.csv"}, {1, 1}, Request::Run, {"-april.csv"}, ""},
        {"options after the end of options are files", {"--", "--version"}, {1, 1}, Request::Run, {"--version"}, ""},
        {"a second end of options is a file", {"--", "--"}, {1, 1}, Request::Run, {"--"}, ""},
        {"an unknown option", {"--pretty", "april.csv"}, {1, 1}, Request::Wrong, {},
            "知らないオプションです: --pretty"},
        {"an unknown short option", {"-x"}, {0, 1}, Request::Wrong, {}, "知らないオプションです: -x"},
        {"a lone dash", {"-"}, {0, 1}, Request::Wrong, {}, "知らないオプションです: -"},
        {"a version that is not the option", {"--versions"}, {0, 1}, Request::Wrong, {},
            "知らないオプションです: --versions"},
        {"an unknown option before the version", {"-x", "--version"}, {0, 1}, Request::Wrong, {},
            "知らないオプションです: -x"},
        {"no file where one is needed", {}, {1, 1}, Request::Wrong, {}, "ファイルの指定がありません。"},
        {"only the end of options", {"--"}, {1, 1}, Request::Wrong, {}, "ファイルの指定がありません。"},
        {"two files where one is taken", {"april.csv", "may.csv"}, {0, 1}, Request::Wrong, {},
            "ファイルが多すぎます。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const cmdline::CommandLine line = Parse(c.arguments, c.count);
        EXPECT_EQ(line.request, c.request);
        EXPECT_EQ(Names(line.files), c.files);
        EXPECT_EQ(line.fault, c.fault);
    }
}

TEST(CommandLineTest, ReadsUtf16ArgumentsAsNarrowOnes)
{
    std::vector<const wchar_t*> arguments{L"program", L"--", L"-april.csv"};
    cmdline::CommandLine line = cmdline::ParseCommandLine(3, arguments.data(), {1, 1});
    EXPECT_EQ(line.request, Request::Run);
    EXPECT_EQ(Names(line.files), std::vector<std::string>{"-april.csv"});

    arguments = {L"program", L"--version"};
    EXPECT_EQ(cmdline::ParseCommandLine(2, arguments.data(), {1, 1}).request, Request::Version);
    arguments = {L"program", L"--pretty"};
    line = cmdline::ParseCommandLine(2, arguments.data(), {1, 1});
    EXPECT_EQ(line.request, Request::Wrong);
    EXPECT_EQ(line.fault, "知らないオプションです: --pretty");
}

TEST(CommandLineTest, TheVersionLineNamesTheProgramAndTheVersionTheAboutBoxShows)
{
    EXPECT_EQ(cmdline::Version(), "0.01");
    EXPECT_EQ(cmdline::VersionLine("marrowick-dump"), "marrowick-dump 0.01\n");
}

} // namespace
