#include "statement/RecordMessages.h"

#include "locale/CodePage.h"
#include "statement/Conversions.h"

#include <cerrno>
#include <system_error>

namespace statement {
namespace {

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The first count units of text, or one fewer where the cut would split a
// surrogate pair.
std::u16string_view Head(std::u16string_view text, std::size_t count)
{
    if (count < text.size() && count > 0 && IsLowSurrogate(text[count]))
        --count;
    return text.substr(0, count);
}

// The last count units of text, or one fewer where the cut would split a pair.
std::u16string_view Tail(std::u16string_view text, std::size_t count)
{
    if (count >= text.size())
        return text;
    std::size_t from = text.size() - count;
    if (IsLowSurrogate(text[from]))
        ++from;
    return text.substr(from);
}

// The offending text as the message quotes it: on one line, and cut short
// when it is long. An empty text shows as 「」.
std::u16string Quoted(std::u16string_view text)
{
    constexpr std::size_t kMaxShown = 40;
    std::u16string shown(Head(text, kMaxShown));
    for (char16_t& c : shown) {
        if (c < u' ')
            c = u' ';
    }
    if (shown.size() < text.size())
        shown += u'…';
    return u"「" + shown + u"」";
}

// A text already cut to length, quoted on one line.
std::u16string QuotedWhole(std::u16string text)
{
    for (char16_t& c : text) {
        if (c < u' ')
            c = u' ';
    }
    return u"「" + text + u"」";
}

std::u16string Number(std::int64_t value)
{
    return FormatGrouped(value);
}

struct ErrorText {
    int error;
    const char16_t* text;
};

// The errors a user can meet opening or reading a file, in words. Where two
// names share a number on a system, the first entry is the one that applies.
const ErrorText kErrorTexts[] = {
    {ENOENT, u"ファイルが見つかりません。"},
    {EACCES, u"ファイルを読む権限がありません。"},
    {EPERM, u"ファイルを読む権限がありません。"},
    {EISDIR, u"ファイルではなくフォルダーです。"},
    {ENOTDIR, u"パスの途中にフォルダーではないものがあります。"},
    {ELOOP, u"シンボリックリンクがたどりきれません（循環しているか、つながりが長すぎます）。"},
    {ENAMETOOLONG, u"パスまたはファイル名が長すぎます。"},
    {ENXIO, u"ファイルではなく、開けない装置やソケットです。"},
    {ENODEV, u"ファイルではなく、読めない装置です。"},
    {EIO, u"装置の読み取りエラーが起きました。"},
    {EMFILE, u"開いているファイルが多すぎます。"},
    {ENFILE, u"システム全体で開いているファイルが多すぎます。"},
    {ENOMEM, u"メモリーが足りません。"},
    {EOVERFLOW, u"ファイルが大きすぎます。"},
    {EFBIG, u"ファイルが大きすぎます。"},
    {EBUSY, u"ファイルまたは装置が使用中です。"},
    {EAGAIN, u"ファイルがまだ読める状態ではありません。"},
    {EINTR, u"読み込みが中断されました。"},
    {ETXTBSY, u"ファイルがほかのプログラムに使われています。"},
#ifdef ESTALE
    {ESTALE, u"ネットワーク上のファイルが見つからなくなりました。"},
#endif
    {ETIMEDOUT, u"ネットワーク上のファイルが応答しません。"},
    {EINVAL, u"このファイルは読み込みに使えません。"},
};

// The system's words without the line end and full stop that end them.
std::u16string SystemWords(const std::error_code& error)
{
    std::u16string words = locale::utf8::Decode(error.message());
    while (!words.empty()
        && (words.back() == u'\r' || words.back() == u'\n' || words.back() == u' ' || words.back() == u'.'
            || words.back() == u'。'))
        words.pop_back();
    return words;
}

std::u16string ErrorReason(const std::error_code& error)
{
    if (error.category() == std::generic_category()) {
        for (const ErrorText& known : kErrorTexts) {
            if (known.error == error.value())
                return known.text;
        }
    }
    // The system's own words, which may be English, rather than a bare number.
    return u"システムのエラーです（" + SystemWords(error) + u"、エラー番号 " + Number(error.value()) + u"）。";
}

const char16_t* SpecialFileText(SpecialFile kind)
{
    switch (kind) {
    case SpecialFile::NamedPipe:
        return u"名前付きパイプ（FIFO）";
    case SpecialFile::Socket:
        return u"ソケット";
    case SpecialFile::Device:
        return u"装置（デバイス）";
    case SpecialFile::Other:
        break;
    }
    return u"特殊なファイル";
}

bool IsPathSeparator(char16_t c)
{
    return c == u'/' || c == u'\\';
}

} // namespace

std::u16string ShortenedPath(std::u16string_view path)
{
    constexpr std::size_t kMaxWhole = 100;
    constexpr std::size_t kFolderEnds = 30; // kept at each end of the folders
    if (path.size() <= kMaxWhole)
        return std::u16string(path);
    std::size_t nameStart = path.size();
    while (nameStart > 0 && !IsPathSeparator(path[nameStart - 1]))
        --nameStart;
    const std::u16string_view folders = path.substr(0, nameStart);
    const std::u16string_view name = path.substr(nameStart);
    if (folders.size() <= 2 * kFolderEnds + 1)
        return std::u16string(path);
    return std::u16string(Head(folders, kFolderEnds)) + u"…" + std::u16string(Tail(folders, kFolderEnds))
        + std::u16string(name);
}

RecordMessages::RecordMessages(std::u16string_view fileName)
    : fileName_(ShortenedPath(fileName))
{
}

LoadFailure RecordMessages::InFile(int line, std::u16string_view detail) const
{
    return {u"ファイル「" + fileName_ + u"」の " + Number(line) + u" 行目で読み込みを中止しました。\n"
            + std::u16string(detail) + u"\nそれより前に読み込んだ内容はそのまま表示しています。",
        line};
}

LoadFailure RecordMessages::NotADateTime(
    int line, std::u16string_view what, std::u16string_view date, std::u16string_view time) const
{
    return InFile(line,
        std::u16string(what) + u"には日付と時刻（例: 2003/04/01 9:05:03）が必要ですが、日付は" + Quoted(date)
            + u"、時刻は" + Quoted(time) + u"と書かれています。");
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

LoadFailure RecordMessages::QuoteNeverClosed(int line) const
{
    return InFile(line, u"この行で始まる項目の引用符「\"」が閉じられないまま、ファイルが終わっています。");
}

LoadFailure RecordMessages::TableFull(int line, std::u16string_view service) const
{
    return InFile(line,
        std::u16string(service) + u"の明細は " + Number(TelDetails::kMaxRows)
            + u" 件までしか読み込めませんが、この行はその次の明細です。");
}

LoadFailure RecordMessages::CannotOpen(std::error_code error) const
{
    return {u"ファイル「" + fileName_ + u"」を開けませんでした。\n" + ErrorReason(error), 0};
}

LoadFailure RecordMessages::CannotRead(std::error_code error) const
{
    return {u"ファイル「" + fileName_ + u"」を読み込めませんでした。\n" + ErrorReason(error), 0};
}

LoadFailure RecordMessages::NotARegularFile(SpecialFile kind) const
{
    return {u"ファイル「" + fileName_ + u"」を開けませんでした。\nこれは通常のファイルではなく、"
            + SpecialFileText(kind) + u"です。",
        0};
}

LoadFailure RecordMessages::TooLarge() const
{
    return {u"ファイル「" + fileName_ + u"」は明細書としては大きすぎるため開けません。\n"
            + Number(static_cast<std::int64_t>(kMaxStatementBytes / (1024 * 1024))) + u" MiB（"
            + Number(static_cast<std::int64_t>(kMaxStatementBytes)) + u" バイト）までのファイルを開けます。",
        0};
}

LoadFailure RecordMessages::UnreadableEncoding() const
{
    return {u"ファイル「" + fileName_
            + u"」は読み込めない文字コード（UTF-32、または BOM のない UTF-16）で書かれているため開けません。\n"
              u"Shift_JIS（CP932）、UTF-8、BOM 付きの UTF-16 のファイルを開けます。",
        0};
}

LoadFailure RecordMessages::NotText() const
{
    return {u"ファイル「" + fileName_
            + u"」は明細書のファイルではありません。\n文字のファイルにはない NUL のバイトを含んでいます"
              u"（プログラムや画像など、文字ではないファイルです）。",
        0};
}

std::u16string RecordMessages::ReplacedBytesNotice(const ReplacedBytes& replaced) const
{
    return u"ファイル「" + fileName_ + u"」には文字として読めないバイトが " + Number(replaced.places)
        + u" か所あり、「\uFFFD」に置き換えて読み込みました。\n最初の箇所は " + Number(replaced.firstLine)
        + u" 行目です: " + QuotedWhole(replaced.firstLineText);
}

std::u16string RecordMessages::NoStatementRecords() const
{
    return u"ファイル「" + fileName_ + u"」には明細のレコードが一つもありませんでした。\n"
        + u"利用明細のファイルかどうか確かめてください。";
}

} // namespace statement
