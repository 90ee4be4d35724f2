// marrowick-dump [--] FILE: prints a statement file as one JSON object in UTF-8.

#include "cmdline/CommandLine.h"
#include "dump/StatementJson.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

constexpr std::string_view kUsageText
    = "使い方: marrowick-dump [--] FILE\n"
      "利用明細のファイル FILE を読み込み、その内容を一つの JSON オブジェクトとして"
      "標準出力に UTF-8 で書き出します。\n"
      "  --help     この説明を表示します\n"
      "  --version  バージョンを表示します\n"
      "  --         以後の引数をファイル名として扱います (\"-\" で始まる名前のため)\n"
      "終了コード: 0 読み込み完了、1 読み込みが途中で止まった (\"error\" に理由)、2 引数の誤り。\n";

enum ExitCode { kLoaded = 0, kLoadFailed = 1, kWrongArguments = 2 };

bool Write(std::FILE* stream, std::string_view text)
{
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

int Run(const cmdline::CommandLine& line)
{
    switch (line.request) {
    case cmdline::Request::Version:
        return Write(stdout, cmdline::VersionLine("marrowick-dump")) ? kLoaded : kLoadFailed;
    case cmdline::Request::Help:
        return Write(stdout, kUsageText) ? kLoaded : kLoadFailed;
    case cmdline::Request::Wrong:
        Write(stderr, "marrowick-dump: " + line.fault + "\n");
        Write(stderr, kUsageText);
        return kWrongArguments;
    case cmdline::Request::Run:
        break;
    }

    statement::Statement statement;
    const statement::LoadResult failure = statement::LoadStatement(line.files.front(), statement);
    dump::WriteStatementJson(std::cout, statement, failure);
    std::cout << '\n' << std::flush;
    if (!std::cout) {
        Write(stderr, "marrowick-dump: 標準出力に書き出せませんでした。\n");
        return kLoadFailed;
    }
    return failure ? kLoadFailed : kLoaded;
}

} // namespace

#ifdef _WIN32
// Windows gives main() its arguments in the ANSI code page, which turns every
// character outside it into '?'; wmain() has them as typed. The output is UTF-8
// bytes, written as they are: in text mode each "\n" would become "\r\n".
int wmain(int argc, wchar_t** argv)
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    return Run(cmdline::ParseCommandLine(argc, argv, {1, 1}));
}
#else
int main(int argc, char** argv)
{
    return Run(cmdline::ParseCommandLine(argc, argv, {1, 1}));
}
#endif
