#include "statement/ReplacedBytes.h"

#include "locale/CodePage.h"

#include <algorithm>
#include <cstddef>

namespace statement {
namespace {

using locale::utf16::ByteOrder;

// The longest part of the line that the notice quotes, in units.
constexpr std::size_t kMaxLineText = 40;
// How many units before the first replaced place stay when the line is cut.
constexpr std::size_t kBeforePlace = 10;

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// One step through a text: how many units the decoder takes at once, and
// whether they give a character or U+FFFD.
struct Step {
    std::size_t length;
    bool valid;
};

// How a text is stepped through: its units (bytes, or UTF-16 units), and the
// step the decoder takes at a unit.
struct ByteText {
    std::string_view bytes;
    Step (*step)(std::string_view);

    std::size_t Size() const { return bytes.size(); }
    char16_t UnitAt(std::size_t i) const { return static_cast<unsigned char>(bytes[i]); }
    Step StepAt(std::size_t i) const { return UnitAt(i) < 0x80 ? Step{1, true} : step(bytes.substr(i)); }
};

struct WideText {
    std::string_view bytes;
    ByteOrder order;

    std::size_t Size() const { return bytes.size() / 2 + bytes.size() % 2; }
    bool IsWhole(std::size_t i) const { return 2 * i + 1 < bytes.size(); }
    char16_t UnitAt(std::size_t i) const
    {
        if (!IsWhole(i))
            return 0xFFFD;
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        return static_cast<char16_t>(order == ByteOrder::LittleEndian ? first | second << 8 : first << 8 | second);
    }
    Step StepAt(std::size_t i) const
    {
        if (!IsWhole(i)) // an odd byte at the end
            return {1, false};
        const char16_t unit = UnitAt(i);
        if (IsHighSurrogate(unit) && i + 1 < Size() && IsWhole(i + 1) && IsLowSurrogate(UnitAt(i + 1)))
            return {2, true};
        return {1, !IsHighSurrogate(unit) && !IsLowSurrogate(unit)};
    }
};

Step Cp932Step(std::string_view bytes)
{
    const locale::cp932::Decoded decoded = locale::cp932::DecodeOne(bytes);
    return {decoded.length, decoded.unit != u'\uFFFD'};
}

Step Utf8Step(std::string_view bytes)
{
    const std::size_t length = locale::utf8::ValidSequenceLength(bytes);
    return {length > 0 ? length : 1, length > 0};
}

std::u16string DecodeLine(const ByteText& text, std::size_t start, std::size_t end)
{
    const std::string_view line = text.bytes.substr(start, end - start);
    return text.step == Cp932Step ? locale::cp932::Decode(line) : locale::utf8::Decode(line);
}

std::u16string DecodeLine(const WideText& text, std::size_t start, std::size_t end)
{
    return locale::utf16::Decode(text.bytes.substr(2 * start, 2 * (end - start)), text.order);
}

// The line's text around the place: whole when short, else cut to show it.
std::u16string LineText(std::u16string line, std::size_t place)
{
    if (line.size() <= kMaxLineText)
        return line;
    const std::size_t from = place > kBeforePlace ? place - kBeforePlace : 0;
    std::u16string shown = from > 0 ? u"…" : u"";
    std::size_t count = std::min(kMaxLineText, line.size() - from);
    if (count < line.size() - from && IsHighSurrogate(line[from + count - 1]))
        --count;
    shown.append(line, from + (from > 0 && IsLowSurrogate(line[from]) ? 1 : 0), count);
    if (from + count < line.size())
        shown += u'…';
    return shown;
}

template <typename Text> ReplacedBytes Find(const Text& text)
{
    ReplacedBytes found;
    std::size_t firstPlace = 0;
    const std::size_t size = text.Size();
    for (std::size_t i = 0; i < size;) {
        const Step step = text.StepAt(i);
        if (!step.valid) {
            if (found.places == 0)
                firstPlace = i;
            ++found.places;
        }
        i += step.length;
    }
    if (found.places == 0)
        return found;

    // Lines end at CR, LF or CR LF, as the reader counts them.
    const auto isLineEnd = [&text](std::size_t i) { return text.UnitAt(i) == u'\r' || text.UnitAt(i) == u'\n'; };
    std::size_t lineStart = 0;
    found.firstLine = 1;
    for (std::size_t i = 0; i < firstPlace; ++i) {
        if (!isLineEnd(i))
            continue;
        if (text.UnitAt(i) == u'\r' && i + 1 < firstPlace && text.UnitAt(i + 1) == u'\n')
            ++i;
        ++found.firstLine;
        lineStart = i + 1;
    }
    std::size_t lineEnd = firstPlace;
    while (lineEnd < size && !isLineEnd(lineEnd))
        ++lineEnd;
    const std::size_t placeInLine = DecodeLine(text, lineStart, firstPlace).size();
    found.firstLineText = LineText(DecodeLine(text, lineStart, lineEnd), placeInLine);
    return found;
}

} // namespace

ReplacedBytes FindReplacedBytes(std::string_view text, StatementEncoding encoding)
{
    switch (encoding) {
    case StatementEncoding::Cp932:
        return Find(ByteText{text, Cp932Step});
    case StatementEncoding::Utf8:
        return Find(ByteText{text, Utf8Step});
    case StatementEncoding::Utf16LittleEndian:
        return Find(WideText{text, ByteOrder::LittleEndian});
    case StatementEncoding::Utf16BigEndian:
        return Find(WideText{text, ByteOrder::BigEndian});
    case StatementEncoding::Unreadable:
    case StatementEncoding::NotText:
        break;
    }
    return {};
}

} // namespace statement
