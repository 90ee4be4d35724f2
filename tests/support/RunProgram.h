#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testsupport {

/// What a program that ran wrote to each stream, and its exit status.
struct ProgramRun {
    int status = -1; ///< -1 when it did not end by exiting
    std::string out;
    std::string err;
};

inline std::string ShellQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

inline std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// Runs program with args through the shell, after the shell words in
/// prefix (such as "env -u DISPLAY"); its error stream goes through errPath.
inline ProgramRun RunProgram(const std::string& prefix, const std::string& program,
    const std::vector<std::string>& args, const std::filesystem::path& errPath)
{
    // Appended piece by piece: GCC 12 at -O3 takes " " + ShellQuoted(...) for an
    // overlapping copy and warns falsely (-Wrestrict).
    std::string command = prefix;
    command += ' ';
    command += ShellQuoted(program);
    for (const std::string& arg : args) {
        command += ' ';
        command += ShellQuoted(arg);
    }
    command += " 2>";
    command += ShellQuoted(errPath.string());

    ProgramRun run;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadAll(errPath);
    return run;
}

/// A fixture with a folder of its own for each test, named after the test.
class ProgramTest : public testing::Test {
protected:
    void SetUp() override
    {
        dir_ = std::filesystem::temp_directory_path()
            / ("marrowick-" + std::to_string(getpid()) + "-"
                + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    ProgramRun runProgram(const std::string& prefix, const std::string& program, const std::vector<std::string>& args)
    {
        return RunProgram(prefix, program, args, dir_ / "stderr.txt");
    }

    std::filesystem::path dir_;
};

} // namespace testsupport
