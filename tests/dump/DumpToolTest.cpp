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

// A script cannot take a file that is no statement for a month without calls:
// the export and the analysis both say so, and the status is 1.
TEST_F(DumpTool, AFileWithoutAStatementRecordIsNoStatementAndExitsWithOne)
{
    struct Case {
        const char* file;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty.csv", ""},
        {"line-ends.csv", "\r\n\r\n\n"},
        {"unknown-codes.csv", "99,a,b\r\nAB,c\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path path = WriteFile(c.file, c.bytes);
        for (const bool analysis : {false, true}) {
            const ProgramRun run = analysis ? RunDump({"--analysis", Utf8Path(path)}) : RunDump({Utf8Path(path)});
            EXPECT_EQ(run.status, 1);
            const json output = json::parse(run.out);
            EXPECT_EQ(output["statementRecords"], 0);
            const std::string message = output["error"]["message"].get<std::string>();
            EXPECT_NE(message.find("明細のレコードが一つもありませんでした"), std::string::npos) << message;
        }
    }
    // A month without calls still has its summary records.
    const ProgramRun run = RunDump({Utf8Path(WriteFile("no-calls.csv", "02,x,0\r\n"))});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(json::parse(run.out)["statementRecords"], 1);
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
        {"--analysis"},
        {"--analysis", MARROWICK_SAMPLES_DIR "/2003-04.csv", MARROWICK_SAMPLES_DIR "/2003-05.csv"},
        {MARROWICK_SAMPLES_DIR "/2003-04.csv", "--analysis"},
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

TEST_F(DumpTool, AnalysisPrintsTheCheckAndTheBreakdowns)
{
    const ProgramRun run = RunDump({"--analysis", MARROWICK_SAMPLES_DIR "/2003-06-week.csv"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const json output = json::parse(run.out);
    EXPECT_EQ(output["complete"], true);
    EXPECT_TRUE(output["error"].is_null());

    const json expectedChecks = json::parse(R"([
        {"name": "TelCount", "statement": 6, "details": 6, "matches": true, "reason": null},
        {"name": "TelTime", "statement": 1500, "details": 1500, "matches": true, "reason": null},
        {"name": "TelCharge", "statement": 1070, "details": 1070, "matches": true, "reason": null},
        {"name": "DupCount", "statement": 2, "details": 2, "matches": true, "reason": null},
        {"name": "DupTime", "statement": 4011, "details": 4011, "matches": true, "reason": null},
        {"name": "DupCharge", "statement": 230, "details": 230, "matches": true, "reason": null},
        {"name": "Total", "statement": 1300, "details": 1300, "matches": true, "reason": null}])");
    EXPECT_EQ(output["checks"], expectedChecks);

    EXPECT_EQ(output["calls"]["byDay"], json::parse(R"([
        {"key": "2003/06/01", "count": 2, "seconds": 291, "charge": 250},
        {"key": "2003/06/02", "count": 1, "seconds": 189, "charge": 200},
        {"key": "2003/06/04", "count": 1, "seconds": 757, "charge": 520},
        {"key": "2003/06/06", "count": 1, "seconds": 197, "charge": 20},
        {"key": "2003/06/07", "count": 1, "seconds": 66, "charge": 80}])"));
    EXPECT_EQ(output["calls"]["byArea"], json::parse(R"([
        {"key": "携帯電話", "count": 1, "seconds": 757, "charge": 520},
        {"key": "大阪", "count": 2, "seconds": 432, "charge": 440},
        {"key": "札幌", "count": 1, "seconds": 66, "charge": 80},
        {"key": "東京", "count": 2, "seconds": 245, "charge": 30}])"));
    // Equal charges: 携 U+643A orders before 県 U+770C.
    EXPECT_EQ(output["calls"]["byKind"], json::parse(R"([
        {"key": "携帯", "count": 1, "seconds": 757, "charge": 520},
        {"key": "県外", "count": 3, "seconds": 498, "charge": 520},
        {"key": "市内", "count": 2, "seconds": 245, "charge": 30}])"));
    EXPECT_EQ(output["calls"]["byNumber"].size(), 6u);
    EXPECT_EQ(output["calls"]["byNumber"][0],
        json::parse(R"({"key": "090-0861-1674", "count": 1, "seconds": 757, "charge": 520})"));
    EXPECT_EQ(output["connections"]["byDay"], json::parse(R"([
        {"key": "2003/06/01", "count": 1, "seconds": 2461, "charge": 140},
        {"key": "2003/06/06", "count": 1, "seconds": 1550, "charge": 90}])"));
}

TEST_F(DumpTool, AnalysisOfAFailedLoadIsIncompleteChecksNothingAndExitsWithOne)
{
    const fs::path path = WriteFile("broken.csv",
        Cp932("10,電話サービス,2,0:04:07,五十\r\n"
              "12,03-0142-7788,2003/04/01,09:05:03,03-0263-1150,東京,3:07,10,市内\r\n"
              "12,03-0142-7788,2003/04/02,25:00:00,03-0263-1150,東京,1:00,40,市内\r\n"));
    const ProgramRun run = RunDump({"--analysis", Utf8Path(path)});
    EXPECT_EQ(run.status, 1);
    const json output = json::parse(run.out);
    EXPECT_EQ(output["complete"], false);
    EXPECT_NE(output["error"]["message"].get<std::string>().find("25:00:00"), std::string::npos);
    // The rows are not all there, so no check is made.
    EXPECT_EQ(output["checks"][0], json::parse(R"({"name": "TelCount", "statement": 2, "details": 1,
        "matches": null, "reason": "incompleteLoad"})"));
    EXPECT_EQ(output["checks"][2], json::parse(R"({"name": "TelCharge", "statement": null, "details": 10,
        "matches": null, "reason": "incompleteLoad"})"));
    EXPECT_EQ(output["checks"][3], json::parse(R"({"name": "DupCount", "statement": null, "details": 0,
        "matches": null, "reason": "incompleteLoad"})"));
    EXPECT_TRUE(output["connections"]["byDay"].empty());
}

TEST_F(DumpTool, HelpGivesTheUsageOnStandardOutput)
{
    const ProgramRun run = RunDump({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("使い方: marrowick-dump [--] FILE"), std::string::npos) << run.out;
}

} // namespace
