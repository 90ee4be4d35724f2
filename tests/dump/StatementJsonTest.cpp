#include "dump/StatementJson.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

using nlohmann::ordered_json;

struct Loaded {
    statement::Statement statement;
    statement::LoadResult failure;
};

Loaded Load(std::string_view utf8Text)
{
    Loaded loaded;
    loaded.failure = statement::LoadStatementFromBytes(Cp932(utf8Text), u"fixture.csv", loaded.statement);
    return loaded;
}

std::string ExportText(const Loaded& loaded)
{
    std::ostringstream out;
    dump::WriteStatementJson(out, loaded.statement, loaded.failure);
    return out.str();
}

ordered_json ExportOf(std::string_view utf8Text)
{
    return ordered_json::parse(ExportText(Load(utf8Text)));
}

TEST(StatementJson, WritesEveryValueUnderItsNameInTheViewersOrder)
{
    // The calls are out of time order on purpose: the export keeps file order.
    const ordered_json json = ExportOf(
        "\"01\",\"ご利用明細\",\"03-0142-7788\",\"住宅用\",\"2003/04/01～2003/04/30\"\r\n"
        "\"02\",\"ご請求金額\",\"1430\"\r\n"
        "\"10\",\"電話サービス\",\"2\",\"0:23:10\",\"1210\"\r\n"
        "\"12\",\"03-0142-7788\",\"2003/04/20\",\"21:00:00\",\"06-0318-2290\",\"大阪\",\"20:03\",\"1,200\",\"県外\"\r\n"
        "\"12\",\"03-0142-7788\",\"2003/4/1\",\"09:05:03\",\"03-0263-1150\",\" 東京 \",\"3:07\",\"10\",\"市内\"\r\n"
        "\"20\",\"ダイヤルアップ接続サービス\",\"1\",\"1:03:39\",\"220\"\r\n"
        "\"22\",\"mrw0142a\",\"2003/04/05\",\"21:05:28\",\"2003/04/05\",\"22:09:07\",\"63:39\",\"220\"\r\n");

    const ordered_json expected = ordered_json::parse(R"({
        "summary": {
            "txtTelNum": "03-0142-7788", "txtDateStart": "2003/04/01", "txtDateEnd": "2003/04/30",
            "txtTotal": "1,430", "txtCountTel": "2", "txtTimeTel": "0:23:10", "txtSubtotalTel": "1,210",
            "txtCountDup": "1", "txtTimeDup": "1:03:39", "txtSubtotalDup": "220"
        },
        "TelDetails": [
            {"TelNum": "03-0142-7788", "StartTime": "2003/04/20 21:00:00", "DestTelNum": "06-0318-2290",
             "DestArea": "大阪", "Duration": "20:03", "Charge": 1200, "CallKind": "県外"},
            {"TelNum": "03-0142-7788", "StartTime": "2003/04/01 9:05:03", "DestTelNum": "03-0263-1150",
             "DestArea": "東京", "Duration": "3:07", "Charge": 10, "CallKind": "市内"}
        ],
        "DupDetails": [
            {"DupId": "mrw0142a", "StartTime": "2003/04/05 21:05:28", "Duration": "63:39", "Charge": 220}
        ],
        "error": null,
        "statementRecords": 7,
        "replaced": null
    })");
    // Compared as text, so that key order and number types (1200, not "1,200"
    // or 1200.0) count too.
    EXPECT_EQ(json.dump(2), expected.dump(2));
}

TEST(StatementJson, TextsWithQuotesBackslashesAndControlCharactersStayIntact)
{
    // The parser refuses control characters left unescaped in a string.
    const ordered_json json = ExportOf("12,03-0142-7788,2003/04/01,09:05:03,03-0263-1150,"
                                       "\"東京\\本社 \t\"\"代表\"\"\r\n内線\x01\",3:07,10,市内\r\n");
    ASSERT_EQ(json["TelDetails"].size(), 1u);
    EXPECT_EQ(json["TelDetails"][0]["DestArea"], "東京\\本社 \t\"代表\"\r\n内線\x01");
}

TEST(StatementJson, ChargesAreSignedIntegers)
{
    const ordered_json json = ExportOf("22,mrw0142a,2003/04/05,21:05:28,,,0:10,-30\r\n"
                                       "22,mrw0142a,2003/04/06,21:05:28,,,0:10,32767\r\n");
    ASSERT_EQ(json["DupDetails"].size(), 2u);
    EXPECT_TRUE(json["DupDetails"][0]["Charge"].is_number_integer());
    EXPECT_EQ(json["DupDetails"][0]["Charge"].get<int>(), -30);
    EXPECT_EQ(json["DupDetails"][1]["Charge"].get<int>(), 32767);
}

TEST(StatementJson, SummaryValuesTheFileDoesNotSetAreEmptyTexts)
{
    const ordered_json json = ExportOf("02,ご請求金額,980\r\n");
    const ordered_json& summary = json["summary"];
    ASSERT_EQ(summary.size(), 10u);
    for (const auto& [name, value] : summary.items()) {
        ASSERT_TRUE(value.is_string()) << name;
        EXPECT_EQ(value.get<std::string>(), name == "txtTotal" ? "980" : "") << name;
    }
    EXPECT_TRUE(json["TelDetails"].is_array() && json["TelDetails"].empty());
    EXPECT_TRUE(json["DupDetails"].is_array() && json["DupDetails"].empty());
    EXPECT_TRUE(json["error"].is_null());
}

TEST(StatementJson, AFailedLoadKeepsWhatWasReadAndGivesTheMessage)
{
    const Loaded loaded = Load("01,ご利用明細,03-0142-7788,住宅用,2003/04/01～2003/04/30\r\n"
                               "12,03-0142-7788,2003/04/01,09:05:03,03-0263-1150,東京,3:07,10,市内\r\n"
                               "12,03-0142-7788,2003/04/02,10:00:00,03-0263-1150,東京,1:00,無料,市内\r\n"
                               "12,03-0142-7788,2003/04/03,11:00:00,03-0263-1150,東京,1:00,10,市内\r\n");
    ASSERT_TRUE(loaded.failure);
    const ordered_json json = ordered_json::parse(ExportText(loaded));

    EXPECT_EQ(json["summary"]["txtTelNum"], "03-0142-7788");
    ASSERT_EQ(json["TelDetails"].size(), 1u);
    EXPECT_EQ(json["TelDetails"][0]["StartTime"], "2003/04/01 9:05:03");
    ASSERT_TRUE(json["error"].is_object());
    EXPECT_EQ(json["error"].size(), 1u);
    const std::string message = json["error"]["message"].get<std::string>();
    EXPECT_EQ(message, Utf8(loaded.failure->message));
    EXPECT_NE(message.find("無料"), std::string::npos) << message;
    // Every key is still there, in the same order as after a complete load.
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    EXPECT_EQ(keys,
        (std::vector<std::string>{"summary", "TelDetails", "DupDetails", "error", "statementRecords", "replaced"}));
}

TEST(StatementJson, SaysWhereBytesWereReadAsReplacementCharacters)
{
    // あい in code page 932 after a UTF-8 byte-order mark: no UTF-8.
    Loaded loaded;
    loaded.failure = statement::LoadStatementFromBytes("\xEF\xBB\xBF"
                                                       "02,x,1\r\n02,\x82\xA0\x82\xA2,15\r\n",
        u"fixture.csv", loaded.statement);
    const ordered_json json = ordered_json::parse(ExportText(loaded));
    EXPECT_EQ(json["statementRecords"], 2);
    EXPECT_EQ(
        json["replaced"], ordered_json::parse(R"({"places": 4, "line": 2, "text": "02,\uFFFD\uFFFD\uFFFD\uFFFD,15"})"));
}

TEST(StatementJson, AnExportLargerThanTheWritersBufferIsWrittenWholeOnce)
{
    // About 150 bytes of JSON a call: several times the 64 KiB gathered at a time.
    constexpr int kCalls = 3000;
    std::string text;
    for (int i = 1; i <= kCalls; ++i)
        text += "12,03-1111-" + std::to_string(1000 + i) + ",2003/04/01,9:00:00,06-1111-2222,大阪,1:00,"
            + std::to_string(i % 1000) + ",県外\n";
    const Loaded loaded = Load(text);
    ASSERT_FALSE(loaded.failure);
    const std::string exported = ExportText(loaded);
    ASSERT_GT(exported.size(), 4u * 64 * 1024);

    const ordered_json json = ordered_json::parse(exported); // one whole object, nothing after it
    ASSERT_EQ(json["TelDetails"].size(), 3000u);
    EXPECT_EQ(json["TelDetails"][0]["TelNum"], "03-1111-1001");
    EXPECT_EQ(json["TelDetails"][1499]["TelNum"], "03-1111-2500");
    EXPECT_EQ(json["TelDetails"][2999]["TelNum"], "03-1111-4000");
    EXPECT_EQ(json["TelDetails"][2999]["Charge"], 0);
    EXPECT_EQ(exported.find("03-1111-2500"), exported.rfind("03-1111-2500"));
}

} // namespace
