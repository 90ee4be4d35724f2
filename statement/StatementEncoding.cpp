#include "statement/StatementEncoding.h"

#include "locale/CodePage.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace statement {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianBom = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianBom = "\xFE\xFF";
constexpr std::string_view kUtf32LittleEndianBom = std::string_view("\xFF\xFE\0\0", 4);
constexpr std::string_view kUtf32BigEndianBom = std::string_view("\0\0\xFE\xFF", 4);

// UTF-16 and UTF-32 write the ASCII of a statement (digits, commas, line ends)
// with 0x00 bytes beside each character: UTF-32 with two in every group of
// four at the same places, UTF-16 with one at every other byte and hardly any
// between them. Other binary data (an executable, a picture) holds 0x00 too,
// but scattered over every place alike.
bool LooksLikeWideText(std::string_view bytes)
{
    // The start of the file shows it; a wide text is wide throughout.
    bytes = bytes.substr(0, 64 * 1024);
    std::size_t nulsAt[4] = {};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\0')
            ++nulsAt[i % 4];
    }
    const std::size_t groups = bytes.size() / 4;
    const auto mostly = [](std::size_t count, std::size_t of) { return of > 0 && count * 10 >= of * 9; };
    const bool utf32 = (mostly(nulsAt[2], groups) && mostly(nulsAt[3], groups))
        || (mostly(nulsAt[0], groups) && mostly(nulsAt[1], groups));
    if (utf32)
        return true;
    const std::size_t pairs = bytes.size() / 2;
    const std::size_t nulsAtEven = nulsAt[0] + nulsAt[2];
    const std::size_t nulsAtOdd = nulsAt[1] + nulsAt[3];
    const std::size_t more = std::max(nulsAtEven, nulsAtOdd);
    const std::size_t fewer = std::min(nulsAtEven, nulsAtOdd);
    return pairs > 0 && more * 2 >= pairs && fewer * 8 <= more;
}

bool IsPrivateUse(char16_t unit)
{
    return unit >= 0xE000 && unit <= 0xF8FF;
}

// Read as UTF-8, the bytes give only characters that a statement saved from
// code page 932 can hold, at least one of them from a sequence of three bytes
// (kanji, kana, full-width forms) and none from a sequence of two. Code page
// 932 text is valid UTF-8 only by accident: half-width katakana pair up as
// two-byte sequences (U+0080..U+07FF), and a kanji followed by a kana or an
// ASCII trail byte as a three-byte one that rarely lands on a character the
// code page has.
bool ReadsAsUtf8OfAStatement(std::u16string_view text)
{
    bool longSequence = false;
    for (const char16_t unit : text) {
        if (unit < 0x80)
            continue;
        if (unit < 0x800 || IsPrivateUse(unit) || !locale::cp932::CanEncode(unit))
            return false;
        longSequence = true;
    }
    return longSequence;
}

bool HasNonAscii(std::string_view bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The choice between code page 932 and UTF-8 for bytes without a byte-order
// mark, with the UTF-8 text when that is the choice.
std::optional<std::u16string> Utf8TextIfNotCp932(std::string_view bytes)
{
    if (!HasNonAscii(bytes) || !locale::utf8::IsValid(bytes))
        return std::nullopt;
    std::u16string text = locale::utf8::Decode(bytes);
    // Bytes that are no code page 932 text cannot come from the carrier as
    // they are; valid UTF-8, they are UTF-8.
    if (!locale::cp932::IsValid(bytes) || ReadsAsUtf8OfAStatement(text))
        return text;
    return std::nullopt;
}

struct Detected {
    StatementEncoding encoding;
    std::optional<std::u16string> utf8Text; // decoded already while deciding
};

// True when UTF-16 bytes hold the character U+0000.
bool HasNulUnit(std::string_view bytes)
{
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        if (bytes[i] == '\0' && bytes[i + 1] == '\0')
            return true;
    }
    return false;
}

// No text holds the character U+0000, in whatever encoding.
Detected Detect(std::string_view bytes)
{
    if (bytes.starts_with(kUtf32LittleEndianBom) || bytes.starts_with(kUtf32BigEndianBom))
        return {StatementEncoding::Unreadable, {}};
    for (const auto& [mark, encoding] : {std::pair{kUtf16LittleEndianBom, StatementEncoding::Utf16LittleEndian},
             std::pair{kUtf16BigEndianBom, StatementEncoding::Utf16BigEndian}}) {
        if (bytes.starts_with(mark))
            return {HasNulUnit(bytes.substr(mark.size())) ? StatementEncoding::NotText : encoding, {}};
    }
    if (!bytes.starts_with(kUtf8Bom) && LooksLikeWideText(bytes))
        return {StatementEncoding::Unreadable, {}};
    if (bytes.find('\0') != std::string_view::npos)
        return {StatementEncoding::NotText, {}};
    if (bytes.starts_with(kUtf8Bom))
        return {StatementEncoding::Utf8, {}};
    std::optional<std::u16string> text = Utf8TextIfNotCp932(bytes);
    const StatementEncoding encoding = text ? StatementEncoding::Utf8 : StatementEncoding::Cp932;
    return {encoding, std::move(text)};
}

std::string_view MarkOf(StatementEncoding encoding)
{
    switch (encoding) {
    case StatementEncoding::Utf8:
        return kUtf8Bom;
    case StatementEncoding::Utf16LittleEndian:
        return kUtf16LittleEndianBom;
    case StatementEncoding::Utf16BigEndian:
        return kUtf16BigEndianBom;
    case StatementEncoding::Cp932:
    case StatementEncoding::Unreadable:
    case StatementEncoding::NotText:
        break;
    }
    return {};
}

} // namespace

std::size_t TextStart(std::string_view bytes, StatementEncoding encoding)
{
    const std::string_view mark = MarkOf(encoding);
    std::size_t start = 0;
    while (!mark.empty() && bytes.substr(start).starts_with(mark))
        start += mark.size();
    return start;
}

StatementEncoding DetectStatementEncoding(std::string_view bytes)
{
    return Detect(bytes).encoding;
}

std::optional<std::u16string> DecodeStatementText(std::string_view bytes)
{
    using locale::utf16::ByteOrder;
    Detected detected = Detect(bytes);
    const std::string_view text = bytes.substr(TextStart(bytes, detected.encoding));
    switch (detected.encoding) {
    case StatementEncoding::Unreadable:
    case StatementEncoding::NotText:
        return std::nullopt;
    case StatementEncoding::Utf16LittleEndian:
        return locale::utf16::Decode(text, ByteOrder::LittleEndian);
    case StatementEncoding::Utf16BigEndian:
        return locale::utf16::Decode(text, ByteOrder::BigEndian);
    case StatementEncoding::Utf8:
        if (detected.utf8Text)
            return std::move(detected.utf8Text);
        return locale::utf8::Decode(text);
    case StatementEncoding::Cp932:
        break;
    }
    return locale::cp932::Decode(bytes);
}

} // namespace statement
