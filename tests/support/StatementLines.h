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
