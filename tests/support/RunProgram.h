#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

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

/// Where and with what a program runs.
struct RunSettings {
    std::filesystem::path workingDirectory; ///< empty: the test's own
    std::vector<std::string> unsetVariables; ///< environment variables the program does not get
};

/// Runs program with args (UTF-8 text) as its command line and waits for it
/// to end. Its output and error streams go through files in scratch.
ProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
    const std::filesystem::path& scratch, const RunSettings& settings = {});

inline std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// UTF-8 text of a path, for an argument.
inline std::string Utf8Path(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

/// A fixture with a folder of its own for each test, named after the test.
class ProgramTest : public testing::Test {
protected:
    void SetUp() override
    {
        dir_ = std::filesystem::temp_directory_path()
            / ("marrowick-" + std::to_string(getpid()) + "-"
                + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_ / "streams");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    ProgramRun runProgram(
        const std::filesystem::path& program, const std::vector<std::string>& args, const RunSettings& settings = {})
    {
        return RunProgram(program, args, dir_ / "streams", settings);
    }

    std::filesystem::path dir_;
};

} // namespace testsupport
