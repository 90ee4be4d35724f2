#include "cmdline/CommandLine.h"
#include "cmdline/ConsoleText.h"
#include "statement/Model.h"
#include "viewer/Usage.h"
#include "win32/find/FindDialog.h"
#include "win32/mainwin/MainWindow.h"

#include <windows.h>

#include <commctrl.h>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <string_view>

namespace {

enum ExitCode { kClosed = 0, kNoWindow = 1, kWrongArguments = 2 };

// A window program has no console of its own: the version and the usage go
// where the program that started it sent its output (a file, a pipe or a
// console) and, when it gave none, to that program's console, if it has one.
// They are written as the export tool writes them: characters to a console,
// UTF-8 bytes with bare line feeds to a file or a pipe.
void Print(FILE* stream, std::string_view text)
{
    const HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (handle && handle != INVALID_HANDLE_VALUE) {
        _setmode(_fileno(stream), _O_BINARY);
        cmdline::WriteText(stream, text);
        return;
    }
    // ERROR_ACCESS_DENIED: attached already, for the other stream.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
        return;
    // Read access too, or the handle would not tell that it is a console.
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
        nullptr, OPEN_EXISTING, 0, nullptr);
    const int descriptor = console == INVALID_HANDLE_VALUE
        ? -1
        : _open_osfhandle(reinterpret_cast<intptr_t>(console), _O_BINARY | _O_WRONLY);
    if (FILE* screen = descriptor < 0 ? nullptr : _fdopen(descriptor, "wb")) {
        cmdline::WriteText(screen, text);
        std::fclose(screen);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand)
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    const cmdline::CommandLine line = cmdline::ParseCommandLine(argc, argv, cmdline::FileCount{0, 1});
    LocalFree(argv);
    switch (line.request) {
    case cmdline::Request::Version:
        Print(stdout, cmdline::VersionLine("marrowick"));
        return kClosed;
    case cmdline::Request::Help:
        Print(stdout, viewer::UsageText(false));
        return kClosed;
    case cmdline::Request::Wrong:
        Print(stderr, "marrowick: " + line.fault + "\n" + viewer::UsageText(false));
        return kWrongArguments;
    case cmdline::Request::Run:
        break;
    }

    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    statement::Statement statement;
    win32::mainwin::MainWindow frmMain(statement, [] { PostQuitMessage(kClosed); });
    if (!frmMain.Create(showCommand))
        return kNoWindow;
    if (!line.files.empty())
        frmMain.openStatementLater(line.files.front().wstring());
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (win32::find::FindDialog::PreTranslateMessage(message) || frmMain.PreTranslateMessage(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
