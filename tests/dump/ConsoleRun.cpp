// console_run [--no-handles] PROGRAM [ARG...]: runs PROGRAM on a new console of
// its own, the console its streams (with --no-handles, no streams: a window
// program started from a console has none and attaches to the console
// itself), and then writes the characters of the console's first
// row to standard output in UTF-8 and exits with PROGRAM's exit code.
#include "locale/CodePage.h"

#include <windows.h>

#include <string>
#include <string_view>

namespace {

HANDLE OpenConsole(const wchar_t* name)
{
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    return CreateFileW(
        name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited, OPEN_EXISTING, 0, nullptr);
}

// The characters of the console's first row, without the blanks after them.
std::u16string FirstRow(HANDLE screen)
{
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(screen, &info);
    std::u16string row(static_cast<std::size_t>(info.dwSize.X), u' ');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(
        screen, reinterpret_cast<wchar_t*>(row.data()), static_cast<DWORD>(row.size()), COORD{0, 0}, &read);
    row.resize(read);
    row.erase(row.find_last_not_of(u' ') + 1);
    return row;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const bool noHandles = argc > 1 && std::wstring_view(argv[1]) == L"--no-handles";
    if (noHandles) {
        --argc;
        ++argv;
    }
    if (argc < 2)
        return 125;
    // Wine's C runtime writes nothing more once the process has a console, so
    // the row goes straight to the handle the output had before. The console's
    // own process, which may outlast this one, must not hold the caller's files.
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    for (const DWORD stream : {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE})
        SetHandleInformation(GetStdHandle(stream), HANDLE_FLAG_INHERIT, 0);
    FreeConsole();
    if (!AllocConsole())
        return 126;
    std::wstring commandLine;
    for (int i = 1; i < argc; ++i)
        commandLine += (i > 1 ? L" \"" : L"\"") + std::wstring(argv[i]) + L"\"";
    const HANDLE input = OpenConsole(L"CONIN$");
    const HANDLE screen = OpenConsole(L"CONOUT$");
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (noHandles) {
        // A child gets this process's streams when it is given none.
        for (const DWORD stream : {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE})
            SetStdHandle(stream, nullptr);
    } else {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = input;
        startup.hStdOutput = screen;
        startup.hStdError = screen;
    }
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(
            argv[1], commandLine.data(), nullptr, nullptr, !noHandles, 0, nullptr, nullptr, &startup, &process))
        return 127;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    const std::string row = locale::utf8::Encode(FirstRow(screen)) + "\n";
    DWORD written = 0;
    WriteFile(output, row.data(), static_cast<DWORD>(row.size()), &written, nullptr);
    return static_cast<int>(code);
}
