#include "dump/StatementJson.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// A text long enough to be written a piece at a time comes out as the JSON
// writer writes a short one: every escape, and a surrogate pair wherever a
// piece ends.
TEST(LongText, IsWrittenAsAShortTextIs)
{
    // Seven units a pattern, and 3000 patterns: several pieces, whose ends
    // fall on every unit of the pattern, the pair's halves included.
    const std::u16string pattern = u"a\"\\\n\x01\U0001F4DE";
    const std::string escaped = "a\\\"\\\\\\n\\u0001\xF0\x9F\x93\x9E";
    std::u16string area;
    std::string expected;
    for (int i = 0; i < 3000; ++i) {
        area += pattern;
        expected += escaped;
    }
    statement::Statement statement;
    const std::u16string record = u"12,a,2003/04/01,09:05:03,b,\"" + [&] {
        std::u16string quoted;
        for (const char16_t c : area)
            quoted += c == u'"' ? std::u16string(u"\"\"") : std::u16string(1, c);
        return quoted;
    }() + u"\",1:00,10,k\r\n";
    ASSERT_FALSE(statement::LoadStatementFromBytes("\xEF\xBB\xBF" + Utf8(record), u"long.csv", statement));
    ASSERT_EQ(statement.telDetails.At(1).DestArea, area);

    std::ostringstream out;
    dump::WriteStatementJson(out, statement, {});
    const std::string json = out.str();
    const std::string key = "\"DestArea\":\"";
    const std::size_t start = json.find(key);
    ASSERT_NE(start, std::string::npos);
    EXPECT_EQ(json.substr(start + key.size(), expected.size() + 2), expected + "\",");
}

} // namespace
