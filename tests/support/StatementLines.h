#pragma once

#include "statement/Model.h"
#include "statement/StatementReader.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

// Reads statement lines, written here in UTF-8, as the CP932 file a carrier writes.
inline void LoadLines(statement::Statement& statement, const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    const std::string bytes = Cp932(text);
    const auto failure = statement::LoadStatementFromBytes(bytes, u"test.csv", statement);
    ASSERT_FALSE(failure) << locale::utf8::Encode(failure->message);
}

// A "12" record: number, date, time, called number, area, duration, charge, kind.
inline std::string Call(std::string_view date, std::string_view time, std::string_view area, std::string_view duration,
    std::string_view charge, std::string_view destination = "042-033-2782")
{
    return "\"12\",\"03-0142-7788\",\"" + std::string(date) + "\",\"" + std::string(time) + "\",\""
        + std::string(destination) + "\",\"" + std::string(area) + "\",\"" + std::string(duration) + "\",\""
        + std::string(charge) + "\",\"県内\"";
}

// A "22" record: ID, date, time, two ignored fields, duration, charge.
inline std::string Connection(std::string_view id, std::string_view date, std::string_view time,
    std::string_view duration, std::string_view charge)
{
    return "\"22\",\"" + std::string(id) + "\",\"" + std::string(date) + "\",\"" + std::string(time)
        + "\",\"x\",\"y\",\"" + std::string(duration) + "\",\"" + std::string(charge) + "\"";
}

// Three calls and a connection in a period of four days; the summary's call
// charge is 10 yen short of the rows', and its total leaves out other charges.
inline const std::vector<std::string> kStatementThatDoesNotAddUp{
    "01,ご利用明細,03-1111-2222,住宅用,2003/04/01～2003/04/04",
    "02,ご請求金額,\"1,000\"",
    "10,電話サービス,3,0:10:00,200",
    "12,03-1111-2222,2003/04/01,08:48:02,06-0318-2290,大阪,5:00,120,県外",
    "12,03-1111-2222,2003/04/01,09:00:00,03-0263-1150,東京,2:00,10,市内",
    "12,03-1111-2222,2003/04/04,10:00:00,090-0071-4415,携帯電話,3:00,80,携帯",
    "20,ダイヤルアップ接続サービス,1,0:30:00,610",
    "22,user01,2003/04/03,21:00:00,,,30:00,610",
};
