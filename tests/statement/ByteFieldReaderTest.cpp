#include "statement/FieldReader.h"
#include "statement/StatementReader.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using statement::ByteFieldReader;

namespace {

// Statement bytes are split before they are decoded; a field's bytes then
// decode to the text the field has in the decoded file.
std::vector<std::u16string> ReadAll(const std::string& bytes)
{
    ByteFieldReader reader(bytes);
    std::vector<std::u16string> fields;
    while (!reader.AtEnd())
        fields.push_back(locale::cp932::Decode(reader.Read()));
    return fields;
}

TEST(ByteFieldReader, SplitsCodePage932TextAsItsCharacters)
{
    // "ソ" and "表" end in the byte of a backslash, "ー" in that of "["; no
    // double-byte character holds a separator, a quote or a space.
    EXPECT_EQ(ReadAll(Cp932("ソ,表\r\nー,\"ソ,表\"\n 能 ,")),
        (std::vector<std::u16string>{u"ソ", u"表", u"ー", u"ソ,表", u"能 "}));
    // A lead byte without its trail byte stands alone before a separator.
    EXPECT_EQ(ReadAll("\x81,a\x82\r\nb"), (std::vector<std::u16string>{u"\uFFFD", u"a\uFFFD", u"b"}));
}

TEST(ByteFieldReader, FindsSeparatorsAtEveryPlaceInALongField)
{
    for (std::size_t length = 0; length < 40; ++length) {
        const std::string field(length, 'a');
        for (const char* separator : {",", "\r", "\n", "\r\n"}) {
            const std::vector<std::u16string> expected{std::u16string(length, u'a'), u"b"};
            EXPECT_EQ(ReadAll(field + separator + "b"), expected) << length << " " << separator;
        }
    }
}

// A quote taken out of a field must not join the bytes on either side: a lead
// byte before it stands alone, as it does in the file's text.
TEST(ByteFieldReader, AQuoteTakenOutJoinsNoBytesIntoACharacter)
{
    const std::string call
        = "12,03-0142-7788,2003/04/01,09:05:03,06-0318-2290,\"a\"\"b\x97\"\xA0,3:07,10,\"\x97\"\xA0\r\n";
    statement::Statement loaded;
    ASSERT_FALSE(statement::LoadStatementFromBytes(call, u"quotes.csv", loaded));
    ASSERT_EQ(loaded.telDetails.Count(), 1);
    EXPECT_EQ(loaded.telDetails.At(1).DestArea, u"a\"b\uFFFD\uFFFD");
    EXPECT_EQ(loaded.telDetails.At(1).CallKind, u"\uFFFD\uFFFD");
}

} // namespace
