#include "viewer/Usage.h"

#include <string_view>

namespace viewer {

std::string UsageText(bool withQtOptions)
{
    constexpr std::string_view kUsage
        = "使い方: marrowick [--] [FILE]\n"
          "電話の利用明細を表示します。利用明細のファイル FILE を指定すると、"
          "起動してすぐ「開く」と同じように読み込みます。\n"
          "  --help     この説明を表示します\n"
          "  --version  バージョンを表示します\n"
          "  --         以後の引数をファイル名として扱います (\"-\" で始まる名前のため)\n";
    constexpr std::string_view kQtOptions = "Qt のオプション (-platform など) も使えます。\n";
    std::string text(kUsage);
    if (withQtOptions)
        text += kQtOptions;
    return text;
}

} // namespace viewer
