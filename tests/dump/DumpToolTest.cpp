// Runs the real marrowick-dump program: its exit status and what it writes to
// each stream are what other programs rely on.

#include "tests/support/RunProgram.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using testsupport::ProgramRun;
using testsupport::ReadAll;
using testsupport::Utf8Path;

class DumpTool : public testsupport::ProgramTest {
protected:
    fs::path WriteFile(const fs::path& name, const std::string& bytes)
    {
        const fs::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    ProgramRun RunDump(const std::vector<std::string>& args) { return runProgram(MARROWICK_DUMP_PROGRAM, args); }
};

TEST_F(DumpTool, PrintsACompleteLoadAndExitsWithZero)
{
    const ProgramRun run = RunDump({MARROWICK_SAMPLES_DIR "/2003-06-week.csv"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    ASSERT_FALSE(run.out.empty());
    EXPECT_EQ(run.out.back(), '\n');
    const json output = json::parse(run.out);
    EXPECT_TRUE(output["error"].is_null());
    EXPECT_EQ(output["summary"]["txtTelNum"], "03-0142-7790");
    EXPECT_EQ(output["TelDetails"].size(), 6u);
    EXPECT_EQ(output["DupDetails"].size(), 2u);
}

TEST_F(DumpTool, OpensAFileByItsRealNameAndPrintsTheSameJsonOnEverySystem)
{
    // Japanese names, and names that code page 932 cannot hold: on Windows
    // these reach the tool only through its UTF-16 command line.
    const std::u8string names[] = {
        u8"明細 2003年6月 (控え).csv",
        u8"Relevé_☎_\U0001F4DE.csv",
    };
    const std::string sample = ReadAll(MARROWICK_SAMPLES_DIR "/2003-06-week.csv");
    const std::string expected = ReadAll(MARROWICK_TEST_DATA_DIR "/dump/2003-06-week.json");
    ASSERT_FALSE(expected.empty());
    for (const std::u8string& name : names) {
        const ProgramRun run = RunDump({Utf8Path(WriteFile(name, sample))});
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, expected);
    }
}

TEST_F(DumpTool, AFailedLoadPrintsWhatWasReadWithTheErrorAndExitsWithOne)
{
    const fs::path path = WriteFile("broken.csv",
        Cp932("01,ご利用明細,03-0142-7788,住宅用,2003/04/01～2003/04/30\r\n"
              "12,03-0142-7788,2003/04/01,09:05:03,03-0263-1150,東京,3:07,10,市内\r\n"
              "12,03-0142-7788,2003/04/02,25:00:00,03-0263-1150,東京,1:00,10,市内\r\n"));
    const ProgramRun run = RunDump({Utf8Path(path)});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");
    const json output = json::parse(run.out);
    EXPECT_EQ(output["summary"]["txtDateEnd"], "2003/04/30");
    EXPECT_EQ(output["TelDetails"].size(), 1u);
    const std::string message = output["error"]["message"].get<std::string>();
    EXPECT_NE(message.find("broken.csv"), std::string::npos) << message;
    EXPECT_NE(message.find("25:00:00"), std::string::npos) << message;
}

TEST_F(DumpTool, AFileThatCannotBeOpenedIsAFailedLoad)
{
    const ProgramRun run = RunDump({Utf8Path(dir_ / "missing.csv")});
    EXPECT_EQ(run.status, 1);
    const json output = json::parse(run.out);
    EXPECT_TRUE(output["TelDetails"].empty());
    EXPECT_TRUE(output["DupDetails"].empty());
    EXPECT_EQ(output["summary"]["txtTelNum"], "");
    const std::string message = output["error"]["message"].get<std::string>();
    EXPECT_NE(message.find("missing.csv"), std::string::npos) << message;
}

TEST_F(DumpTool, WrongArgumentsGiveTheUsageOnStandardErrorAndExitWithTwo)
{
    const std::vector<std::vector<std::string>> cases = {
        {},
        {MARROWICK_SAMPLES_DIR "/2003-04.csv", MARROWICK_SAMPLES_DIR "/2003-05.csv"},
        {"--pretty", MARROWICK_SAMPLES_DIR "/2003-04.csv"},
        {"-x"},
    };
    for (const auto& args : cases) {
        const ProgramRun run = RunDump(args);
        SCOPED_TRACE(testing::PrintToString(args));
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("使い方: marrowick-dump [--] FILE"), std::string::npos) << run.err;
    }
}

TEST_F(DumpTool, AFileWhoseNameStartsWithADashIsReadAfterTheEndOfOptionsOrAsAPath)
{
    const fs::path sample = MARROWICK_SAMPLES_DIR "/2003-06-week.csv";
    fs::copy_file(sample, dir_ / "-week.csv");
    fs::copy_file(sample, dir_ / "--help");
    const std::vector<std::vector<std::string>> cases = {
        {"--", "-week.csv"},
        {"--", "--help"},
        {"./--help"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const ProgramRun run = runProgram(MARROWICK_DUMP_PROGRAM, args, {dir_, {}});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(json::parse(run.out)["summary"]["txtTelNum"], "03-0142-7790");
    }
}

TEST_F(DumpTool, VersionGivesTheVersionOnStandardOutput)
{
    const ProgramRun run = RunDump({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "marrowick-dump 0.01\n");
}

TEST_F(DumpTool, HelpGivesTheUsageOnStandardOutput)
{
    const ProgramRun run = RunDump({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("使い方: marrowick-dump [--] FILE"), std::string::npos) << run.out;
}

} // namespace
