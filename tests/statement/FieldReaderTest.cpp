/*
 * Splits short texts with FieldReader and compares each field's text and starting line with what
 * is expected. ReadAll drives the reader to its end for the table of cases and the line count
 * test. The later tests call the reader directly, to ask about an unclosed quote and to compare it
 * with ReadWrittenFieldInPlace.
 */
#include "statement/FieldReader.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>

#include <vector>

using statement::FieldReader;

namespace {

struct Field {
    std::u16string text;
    int line;
    bool operator==(const Field&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Field; a
// failure then shows readable UTF-8 and the line.
void PrintTo(const Field& field, std::ostream* os)
{
    *os << "{\"" << locale::utf8::Encode(field.text) << "\", line " << field.line << "}";
}

std::vector<Field> ReadAll(std::string_view text)
{
    const std::u16string decoded = U16(text);
    FieldReader reader(decoded);
    std::vector<Field> fields;
    while (!reader.AtEnd()) {
        // Read returns a view, so the text is copied before the next Read. FieldLine is asked
        // after Read, and gives the line where that field starts, not where it ends.
        const std::u16string_view field = reader.Read();
        fields.push_back({std::u16string(field), reader.FieldLine()});
    }
    return fields;
}

struct Case {
    const char* name;
    const char* text;
    std::vector<Field> expected;
};

class FieldReaderCases : public testing::TestWithParam<Case> { };

TEST_P(FieldReaderCases, SplitsAsExpected)
{
    EXPECT_EQ(ReadAll(GetParam().text), GetParam().expected);
}

// A separator ends the field before it and opens none after it: "a,,b," gives three fields, not
// four. Text of spaces alone is not yet at its end, so it gives one empty field.
INSTANTIATE_TEST_SUITE_P(Fields, FieldReaderCases,
    testing::Values(Case{"Commas", "a,b,c", {{u"a", 1}, {u"b", 1}, {u"c", 1}}},
        Case{"LineEndsSeparateFields", "a\nb\rc\r\nd", {{u"a", 1}, {u"b", 2}, {u"c", 3}, {u"d", 4}}},
        Case{"CrLfIsOneSeparator", "a\r\n\r\nb", {{u"a", 1}, {u"", 2}, {u"b", 3}}},
        Case{"FinalLineEndEndsTheText", "a,b\r\n", {{u"a", 1}, {u"b", 1}}},
        Case{"EmptyFields", "a,,b,", {{u"a", 1}, {u"", 1}, {u"b", 1}}},
        Case{"LeadingSpacesSkippedTrailingKept", "  a  ,   , b", {{u"a  ", 1}, {u"", 1}, {u"b", 1}}},
        Case{"QuotedFieldHoldsCommasAndLineEnds", "\"a,b\",\"c\r\nd\",e", {{u"a,b", 1}, {u"c\r\nd", 1}, {u"e", 2}}},
        Case{"SpacesBeforeAQuote", "  \" a \",b", {{u" a ", 1}, {u"b", 1}}},
        Case{"QuotedEmpty", "\"\",x", {{u"", 1}, {u"x", 1}}},
        Case{"DoubledQuoteIsOneQuote", "\"say \"\"hi\"\"\",x", {{u"say \"hi\"", 1}, {u"x", 1}}},
        Case{"TextAfterClosingQuoteIsKept", "\"ab\"cd,e", {{u"abcd", 1}, {u"e", 1}}},
        Case{"LineEndAfterTextAfterClosingQuoteEndsTheField", "\"ab\"cd\ne", {{u"abcd", 1}, {u"e", 2}}},
        Case{"UnclosedQuoteRunsToTheEnd", "a,\"b,c\nd", {{u"a", 1}, {u"b,c\nd", 1}}},
        Case{"QuoteInsideUnquotedFieldIsText", "a\"b,c", {{u"a\"b", 1}, {u"c", 1}}},
        Case{"Japanese", "大阪,\"那覇,沖縄\"", {{u"大阪", 1}, {u"那覇,沖縄", 1}}},
        Case{"OnlySpaces", "   ", {{u"", 1}}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(FieldReader, CountsLinesInsideQuotedFields)
{
    const auto fields = ReadAll("\"a\nb\nc\",d\n\"e\"\"\nf\",g");
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[1], (Field{u"d", 3}));
    EXPECT_EQ(fields[2], (Field{u"e\"\nf", 4}));
    EXPECT_EQ(fields[3], (Field{u"g", 5}));
}

TEST(FieldReader, TellsWhenAQuoteNeverCloses)
{
    // In "b"" the last two quotes are one doubled quote, so the field stays open; in "b""c" the
    // final quote stands alone and closes it.
    const std::pair<const char*, bool> cases[] = {
        {"\"b,c\nd", true}, {"\"b\"\"c\nd", true}, // a doubled quote inside is no closing one
        {"\"b\"\"", true}, {"\"b\nc\"", false}, {"\"b\"\"c\"", false},
        {"b\"", false}, // a quote inside an unquoted field opens nothing
    };
    for (const auto& [text, neverClosed] : cases) {
        const std::u16string decoded = U16(text);
        FieldReader reader(decoded);
        reader.Read();
        EXPECT_EQ(reader.QuoteNeverClosed(), neverClosed) << text;
        // No case has a separator outside its quotes, so a single Read must use up the whole text.
        EXPECT_TRUE(reader.AtEnd()) << text;
    }
}

} // namespace

namespace {

// A field read out of a quote with a doubled quote in it is read again from
// its written text in place: the same field as the reader gives.
TEST(ReadWrittenFieldInPlace, GivesTheFieldTheReaderGives)
{
    // The six quotes before tail are an opening one, two doubled ones and a closing one, giving
    // ""tail. The last text never closes and gives open".
    const std::u16string written[] = {
        u"\"a\"\"b\"",
        u"\"\"\"\"",
        u"\"x\"\"\"y",
        u"\"line\r\nend\"\"\"",
        u"\"\"\"\"\"\"tail",
        u"\"open\"\"",
    };
    for (const std::u16string& text : written) {
        FieldReader reader(text);
        const std::u16string expected(reader.Read());
        std::u16string inPlace = text;
        // The call rewrites the buffer and returns the field's length, to which the string is cut:
        // "a""b" shrinks from six characters to the three of a"b.
        inPlace.resize(statement::ReadWrittenFieldInPlace(inPlace.data(), inPlace.size()));
        EXPECT_EQ(inPlace, expected) << Utf8(text);
    }
}

} // namespace
