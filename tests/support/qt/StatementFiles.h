#pragma once

#include "locale/CodePage.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <string>
#include <string_view>

namespace mainwintest {

/// Writes text as a statement file in code page 932 and gives its path.
inline QString WriteStatement(const QString& path, std::u16string_view text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    const std::string bytes = locale::cp932::Encode(text);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
}

/// A statement with calls and connections.
inline constexpr std::u16string_view kFullStatement
    = u"\"種別\",\"項目\",\"内容\",\"備考\",\"期間\"\r\n"
      u"\"01\",\"ご利用明細\",\"03-1111-2222\",\"住宅用\",\"2003/04/01～2003/04/30\"\r\n"
      u"\"02\",\"ご請求金額（税抜）\",\"13040\"\r\n"
      u"\"10\",\"電話サービス\",\"1234\",\"6:09:01\",\"11820\"\r\n"
      u"\"12\",\"03-1111-2222\",\"2003/04/01\",\"08:48:02\",\"042-033-2782\",\"府中\",\"5:58\",\"120\",\"県内\"\r\n"
      u"\"20\",\"ダイヤルアップ接続サービス\",\"2\",\"1:00:00\",\"1220\"\r\n"
      u"\"22\",\"user01\",\"2003/04/03\",\"21:00:00\",\"\",\"\",\"30:00\",\"610\"\r\n";

} // namespace mainwintest
