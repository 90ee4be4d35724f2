#include "cmdline/CommandLine.h"
#include "qt/mainwin/MainWindow.h"
#include "qt/resources/Resources.h"
#include "qt/winapi/QtTranslations.h"
#include "qt/winapi/WindowStyle.h"
#include "statement/Model.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view kUsageText = "使い方: marrowick [--] [FILE]\n"
                                        "電話の利用明細を表示します。利用明細のファイル FILE を指定すると、"
                                        "起動してすぐ「開く」と同じように読み込みます。\n"
                                        "  --help     この説明を表示します\n"
                                        "  --version  バージョンを表示します\n"
                                        "  --         以後の引数をファイル名として扱います (\"-\" で始まる名前のため)\n"
                                        "Qt のオプション (-platform など) も使えます。\n";

enum ExitCode { kClosed = 0, kWrongArguments = 2 };

// The exit code of a command line that asks for no window, or nothing.
std::optional<int> AnswerWithoutWindow(const cmdline::CommandLine& line)
{
    switch (line.request) {
    case cmdline::Request::Version:
        std::fputs(cmdline::VersionLine("marrowick").c_str(), stdout);
        return kClosed;
    case cmdline::Request::Help:
        std::fwrite(kUsageText.data(), 1, kUsageText.size(), stdout);
        return kClosed;
    case cmdline::Request::Wrong:
        std::fputs(("marrowick: " + line.fault + "\n").c_str(), stderr);
        std::fwrite(kUsageText.data(), 1, kUsageText.size(), stderr);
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
    // The version and the usage are answered before Qt starts, so that they
    // need no display. What does not read yet may be Qt's own options.
    const cmdline::CommandLine early = cmdline::ParseCommandLine(argc, argv, kFiles);
    if (early.request != cmdline::Request::Wrong) {
        if (const std::optional<int> exitCode = AnswerWithoutWindow(early))
            return *exitCode;
    }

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
        frmMain.openStatementLater(QFile::decodeName(line.files.front().c_str()));
    return application.exec();
}
