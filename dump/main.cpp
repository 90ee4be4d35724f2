// marrowick-dump [--] FILE: prints a statement file as one JSON object in UTF-8.

#include "analysis/Analysis.h"
#include "cmdline/CommandLine.h"
#include "cmdline/ConsoleText.h"
#include "dump/AnalysisJson.h"
#include "dump/StatementJson.h"
#include "dump/TextOutput.h"
#include "statement/RecordMessages.h"

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

constexpr std::string_view kUsageText
    = "使い方: marrowick-dump [--] FILE\n"
      "        marrowick-dump --analysis [--] FILE\n"
      "利用明細のファイル FILE を読み込み、その内容を一つの JSON オブジェクトとして"
      "標準出力に UTF-8 で書き出します。\n"
      "  --analysis 内容の代わりに、明細書の小計・合計と明細の行との照合、"
      "日別・地域別・区分別・通話先別の集計を書き出します (最初の引数に)\n"
      "  --help     この説明を表示します\n"
      "  --version  バージョンを表示します\n"
      "  --         以後の引数をファイル名として扱います (\"-\" で始まる名前のため)\n"
      "終了コード: 0 読み込み完了、1 読み込みが途中で止まったか、明細のレコードが一つもなかった"
      " (\"error\" に理由)、2 引数の誤り。\n";

enum ExitCode { kLoaded = 0, kLoadFailed = 1, kWrongArguments = 2 };

template <typename Char> constexpr const Char* kAnalysisOption = nullptr;
template <> constexpr const char* kAnalysisOption<char> = "--analysis";
template <> constexpr const wchar_t* kAnalysisOption<wchar_t> = L"--analysis";

// "--analysis" comes first; the arguments after it are read as the plain
// export's are, with it standing where the program's name stands.
template <typename Char> int Run(int argc, Char** argv)
{
    const bool analysisWanted = argc > 1 && std::basic_string_view<Char>(argv[1]) == kAnalysisOption<Char>;
    const int skipped = analysisWanted ? 1 : 0;
    const cmdline::CommandLine line = cmdline::ParseCommandLine(argc - skipped, argv + skipped, {1, 1});
    switch (line.request) {
    case cmdline::Request::Version:
        return cmdline::WriteText(stdout, cmdline::VersionLine("marrowick-dump")) ? kLoaded : kLoadFailed;
    case cmdline::Request::Help:
        return cmdline::WriteText(stdout, kUsageText) ? kLoaded : kLoadFailed;
    case cmdline::Request::Wrong:
        cmdline::WriteText(stderr, "marrowick-dump: " + line.fault + "\n");
        cmdline::WriteText(stderr, kUsageText);
        return kWrongArguments;
    case cmdline::Request::Run:
        break;
    }

    statement::Statement statement;
    statement::LoadResult failure = statement::LoadStatement(line.files.front(), statement);
    // A file without a single statement record is no statement, however empty
    // a month may be: a script is told so as the viewer tells its user.
    if (!failure && statement.recordsFound == 0)
        failure = statement::LoadFailure{
            statement::RecordMessages(statement::PathText(line.files.front())).NoStatementRecords(), 0};
    dump::TextOutputBuffer buffer(stdout);
    std::ostream out(&buffer);
    if (analysisWanted)
        dump::WriteAnalysisJson(out, statement, analysis::AnalyseStatement(statement, failure));
    else
        dump::WriteStatementJson(out, statement, failure);
    out << '\n' << std::flush;
    if (!out) {
        cmdline::WriteText(stderr, "marrowick-dump: 標準出力に書き出せませんでした。\n");
        return kLoadFailed;
    }
    return failure ? kLoadFailed : kLoaded;
}

} // namespace

#ifdef _WIN32
// Windows gives main() its arguments in the ANSI code page, which turns every
// character outside it into '?'; wmain() has them as typed. The output to a
// file or a pipe is UTF-8 bytes, written as they are: in text mode each "\n"
// would become "\r\n".
int wmain(int argc, wchar_t** argv)
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    return Run(argc, argv);
}
#else
int main(int argc, char** argv)
{
    return Run(argc, argv);
}
#endif
