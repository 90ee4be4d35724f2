#include "statement/StatementEncoding.h"
#include "statement/StatementReader.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;
using namespace statement;

namespace {

// One call record whose area is the text under test.
std::string CallWithArea(const std::string& area)
{
    return "12,a,2003/04/01,9:00:00,b," + area + ",1:00,10,k\r\n";
}

std::string Utf16(std::u16string_view text, bool bigEndian)
{
    std::string bytes;
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

struct EncodingCase {
    const char* name;
    std::string bytes;
    StatementEncoding encoding;
    const char* area; // the call's area as read; nullptr when the file is refused
};

// Words of the message that refuses a file.
constexpr std::u16string_view kNotInAReadEncoding = u"UTF-32、または BOM のない UTF-16";
constexpr std::u16string_view kNotAStatementFile = u"明細書のファイルではありません";

std::u16string_view RefusalOf(StatementEncoding encoding)
{
    return encoding == StatementEncoding::NotText ? kNotAStatementFile : kNotInAReadEncoding;
}

void PrintTo(const EncodingCase& c, std::ostream* out)
{
    *out << c.name;
}

const std::string kCall = "12,a,2003/04/01,9:00:00,b,那覇,1:00,10,k\r\n";

const EncodingCase kEncodingCases[] = {
    {"Cp932KanjiOnly", CallWithArea("\x91\xE5\x8D\xE3"), StatementEncoding::Cp932, "大阪"},
    // 燿院: a kanji whose trail and the next kanji read together as valid UTF-8 (U+0809 '@').
    {"Cp932KanjiThatIsAlsoValidUtf8", CallWithArea("\xE0\xA0\x89\x40"), StatementEncoding::Cp932, "燿院"},
    // ﾅｶﾉｼ: valid UTF-8 by accident (Ŷɼ).
    {"Cp932HalfWidthKanaOnly", CallWithArea("\xC5\xB6\xC9\xBC"), StatementEncoding::Cp932, "ﾅｶﾉｼ"},
    // ﾎｱ reads as UTF-8 α, a character code page 932 has.
    {"Cp932HalfWidthKanaThatReadsAsGreek", CallWithArea("\xCE\xB1"), StatementEncoding::Cp932, "ﾎｱ"},
    {"Cp932Mixed", CallWithArea("\xC0\xDE\xB2\xD4\xD9\x93\x8C\x8B\x9E"), StatementEncoding::Cp932, "ﾀﾞｲﾔﾙ東京"},
    {"Cp932OneSummaryRecord", "02,\x82\xB2\x90\xBF\x8B\x81\x8B\xE0\x8A\x7A,1500\r\n" + CallWithArea("x"),
        StatementEncoding::Cp932, "x"},
    {"Ascii", CallWithArea("Naha"), StatementEncoding::Cp932, "Naha"},
    {"Utf8WithBom", "\xEF\xBB\xBF" + kCall, StatementEncoding::Utf8, "那覇"},
    // No code page 932 text holds these bytes.
    {"Utf8WithoutBom", kCall, StatementEncoding::Utf8, "那覇"},
    // These bytes are also code page 932 (譚ｱ莠ｬ), but each kanji followed by a half-width kana.
    {"Utf8WithoutBomThatIsAlsoCp932", CallWithArea("東京"), StatementEncoding::Utf8, "東京"},
    // ☎ is no code page 932 character, and its bytes are no code page 932 text.
    {"Utf8TextCp932CannotHold", CallWithArea("電話☎"), StatementEncoding::Utf8, "電話☎"},
    // The wide text starts after 20 KiB of other text: the check sees it only
    // when it looks at the first 64 KiB.
    {"Utf16WithoutBomAfter20KiB", std::string(20 * 1024, ',') + Utf16(U16(std::string(22 * 1024, ',')), false),
        StatementEncoding::Unreadable, nullptr},
    {"Utf8FullWidthTilde", "01,x,y,z,2003/03/01～2003/03/31\r\n" + CallWithArea("x"), StatementEncoding::Utf8, "x"},
    {"Utf16LittleEndianWithBom", "\xFF\xFE" + Utf16(U16(kCall), false), StatementEncoding::Utf16LittleEndian, "那覇"},
    {"Utf16BigEndianWithBom", "\xFE\xFF" + Utf16(U16(kCall), true), StatementEncoding::Utf16BigEndian, "那覇"},
    {"Utf16WithoutBom", Utf16(U16(kCall), false), StatementEncoding::Unreadable, nullptr},
    {"Utf16BigEndianWithoutBom", Utf16(U16(kCall), true), StatementEncoding::Unreadable, nullptr},
    {"Utf32LittleEndianWithBom", "\xFF\xFE\0\0"s + "1\0\0\0"s + "2\0\0\0"s, StatementEncoding::Unreadable, nullptr},
    {"Utf32BigEndianWithBom", "\0\0\xFE\xFF"s + "\0\0\0001"s + "\0\0\0002"s, StatementEncoding::Unreadable, nullptr},
    {"Utf32WithoutBom", "1\0\0\0"s + ",\0\0\0"s + "2\0\0\0"s, StatementEncoding::Unreadable, nullptr},
    {"Utf32BigEndianWithoutBom", "\0\0\0001"s + "\0\0\0,"s + "\0\0\0002"s, StatementEncoding::Unreadable, nullptr},
    // A tool that adds a mark to a file that has one already: the marks are one.
    {"Utf8WithTwoBoms", "\xEF\xBB\xBF\xEF\xBB\xBF" + kCall, StatementEncoding::Utf8, "那覇"},
    {"Utf16LittleEndianWithTwoBoms", "\xFF\xFE\xFF\xFE" + Utf16(U16(kCall), false),
        StatementEncoding::Utf16LittleEndian, "那覇"},
    {"Utf16BigEndianWithThreeBoms", "\xFE\xFF\xFE\xFF\xFE\xFF" + Utf16(U16(kCall), true),
        StatementEncoding::Utf16BigEndian, "那覇"},
    // No text in code page 932 or UTF-8 holds a NUL byte, however few.
    {"NulInCp932Text", kCall + "\0"s + kCall, StatementEncoding::NotText, nullptr},
    {"NulInUtf16TextWithBom", "\xFF\xFE" + Utf16(U16(kCall), false) + "\0\0"s, StatementEncoding::NotText, nullptr},
    {"NulInUtf8TextWithBom", "\xEF\xBB\xBF" + kCall + "\0"s, StatementEncoding::NotText, nullptr},
    // Binary data holds NUL bytes at every place, more at some than at others
    // (here as often as in the start of a shared library): no wide text.
    {"BinaryData",
        [] {
            std::string bytes;
            for (int i = 0; i < 4096; ++i)
                bytes += std::string("\x7F\0\0\0"
                                     "A\x10\0\0"
                                     "\0\x8B\x05\0"
                                     "\xE8\x01\x02\0",
                    16);
            return bytes;
        }(),
        StatementEncoding::NotText, nullptr},
};

class StatementEncodingCases : public testing::TestWithParam<EncodingCase> { };

TEST_P(StatementEncodingCases, AreReadInTheirEncodingOrRefused)
{
    const EncodingCase& c = GetParam();
    EXPECT_EQ(DetectStatementEncoding(c.bytes), c.encoding);

    Statement statement;
    const LoadResult failure = LoadStatementFromBytes(c.bytes, u"encoding.csv", statement);
    if (!c.area) {
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->line, 0);
        EXPECT_NE(failure->message.find(RefusalOf(c.encoding)), std::u16string::npos)
            << locale::utf8::Encode(failure->message);
        EXPECT_FALSE(statement.telDetails.HasRows());
        return;
    }
    EXPECT_FALSE(failure) << locale::utf8::Encode(failure->message);
    ASSERT_EQ(statement.telDetails.Count(), 1);
    EXPECT_EQ(statement.telDetails.At(1).DestArea, U16(c.area));
}

INSTANTIATE_TEST_SUITE_P(Files, StatementEncodingCases, testing::ValuesIn(kEncodingCases),
    [](const testing::TestParamInfo<EncodingCase>& info) { return std::string(info.param.name); });

// The encoding is the whole file's: a line in another one does not switch it,
// and the lines are counted as they are in the file.
TEST(StatementEncoding, IsDecidedForTheWholeFile)
{
    struct Case {
        const char* name;
        std::string bytes;
        const char* firstArea;
        const char* secondArea;
    };
    const std::string badDate = "12,x,2003/02/30,9:00:00,y,z,1:00,10,k\r\n";
    const Case cases[] = {
        // A UTF-8 line in a code page 932 file: the file stays code page 932.
        {"Utf8LineInCp932", CallWithArea("\x91\xE5\x8D\xE3") + CallWithArea("\xEF\xBD\xB1") + badDate, "大阪",
            "\uFFFD\uFF71"},
        // A code page 932 line makes a UTF-8 file invalid UTF-8, so it is read as
        // code page 932 too; what is no code page 932 text is U+FFFD.
        {"Cp932LineInUtf8", CallWithArea("那覇") + CallWithArea("\x91\xE5\x8D\xE3") + badDate,
            "\u9A4D\uFF63\u9695\uFFFD", "大阪"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DetectStatementEncoding(c.bytes), StatementEncoding::Cp932);
        Statement statement;
        const LoadResult failure = LoadStatementFromBytes(c.bytes, u"mixed.csv", statement);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->line, 3);
        ASSERT_EQ(statement.telDetails.Count(), 2);
        EXPECT_EQ(statement.telDetails.At(1).DestArea, U16(c.firstArea));
        EXPECT_EQ(statement.telDetails.At(2).DestArea, U16(c.secondArea));
        EXPECT_EQ(statement.telDetails.At(2).Duration, u"1:00");
    }
}

TEST(StatementEncoding, ReadsInvalidUtf16AsReplacement)
{
    // A lone high surrogate, then an odd byte at the end.
    const std::string bytes = "\xFF\xFE"
                              "0\x00"
                              "2\x00"
                              ",\x00"
                              "\x00\xD8"
                              ",\x00"
                              "1\x00"
                              "5\x00"
                              "\n"s;
    ASSERT_EQ(DecodeStatementText(bytes), std::optional<std::u16string>(u"02,\uFFFD,15\uFFFD"));
}

// An executable is the binary file most at hand: this test's own program.
TEST(StatementEncoding, RefusesAnExecutableAsNoStatementFile)
{
    Statement statement;
    const LoadResult failure = LoadStatement(MARROWICK_OWN_PROGRAM, statement);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->line, 0);
    EXPECT_NE(failure->message.find(kNotAStatementFile), std::u16string::npos)
        << locale::utf8::Encode(failure->message);
    EXPECT_EQ(statement.recordsFound, 0);
}

} // namespace
