// Runs the real marrowick program for what it answers without a window.

#include "tests/support/RunProgram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ViewerProgram : public testsupport::ProgramTest {
protected:
    // Runs the viewer as from a console without any display.
    testsupport::ProgramRun RunWithoutDisplay(const std::vector<std::string>& args)
    {
        return runProgram(MARROWICK_PROGRAM, args, {{}, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}});
    }
};

TEST_F(ViewerProgram, AnswersTheVersionAndTheUsageWithoutADisplay)
{
    testsupport::ProgramRun run = RunWithoutDisplay({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "marrowick 0.01\n");

    run = RunWithoutDisplay({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("使い方: marrowick [--] [FILE]"), std::string::npos) << run.out;
}

TEST_F(ViewerProgram, TakesQtsOwnOptionsBeforeItsOwn)
{
    const std::vector<std::vector<std::string>> cases{
        {"-platform", "offscreen", "--version"},
        {"-style=fusion", "--reverse", "--version"},
        {"--platform", "xcb", "-qwindowtitle", "x", "--version"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const testsupport::ProgramRun run = RunWithoutDisplay(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "marrowick 0.01\n");
    }
}

TEST_F(ViewerProgram, WrongArgumentsGiveTheUsageOnStandardErrorAndExitWithTwo)
{
    const std::vector<std::vector<std::string>> cases{
        {"-platform", "offscreen", "--pretty"},
        {"-platform", "offscreen", "april.csv", "may.csv"},
        // Told before Qt starts, which without a display it could not.
        {"--bogus"},
        {"april.csv", "may.csv"},
        {"-style", "fusion", "--", "-platform", "x.csv"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const testsupport::ProgramRun run = RunWithoutDisplay(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("使い方: marrowick [--] [FILE]"), std::string::npos) << run.err;
    }
}

} // namespace
