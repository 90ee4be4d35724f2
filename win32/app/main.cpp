#include "cmdline/CommandLine.h"
#include "statement/Model.h"
#include "viewer/Usage.h"
#include "win32/find/FindDialog.h"
#include "win32/mainwin/MainWindow.h"

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <cstdio>
#include <string_view>

namespace {

enum ExitCode { kClosed = 0, kNoWindow = 1, kWrongArguments = 2 };

// A window program has no console of its own: the version and the usage go to
// the console of the program that started it, when there is one.
void Print(FILE* stream, std::string_view text)
{
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        DWORD written = 0;
        const HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
        const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
        std::wstring utf16(static_cast<std::size_t>(length), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf16.data(), length);
        if (WriteConsoleW(handle, utf16.data(), static_cast<DWORD>(utf16.size()), &written, nullptr))
            return;
    }
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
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
