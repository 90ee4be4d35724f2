#include "tests/support/RunProgram.h"

#include "locale/CodePage.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>

namespace testsupport {
namespace {

std::wstring Wide(const std::string& utf8)
{
    const std::u16string text = locale::utf8::Decode(utf8);
    return {text.begin(), text.end()};
}

// One argument as CommandLineToArgvW and the C runtime split it again: in
// double quotes, a quote escaped by a backslash, and backslashes doubled where
// they come before a quote.
std::wstring QuotedArgument(const std::wstring& arg)
{
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

bool SameName(std::wstring_view a, std::wstring_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](wchar_t x, wchar_t y) { return std::towupper(x) == std::towupper(y); });
}

// This process's environment block without the variables named: each entry
// "NAME=value" ends in a zero, the block in a second one.
std::wstring EnvironmentWithout(const std::vector<std::string>& names)
{
    std::wstring block;
    wchar_t* const strings = GetEnvironmentStringsW();
    for (const wchar_t* entry = strings; *entry; entry += std::wcslen(entry) + 1) {
        const std::wstring_view text(entry);
        const std::wstring_view name = text.substr(0, text.find(L'=', 1));
        if (std::none_of(
                names.begin(), names.end(), [&](const std::string& unset) { return SameName(name, Wide(unset)); }))
            block.append(text).push_back(L'\0');
    }
    FreeEnvironmentStringsW(strings);
    block.push_back(L'\0');
    return block;
}

// A file the child writes one of its streams into.
HANDLE InheritableFile(const std::filesystem::path& path)
{
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(
        path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

ProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
    const std::filesystem::path& scratch, const RunSettings& settings)
{
    const std::filesystem::path outPath = scratch / "stdout.txt";
    const std::filesystem::path errPath = scratch / "stderr.txt";
    std::wstring commandLine = QuotedArgument(program.wstring());
    for (const std::string& arg : args) {
        commandLine += L' ';
        commandLine += QuotedArgument(Wide(arg));
    }
    std::wstring environment;
    if (!settings.unsetVariables.empty())
        environment = EnvironmentWithout(settings.unsetVariables);

    ProgramRun run;
    const HANDLE out = InheritableFile(outPath);
    const HANDLE err = InheritableFile(errPath);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = INVALID_HANDLE_VALUE;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    if (out != INVALID_HANDLE_VALUE && err != INVALID_HANDLE_VALUE
        && CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
            environment.empty() ? nullptr : environment.data(),
            settings.workingDirectory.empty() ? nullptr : settings.workingDirectory.c_str(), &startup, &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        if (GetExitCodeProcess(process.hProcess, &code))
            run.status = static_cast<int>(code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    if (out != INVALID_HANDLE_VALUE)
        CloseHandle(out);
    if (err != INVALID_HANDLE_VALUE)
        CloseHandle(err);
    run.out = ReadAll(outPath);
    run.err = ReadAll(errPath);
    return run;
}

} // namespace testsupport
