// marrowick-dump FILE: prints a statement file as one JSON object in UTF-8.

#include "dump/StatementJson.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kUsageText
    = "使い方: marrowick-dump FILE\n"
      "利用明細のファイル FILE を読み込み、その内容を一つの JSON オブジェクトとして"
      "標準出力に UTF-8 で書き出します。\n"
      "終了コード: 0 読み込み完了、1 読み込みが途中で止まった (\"error\" に理由)、2 引数の誤り。\n";

enum ExitCode { kLoaded = 0, kLoadFailed = 1, kWrongArguments = 2 };

bool Write(std::FILE* stream, std::string_view text)
{
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view argument = argc == 2 ? argv[1] : "";
    if (argument == "--help" || argument == "-h")
        return Write(stdout, kUsageText) ? kLoaded : kLoadFailed;
    if (argc != 2 || argument.starts_with('-')) {
        Write(stderr, kUsageText);
        return kWrongArguments;
    }

    statement::Statement statement;
    const statement::LoadResult failure = statement::LoadStatement(std::filesystem::path(argument), statement);
    dump::WriteStatementJson(std::cout, statement, failure);
    std::cout << '\n' << std::flush;
    if (!std::cout) {
        Write(stderr, "marrowick-dump: 標準出力に書き出せませんでした。\n");
        return kLoadFailed;
    }
    return failure ? kLoadFailed : kLoaded;
}
