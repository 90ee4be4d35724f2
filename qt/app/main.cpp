#include "cmdline/CommandLine.h"
#include "qt/app/QtOptions.h"
#include "qt/mainwin/MainWindow.h"
#include "qt/resources/Resources.h"
#include "qt/winapi/QtTranslations.h"
#include "qt/winapi/WindowStyle.h"
#include "statement/Model.h"
#include "viewer/Usage.h"

#include <QApplication>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

enum ExitCode { kClosed = 0, kWrongArguments = 2 };

// The exit code of a command line that asks for no window, or nothing.
std::optional<int> AnswerWithoutWindow(const cmdline::CommandLine& line)
{
    const std::string usage = viewer::UsageText(true);
    switch (line.request) {
    case cmdline::Request::Version:
        std::fputs(cmdline::VersionLine("marrowick").c_str(), stdout);
        return kClosed;
    case cmdline::Request::Help:
        std::fputs(usage.c_str(), stdout);
        return kClosed;
    case cmdline::Request::Wrong:
        std::fputs(("marrowick: " + line.fault + "\n").c_str(), stderr);
        std::fputs(usage.c_str(), stderr);
        return kWrongArguments;
    case cmdline::Request::Run:
        break;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[])
{
    constexpr cmdline::FileCount kFiles{0, 1};
    // The version, the usage and wrong arguments are answered before Qt
    // starts, so that they need no display; Qt's own options are Qt's.
    std::vector<char*> own = qt::app::WithoutQtOptions(argc, argv);
    const cmdline::CommandLine early = cmdline::ParseCommandLine(static_cast<int>(own.size()), own.data(), kFiles);
    if (const std::optional<int> exitCode = AnswerWithoutWindow(early))
        return *exitCode;

    QApplication application(argc, argv); // takes Qt's own options out of argv
    const cmdline::CommandLine line = cmdline::ParseCommandLine(argc, argv, kFiles);
    if (const std::optional<int> exitCode = AnswerWithoutWindow(line))
        return *exitCode;

    QApplication::setApplicationName(QStringLiteral("Marrowick"));
    QApplication::setApplicationVersion(QString::fromUtf8(cmdline::Version()));
    QGuiApplication::setDesktopFileName(QStringLiteral(MARROWICK_DESKTOP_ID));
    QApplication::setWindowIcon(qt::resources::programIcon());
    qt::winapi::InstallJapaneseQtTranslations(application);
    qt::winapi::UseWindowLook();

    statement::Statement statement;
    qt::mainwin::MainWindow frmMain(statement);
    frmMain.show();
    if (!line.files.empty())
        frmMain.openStatementLater(line.files.front());
    return application.exec();
}
