#include "tests/support/RunProgram.h"

#include <sys/wait.h>

#include <cstdlib>

namespace testsupport {
namespace {

std::string ShellQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

} // namespace

ProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
    const std::filesystem::path& scratch, const RunSettings& settings)
{
    const std::filesystem::path outPath = scratch / "stdout.txt";
    const std::filesystem::path errPath = scratch / "stderr.txt";
    // Appended piece by piece: GCC 12 at -O3 takes " " + ShellQuoted(...) for an
    // overlapping copy and warns falsely (-Wrestrict).
    std::string command;
    if (!settings.workingDirectory.empty()) {
        command += "cd ";
        command += ShellQuoted(settings.workingDirectory.string());
        command += " && ";
    }
    command += "env";
    for (const std::string& name : settings.unsetVariables) {
        command += " -u ";
        command += ShellQuoted(name);
    }
    command += ' ';
    command += ShellQuoted(program.string());
    for (const std::string& arg : args) {
        command += ' ';
        command += ShellQuoted(arg);
    }
    command += " >";
    command += ShellQuoted(outPath.string());
    command += " 2>";
    command += ShellQuoted(errPath.string());
    command += " </dev/null";

    ProgramRun run;
    const int status = std::system(command.c_str());
    run.status = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadAll(outPath);
    run.err = ReadAll(errPath);
    return run;
}

} // namespace testsupport
