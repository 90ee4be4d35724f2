#include "statement/RecordMessages.h"

#include "statement/Conversions.h"

#include <cerrno>

namespace statement {
namespace {

// The offending text as the message quotes it: on one line, and cut short
// when it is long.
std::u16string Quoted(std::u16string_view text)
{
    constexpr std::size_t kMaxShown = 40;
    std::u16string shown(text.substr(0, kMaxShown));
    for (char16_t& c : shown) {
        if (c < u' ')
            c = u' ';
    }
    if (text.size() > kMaxShown)
        shown += u'…';
    return u"「" + shown + u"」";
}

std::u16string Number(std::int64_t value)
{
    return FormatGrouped(value);
}

std::u16string ErrorReason(int error)
{
    switch (error) {
    case ENOENT:
        return u"ファイルが見つかりません。";
    case EACCES:
    case EPERM:
        return u"ファイルを読む権限がありません。";
    case EISDIR:
        return u"ファイルではなくフォルダーです。";
    case EIO:
        return u"装置の読み取りエラーが起きました。";
    default:
        return u"システムのエラー番号は " + Number(error) + u" です。";
    }
}

} // namespace

LoadFailure RecordMessages::InFile(int line, std::u16string_view detail) const
{
    return {u"ファイル「" + fileName_ + u"」の " + Number(line) + u" 行目で読み込みを中止しました。\n"
            + std::u16string(detail) + u"\nそれより前に読み込んだ内容はそのまま表示しています。",
        line};
}

LoadFailure RecordMessages::NotADateTime(int line, std::u16string_view what, std::u16string_view text) const
{
    return InFile(line,
        std::u16string(what) + u"には日付と時刻（例: 2003/04/01 9:05:03）が必要ですが、" + Quoted(text)
            + u"と書かれています。");
}

LoadFailure RecordMessages::NotADate(int line, std::u16string_view what, std::u16string_view text) const
{
    return InFile(line,
        std::u16string(what) + u"には日付（例: 2003/03/01）が必要ですが、" + Quoted(text) + u"と書かれています。");
}

LoadFailure RecordMessages::NotACharge(int line, std::u16string_view what, std::u16string_view text) const
{
    return InFile(line,
        std::u16string(what) + u"には -32,768 から 32,767 までの金額が必要ですが、" + Quoted(text)
            + u"と書かれています。");
}

LoadFailure RecordMessages::NotAPeriod(int line, std::u16string_view text) const
{
    return InFile(line,
        u"利用期間には開始日と終了日を「～」で区切った値（例: 2003/03/01～2003/03/31）が必要ですが、" + Quoted(text)
            + u"と書かれています。");
}

LoadFailure RecordMessages::EndsInsideRecord(int line, std::u16string_view code, int fieldCount, int fieldsRead) const
{
    return InFile(line,
        u"レコード「" + std::u16string(code) + u"」には項目が " + Number(fieldCount) + u" 個続くはずですが、"
            + Number(fieldsRead) + u" 個でファイルが終わっています。");
}

LoadFailure RecordMessages::TableFull(int line, std::u16string_view service) const
{
    return InFile(line,
        std::u16string(service) + u"の明細は " + Number(TelDetails::kMaxRows)
            + u" 件までしか読み込めませんが、この行はその次の明細です。");
}

LoadFailure RecordMessages::CannotOpen(int error) const
{
    return {u"ファイル「" + fileName_ + u"」を開けませんでした。\n" + ErrorReason(error), 0};
}

LoadFailure RecordMessages::CannotRead(int error) const
{
    return {u"ファイル「" + fileName_ + u"」を読み込めませんでした。\n" + ErrorReason(error), 0};
}

LoadFailure RecordMessages::TooLarge(std::size_t maxBytes) const
{
    return {u"ファイル「" + fileName_ + u"」は明細書としては大きすぎるため開けません。\n"
            + Number(static_cast<std::int64_t>(maxBytes / (1024 * 1024))) + u" MB までのファイルを開けます。",
        0};
}

} // namespace statement
