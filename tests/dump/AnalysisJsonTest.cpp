#include "dump/AnalysisJson.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <sstream>
#include <string>

namespace {

using nlohmann::ordered_json;

std::string AnalysisText(const std::string& bytes)
{
    statement::Statement statement;
    const statement::LoadResult failure = statement::LoadStatementFromBytes(bytes, u"analysis.csv", statement);
    std::ostringstream out;
    dump::WriteAnalysisJson(out, statement, analysis::AnalyseStatement(statement, failure));
    return out.str();
}

// U+0080, the first character that UTF-8 writes in two bytes (code page 932
// reads the byte 0x80 as it), and the next ones.
TEST(AnalysisJson, KeysBeyondAsciiAreValidUtf8)
{
    const std::string written = AnalysisText("12,a,2003/04/01,9:00:00,b,\x80,1:00,10,k\r\n"
                                             "12,a,2003/04/01,9:00:00,b,x\x80\xB1,1:00,10,k\r\n");
    const ordered_json json = ordered_json::parse(written); // refuses invalid UTF-8
    std::set<std::string> keys;
    for (const ordered_json& entry : json["calls"]["byArea"])
        keys.insert(entry["key"].get<std::string>());
    EXPECT_EQ(keys, (std::set<std::string>{"\xC2\x80", "x\xC2\x80\xEF\xBD\xB1"}));
}

TEST(AnalysisJson, AnAnalysisLargerThanTheWritersBufferIsWrittenWholeOnce)
{
    // A number called each: about 70 bytes of JSON a number, several times
    // the 64 KiB gathered at a time.
    constexpr int kCalls = 6000;
    std::string text;
    for (int i = 1; i <= kCalls; ++i)
        text += "12,a,2003/04/01,9:00:00,06-1111-" + std::to_string(1000 + i) + ",x,1:00," + std::to_string(i)
            + ",k\r\n";
    const std::string written = AnalysisText(text);
    ASSERT_GT(written.size(), 4u * 64 * 1024);
    const ordered_json json = ordered_json::parse(written); // one whole object, nothing after it
    const ordered_json& byNumber = json["calls"]["byNumber"];
    ASSERT_EQ(byNumber.size(), 6000u);
    // The most charged first.
    EXPECT_EQ(byNumber[0]["key"], "06-1111-7000");
    EXPECT_EQ(byNumber[5999]["key"], "06-1111-1001");
    EXPECT_EQ(written.find("06-1111-3000"), written.rfind("06-1111-3000"));
}

} // namespace
