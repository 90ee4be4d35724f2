#pragma once

#include "statement/Model.h"

#include <string_view>

namespace dump {

/// Writes what a load met besides its values, in either export's writer:
/// "statementRecords", how many statement records the file held (none: it is
/// no statement), and "replaced", null or where bytes that are no text were
/// read as U+FFFD ({"places", "line", "text"} of the first).
template <typename Json> void WriteLoadFacts(Json& json, const statement::Statement& statement)
{
    json.Integer("statementRecords", statement.recordsFound);
    json.Key("replaced");
    const statement::ReplacedBytes& replaced = statement.replaced;
    if (replaced.places == 0) {
        json.Null();
        return;
    }
    json.StartObject();
    json.Integer("places", replaced.places);
    json.Integer("line", replaced.firstLine);
    json.Text("text", replaced.firstLineText);
    json.EndObject();
}

} // namespace dump
