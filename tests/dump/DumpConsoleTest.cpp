// marrowick-dump writing to a Windows console: the console shows its text as
// characters, whatever the console's code page. To files and pipes it writes
// UTF-8 bytes (DumpToolTest).
#include "tests/support/RunProgram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DumpConsole : public testsupport::ProgramTest { };

TEST_F(DumpConsole, ShowsJapaneseTextAsCharactersOnBothStreams)
{
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        const char* firstRow;
    };
    const Case cases[] = {
        {{"--help"}, 0, "使い方: marrowick-dump [--] FILE\n"}, // standard output
        {{}, 2, "marrowick-dump: ファイルの指定がありません。\n"}, // standard error
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {MARROWICK_DUMP_PROGRAM};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const testsupport::ProgramRun run = runProgram(MARROWICK_CONSOLE_RUN_PROGRAM, arguments);
        EXPECT_EQ(run.status, c.exitCode) << c.firstRow;
        EXPECT_EQ(run.out, c.firstRow);
    }
}

} // namespace
