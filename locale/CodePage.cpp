#include "locale/CodePage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>

namespace locale {
namespace cp932 {
namespace {

#include "locale/Cp932Table.inc"

constexpr char16_t kReplacement = u'\uFFFD';
constexpr int kTrailCount = 0xFC - 0x40 + 1;

int LeadSlot(unsigned char lead)
{
    return lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + (0x9F - 0x81 + 1);
}

bool IsTrailByte(unsigned char byte)
{
    return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}

// Copies the run of ASCII bytes at the start of [in, end) to out, one unit
// each, a word at a time; gives where the run ends and moves out past it.
const unsigned char* CopyAscii(const unsigned char* in, const unsigned char* end, char16_t*& out)
{
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    char16_t* to = out;
    for (; end - in >= static_cast<std::ptrdiff_t>(kWord); in += kWord, to += kWord) {
        std::uint64_t word;
        std::memcpy(&word, in, kWord);
        if (word & kHighBits)
            break;
        for (std::size_t k = 0; k < kWord; ++k)
            to[k] = in[k];
    }
    for (; in != end && *in < 0x80; ++in)
        *to++ = *in;
    out = to;
    return in;
}

} // namespace

Decoded DecodeOne(std::string_view bytes)
{
    const auto first = static_cast<unsigned char>(bytes[0]);
    if (first <= 0x80) // ASCII, and 0x80, which Windows reads as U+0080
        return {first, 1};
    if (first >= 0xA1 && first <= 0xDF) // half-width katakana
        return {static_cast<char16_t>(0xFF61 + (first - 0xA1)), 1};
    if (!IsLeadByte(first))
        return {kReplacement, 1};
    if (bytes.size() < 2 || !IsTrailByte(static_cast<unsigned char>(bytes[1])))
        return {kReplacement, 1}; // the next byte is read again on its own
    const auto trail = static_cast<unsigned char>(bytes[1]);
    const char16_t unit = kDoubleByteToUnicode[LeadSlot(first) * kTrailCount + (trail - 0x40)];
    return {unit ? unit : kReplacement, 2};
}

std::u16string Decode(std::string_view bytes)
{
    // No byte gives more than one unit. The text is decoded a block at a time
    // into a buffer of fixed size and appended from there, so it is never
    // filled twice nor grown.
    std::u16string text;
    text.reserve(bytes.size());
    constexpr std::size_t kBlock = 4096;
    char16_t block[kBlock];
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = in + bytes.size();
    while (in != end) {
        const auto* const blockEnd = in + std::min<std::size_t>(kBlock, static_cast<std::size_t>(end - in));
        char16_t* out = block;
        while (in < blockEnd) {
            // Most of a statement is ASCII (digits, separators, times).
            in = CopyAscii(in, blockEnd, out);
            if (in == blockEnd)
                break;
            // A pair may end one past the block (the next block starts after
            // it); the block still has room for its unit, since every byte
            // before it gave at most one.
            const auto [unit, length]
                = DecodeOne(std::string_view(reinterpret_cast<const char*>(in), static_cast<std::size_t>(end - in)));
            *out++ = unit;
            in += length;
        }
        text.append(block, static_cast<std::size_t>(out - block));
    }
    return text;
}

std::size_t DecodeInto(std::string_view bytes, char16_t* out)
{
    std::size_t units = 0;
    while (!bytes.empty()) {
        const auto [unit, length] = DecodeOne(bytes);
        out[units++] = unit;
        bytes.remove_prefix(length);
    }
    return units;
}

namespace {

// The code of one UTF-16 unit: one or two bytes, '?' for a unit without one.
struct Encoded {
    char bytes[2];
    std::size_t length;
};

Encoded EncodeOne(char16_t unit)
{
    if (unit < 0x80)
        return {{static_cast<char>(unit), 0}, 1};
    if (unit >= 0xFF61 && unit <= 0xFF9F)
        return {{static_cast<char>(0xA1 + (unit - 0xFF61)), 0}, 1};
    const auto* found = std::lower_bound(std::begin(kUnicodeToCode), std::end(kUnicodeToCode), unit,
        [](const std::pair<char16_t, std::uint16_t>& entry, char16_t key) { return entry.first < key; });
    if (found == std::end(kUnicodeToCode) || found->first != unit)
        return {{'?', 0}, 1};
    if (found->second <= 0xFF) // U+0080 and the private-use characters of single bytes
        return {{static_cast<char>(found->second), 0}, 1};
    return {{static_cast<char>(found->second >> 8), static_cast<char>(found->second & 0xFF)}, 2};
}

} // namespace

bool IsValid(std::string_view bytes)
{
    while (!bytes.empty()) {
        if (static_cast<unsigned char>(bytes[0]) < 0x80) {
            bytes.remove_prefix(1);
            continue;
        }
        const auto [unit, length] = DecodeOne(bytes);
        if (unit == kReplacement)
            return false;
        bytes.remove_prefix(length);
    }
    return true;
}

bool CanEncode(char16_t unit)
{
    const Encoded code = EncodeOne(unit);
    return code.length == 2 || code.bytes[0] != '?' || unit == u'?';
}

std::string Encode(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (const char16_t unit : text) {
        const Encoded code = EncodeOne(unit);
        bytes.append(code.bytes, code.length);
    }
    return bytes;
}

std::size_t EncodeInto(std::u16string_view text, char* out, std::size_t limit)
{
    std::size_t length = 0;
    for (const char16_t unit : text) {
        const Encoded code = EncodeOne(unit);
        if (length + code.length > limit)
            break;
        std::memcpy(out + length, code.bytes, code.length);
        length += code.length;
    }
    return length;
}

} // namespace cp932

namespace utf8 {
namespace {

// Length of the valid sequence at the start of bytes, or 0.
std::size_t SequenceLength(std::string_view bytes, char32_t& codePoint)
{
    const auto b0 = static_cast<unsigned char>(bytes[0]);
    if (b0 < 0x80) {
        codePoint = b0;
        return 1;
    }
    std::size_t length;
    char32_t minimum;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        minimum = 0x80;
        codePoint = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        minimum = 0x800;
        codePoint = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        minimum = 0x10000;
        codePoint = b0 & 0x07;
    } else {
        return 0;
    }
    if (bytes.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if ((b & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (b & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

std::size_t ValidSequenceLength(std::string_view bytes)
{
    char32_t codePoint;
    return SequenceLength(bytes, codePoint);
}

bool IsValid(std::string_view bytes)
{
    char32_t codePoint;
    while (!bytes.empty()) {
        if (static_cast<unsigned char>(bytes[0]) < 0x80) {
            bytes.remove_prefix(1);
            continue;
        }
        const std::size_t length = SequenceLength(bytes, codePoint);
        if (length == 0)
            return false;
        bytes.remove_prefix(length);
    }
    return true;
}

namespace {

// Gives each UTF-16 unit of bytes to put, in order.
template <typename Put> void DecodeUnits(std::string_view bytes, Put put)
{
    char32_t codePoint;
    while (!bytes.empty()) {
        const std::size_t length = SequenceLength(bytes, codePoint);
        if (length == 0) {
            put(u'\uFFFD');
            bytes.remove_prefix(1);
            continue;
        }
        if (codePoint >= 0x10000) {
            codePoint -= 0x10000;
            put(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
            put(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
        } else {
            put(static_cast<char16_t>(codePoint));
        }
        bytes.remove_prefix(length);
    }
}

} // namespace

std::u16string Decode(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    DecodeUnits(bytes, [&text](char16_t unit) { text.push_back(unit); });
    return text;
}

std::size_t DecodeInto(std::string_view bytes, char16_t* out)
{
    char16_t* to = out;
    DecodeUnits(bytes, [&to](char16_t unit) { *to++ = unit; });
    return static_cast<std::size_t>(to - out);
}

std::string Encode(std::u16string_view text)
{
    // The text is sized once for the most it can take and cut to length.
    std::string bytes(text.size() * 3, '\0');
    bytes.resize(EncodeInto(text, bytes.data()));
    bytes.shrink_to_fit();
    return bytes;
}

std::size_t EncodeInto(std::u16string_view text, char* const start)
{
    char* out = start;
    const auto put = [&out](char32_t byte) { *out++ = static_cast<char>(byte); };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t codePoint = text[i];
        if (codePoint < 0x80) {
            put(codePoint);
            continue;
        }
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00
            && text[i + 1] <= 0xDFFF) {
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (codePoint >= 0xD800 && codePoint <= 0xDFFF) {
            codePoint = 0xFFFD;
        }
        if (codePoint < 0x800) {
            put(0xC0 | (codePoint >> 6));
            put(0x80 | (codePoint & 0x3F));
        } else if (codePoint < 0x10000) {
            put(0xE0 | (codePoint >> 12));
            put(0x80 | ((codePoint >> 6) & 0x3F));
            put(0x80 | (codePoint & 0x3F));
        } else {
            put(0xF0 | (codePoint >> 18));
            put(0x80 | ((codePoint >> 12) & 0x3F));
            put(0x80 | ((codePoint >> 6) & 0x3F));
            put(0x80 | (codePoint & 0x3F));
        }
    }
    return static_cast<std::size_t>(out - start);
}

} // namespace utf8

namespace utf16 {

std::u16string Decode(std::string_view bytes, ByteOrder order)
{
    const std::size_t units = bytes.size() / 2;
    std::u16string text;
    text.reserve(units + bytes.size() % 2);
    const auto unitAt = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        return static_cast<char16_t>(order == ByteOrder::LittleEndian ? first | (second << 8) : (first << 8) | second);
    };
    const auto isHigh = [](char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; };
    const auto isLow = [](char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };
    for (std::size_t i = 0; i < units; ++i) {
        const char16_t unit = unitAt(i);
        if (isHigh(unit) && i + 1 < units && isLow(unitAt(i + 1))) {
            text.push_back(unit);
            text.push_back(unitAt(++i));
        } else {
            text.push_back(isHigh(unit) || isLow(unit) ? u'\uFFFD' : unit);
        }
    }
    if (bytes.size() % 2 != 0)
        text.push_back(u'\uFFFD');
    return text;
}

} // namespace utf16
} // namespace locale
