/*
 * Checks the record a load keeps of bytes that are no character and were read as U+FFFD: how many
 * places, and the number and text of the first line with one. LoadStatementFromBytes leaves it in
 * the statement's replaced field, also when the load fails, and each load starts it afresh. The
 * last test gives RecordMessages a hand-made record and compares the notice it words.
 */
#include "statement/RecordMessages.h"
#include "statement/StatementReader.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;
using namespace statement;

namespace {

// Lines count from 1; with no places, firstLine is 0 and the text is empty.
struct ReplacedCase {
    const char* name;
    std::string bytes;
    int places;
    int firstLine;
    std::u16string firstLineText;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const ReplacedCase& c, std::ostream* out)
{
    *out << c.name;
}

const ReplacedCase kReplacedCases[] = {
    {"Cp932Text", "02,\x82\xB2\x90\xBF\x8B\x81,1500\r\n", 0, 0, u""},
    {"Utf8Text", "02,ご請求,1500\r\n", 0, 0, u""},
    // A tool put a UTF-8 mark before code page 932 text: あい is no UTF-8.
    {"Utf8BomBeforeCp932Text",
        "\xEF\xBB\xBF"
        "02,x,1\r\n02,\x82\xA0\x82\xA2,15\r\n",
        4, 2, u"02,\uFFFD\uFFFD\uFFFD\uFFFD,15"},
    // Lines end at CR LF, LF or CR; a pair with no character is one place.
    {"Cp932PairWithNoCharacterOnThirdLine", "02,x,1\r\n10,a\nx,\x85\x40y\r02,b,2", 1, 3, u"x,\uFFFDy"},
    {"Cp932StrayBytes", "\xFF\xFF\r\n\xA0", 3, 1, u"\uFFFD\uFFFD"},
    {"Cp932LeadByteAtTheEnd", "02,x,\x82", 1, 1, u"02,x,\uFFFD"},
    {"Utf16LoneSurrogateAndOddByte",
        "\xFF\xFE"
        "0\0"
        "2\0"
        ",\0"
        "\x00\xD8"
        ",\0"
        "1\0"
        "\n"s,
        2, 1, u"02,\uFFFD,1\uFFFD"},
    {"Utf16SurrogatePair",
        "\xFE\xFF"
        "\0002\0,"
        "\xD8\x3D\xDE\x00"s,
        0, 0, u""},
    // A long line is quoted around its first place.
    {"LongLine", std::string(60, 'a') + "\xFF" + std::string(60, 'b'), 1, 1,
        u"…aaaaaaaaaa\uFFFDbbbbbbbbbbbbbbbbbbbbbbbbbbbbb…"},
};

class ReplacedBytesCases : public testing::TestWithParam<ReplacedCase> { };

TEST_P(ReplacedBytesCases, AreCountedWithTheFirstLine)
{
    const ReplacedCase& c = GetParam();
    Statement statement;
    (void)LoadStatementFromBytes(c.bytes, u"replaced.csv", statement);
    EXPECT_EQ(statement.replaced.places, c.places);
    EXPECT_EQ(statement.replaced.firstLine, c.firstLine);
    EXPECT_EQ(statement.replaced.firstLineText, c.firstLineText) << Utf8(statement.replaced.firstLineText);
}

// The names become parts of test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Files, ReplacedBytesCases, testing::ValuesIn(kReplacedCases),
    [](const testing::TestParamInfo<ReplacedCase>& info) { return std::string(info.param.name); });

TEST(ReplacedBytes, AreTheLastLoadsOnly)
{
    // One Statement serves both loads, so a count that was added to rather than reset would still
    // be 1 after the second.
    Statement statement;
    ASSERT_FALSE(LoadStatementFromBytes("02,x,\xFF\r\n", u"first.csv", statement));
    ASSERT_EQ(statement.replaced.places, 1);
    ASSERT_FALSE(LoadStatementFromBytes("02,x,1\r\n", u"second.csv", statement));
    EXPECT_EQ(statement.replaced, ReplacedBytes{});
}

TEST(ReplacedBytes, AreReportedAlsoWhenTheLoadStops)
{
    Statement statement;
    const LoadResult failure = LoadStatementFromBytes("02,\xFF,1\r\n12,a", u"stops.csv", statement);
    ASSERT_TRUE(failure);
    EXPECT_EQ(statement.replaced.places, 1);
    EXPECT_EQ(statement.summary.txtTotal, u"1");
}

TEST(ReplacedBytes, NoticeSaysHowManyAndWhere)
{
    // The count gets a thousands separator, 1234 as 1,234, and the tab in the quoted line is shown
    // as a space.
    const ReplacedBytes replaced{1234, 56, u"02,\uFFFD\t,1"};
    EXPECT_EQ(RecordMessages(u"/home/a/x.csv").ReplacedBytesNotice(replaced),
        u"ファイル「/home/a/x.csv」には文字として読めないバイトが 1,234 か所あり、「\uFFFD」に置き換えて"
        u"読み込みました。\n最初の箇所は 56 行目です: 「02,\uFFFD ,1」");
}

} // namespace
