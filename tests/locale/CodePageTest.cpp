#include "locale/CodePage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace locale;

namespace {

TEST(Cp932, DecodesMicrosoftsMapping)
{
    const std::pair<std::string, std::u16string> cases[] = {
        {"abc,\r\n", u"abc,\r\n"}, {"\x81\x60", u"\uFF5E"}, // full-width tilde, not the wave dash
        {"\x81\x5F", u"\uFF3C"}, // full-width reverse solidus
        {"\x81\x7C", u"\uFF0D"}, // full-width hyphen-minus
        {"\x87\x40", u"\u2460"}, // NEC special: circled one
        {"\xED\x40", u"\u7E8A"}, // NEC-selected IBM extension
        {"\xFA\x40", u"\u2170"}, // IBM extension: small roman one
        {"\xF0\x40", u"\uE000"}, // user-defined area
        {"\xB1\xDD", u"\uFF71\uFF9D"}, // half-width katakana
        {"\x91\xE5\x8D\xE3", u"大阪"}, {"\x80\xA0\xFD\xFE\xFF", u"\u0080\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\x81,", u"\uFFFD,"}, // a lead byte without a trail keeps the next byte
        {"\x81", u"\uFFFD"}, // a lead byte at the end
        {"\x85\x40", u"\uFFFD"}, // an unassigned pair
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(cp932::Decode(bytes), text);
}

// Half-width katakana are single bytes 0xA1..0xDF, U+FF61..U+FF9F, each way
// and at both ends; the bytes just outside are no katakana.
TEST(Cp932, EveryHalfWidthKatakanaBothWays)
{
    for (int byte = 0xA1; byte <= 0xDF; ++byte) {
        const std::string code(1, static_cast<char>(byte));
        const std::u16string unit(1, static_cast<char16_t>(0xFF61 + (byte - 0xA1)));
        EXPECT_EQ(cp932::Decode(code), unit) << byte;
        EXPECT_EQ(cp932::Encode(unit), code) << byte;
    }
    EXPECT_EQ(cp932::Decode("\xA1\xDF"), u"\uFF61\uFF9F");
    EXPECT_EQ(cp932::Decode("\xA0"), u"\uFFFD");
    EXPECT_EQ(cp932::Encode(u"\uFF60\uFFA0"), "??");
}

// The decoder works through a text a block at a time: a double-byte
// character whose two bytes lie in two blocks decodes whole, at every block
// boundary of a long text.
TEST(Cp932, DecodesADoubleByteCharacterAcrossEveryBlockBoundary)
{
    for (const std::size_t lead : {4095u, 8191u, 12287u}) {
        for (const std::size_t before : {lead - 1, lead, lead + 1}) {
            std::string bytes(before, 'a');
            bytes += "\x91\xE5"; // 大
            bytes += std::string(3 * 4096, 'b');
            std::u16string expected(before, u'a');
            expected += u"大";
            expected += std::u16string(3 * 4096, u'b');
            const std::u16string text = cp932::Decode(bytes);
            EXPECT_EQ(text, expected) << "lead byte at " << before;
            std::u16string into(bytes.size(), u'\0');
            into.resize(cp932::DecodeInto(bytes, into.data()));
            EXPECT_EQ(into, expected) << "lead byte at " << before;
        }
    }
}

TEST(Cp932, EncodesWithTheCodeWindowsWrites)
{
    const std::pair<std::u16string, std::string> cases[] = {
        {u"大阪～", "\x91\xE5\x8D\xE3\x81\x60"}, {u"\uFF71", "\xB1"}, // half-width katakana
        {u"\u2252", "\x81\xE0"}, // also an NEC special character: the JIS code
        {u"\uFFE2", "\x81\xCA"}, // also NEC-selected and IBM: the JIS code
        {u"\u2160", "\x87\x54"}, // also an IBM extension: the NEC special character
        {u"\u2170", "\xFA\x40"}, // also NEC-selected: the IBM extension
        {u"\u7E8A", "\xFA\x5C"}, // also NEC-selected: the IBM extension
        {u"\u0080", "\x80"}, {u"\uF8F0\uF8F3", "\xA0\xFF"}, // private-use characters of single bytes
        {u"\u00E9\U0001F4DE", "???"}, // no code: one '?' per UTF-16 unit
        {u"\u00A5", "?"}, // no look-alike (Windows' "best fit" writes a backslash)
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(cp932::Encode(text), bytes) << locale::utf8::Encode(text);
}

TEST(Cp932, EncodesTheStartThatFitsInABuffer)
{
    struct Case {
        std::u16string text;
        std::size_t limit;
        std::string bytes;
    };
    const Case cases[] = {
        {u"03-1234", 31, "03-1234"},
        {u"03-1234", 4, "03-1"},
        {u"a大阪", 3, "a\x91\xE5"},
        {u"a大阪", 4, "a\x91\xE5"}, // the second character would be cut in two
        {u"a大阪", 5, "a\x91\xE5\x8D\xE3"},
        {u"\uFF71\uFF72", 1, "\xB1"}, // half-width katakana take one byte
        {u"大", 1, ""},
        {u"abc", 0, ""},
        {u"", 31, ""},
    };
    for (const Case& c : cases) {
        char buffer[40];
        std::memset(buffer, '#', sizeof buffer);
        const std::size_t length = cp932::EncodeInto(c.text, buffer, c.limit);
        EXPECT_EQ(std::string(buffer, length), c.bytes) << c.limit;
        EXPECT_EQ(buffer[length], '#') << "nothing is written past what is given";
    }
}

TEST(Cp932, EveryDoubleByteCharacterRoundTrips)
{
    int characters = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!cp932::IsLeadByte(static_cast<unsigned char>(lead)))
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
            const std::u16string text = cp932::Decode(bytes);
            if (text.size() != 1 || text == u"\uFFFD")
                continue; // a trail byte out of range, or an unassigned pair
            ++characters;
            EXPECT_EQ(cp932::Decode(cp932::Encode(text)), text) << std::hex << lead << trail;
        }
    }
    EXPECT_GT(characters, 9000); // the table is there at all
}

TEST(Utf8, ValidatesAndConverts)
{
    EXPECT_TRUE(utf8::IsValid("plain"));
    EXPECT_TRUE(utf8::IsValid("\xE5\xA4\xA7\xE9\x98\xAA"));
    EXPECT_FALSE(utf8::IsValid("\xC0\xAF")); // overlong
    EXPECT_FALSE(utf8::IsValid("\xE0\x80\xAF")); // overlong in three bytes
    EXPECT_FALSE(utf8::IsValid("\xE0\x9F\xBF")); // U+07FF in three bytes
    EXPECT_FALSE(utf8::IsValid("\xF0\x80\x80\xAF")); // overlong in four bytes
    EXPECT_FALSE(utf8::IsValid("\xF0\x8F\xBF\xBF")); // U+FFFF in four bytes
    EXPECT_FALSE(utf8::IsValid("\xF4\x90\x80\x80")); // past U+10FFFF
    EXPECT_TRUE(utf8::IsValid("\xE0\xA0\x80\xF0\x90\x80\x80")); // the shortest of each length
    EXPECT_FALSE(utf8::IsValid("\xED\xA0\x80")); // surrogate
    EXPECT_FALSE(utf8::IsValid("\xE5\xA4")); // cut short
    EXPECT_FALSE(utf8::IsValid("\x91\xE5\x8D\xE3")); // CP932 text
    EXPECT_EQ(utf8::Decode("\xE5\xA4\xA7\xF0\x9F\x93\x9E"), u"大\U0001F4DE");
    EXPECT_EQ(utf8::Decode("a\xFF"
                           "b"),
        u"a\uFFFDb");
    EXPECT_EQ(utf8::Encode(u"大\U0001F4DE"), "\xE5\xA4\xA7\xF0\x9F\x93\x9E");
    EXPECT_EQ(utf8::Encode(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD");
}

} // namespace
