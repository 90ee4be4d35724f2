#include "dump/AnalysisJson.h"

#include "dump/JsonOut.h"
#include "dump/LoadFacts.h"

namespace dump {
namespace {

void OptionalInteger(JsonOut& json, std::string_view name, const std::optional<std::int64_t>& value)
{
    json.Key(name);
    if (value)
        json.Integer(*value);
    else
        json.Null();
}

void WriteChecks(JsonOut& json, const analysis::Check& check)
{
    json.StartArray("checks");
    for (const analysis::CheckItem& item : check) {
        json.StartObject();
        json.Key("name");
        const std::string_view name = analysis::ExportName(item.name);
        json.Text(std::u16string(name.begin(), name.end()));
        OptionalInteger(json, "statement", item.statementValue);
        OptionalInteger(json, "details", item.detailsValue);
        json.Key("matches");
        if (const std::optional<bool> matches = item.Matches())
            json.Boolean(*matches);
        else
            json.Null();
        json.Key("reason");
        if (item.reason == analysis::CheckReason::None) {
            json.Null();
        } else {
            const std::string_view reason = analysis::ExportName(item.reason);
            json.Text(std::u16string(reason.begin(), reason.end()));
        }
        json.EndObject();
    }
    json.EndArray();
}

void WriteBreakdown(JsonOut& json, std::string_view name, const analysis::Breakdown& breakdown)
{
    json.StartArray(name);
    for (const analysis::BreakdownEntry& entry : breakdown) {
        json.StartObject();
        json.Text("key", entry.key);
        json.Integer("count", entry.count);
        OptionalInteger(json, "seconds", entry.seconds);
        json.Integer("charge", entry.charge);
        json.EndObject();
        json.Flush();
    }
    json.EndArray();
}

} // namespace

void WriteAnalysisJson(
    std::ostream& out, const statement::Statement& statement, const analysis::StatementAnalysis& analysis)
{
    JsonOut json(out);
    json.StartObject();
    json.Key("complete");
    json.Boolean(analysis.complete);
    json.Key("error");
    if (analysis.error) {
        json.StartObject();
        json.Text("message", *analysis.error);
        json.EndObject();
    } else {
        json.Null();
    }
    WriteLoadFacts(json, statement);
    WriteChecks(json, analysis.check);

    json.Key("calls");
    json.StartObject();
    WriteBreakdown(json, "byDay", analysis.calls.byDay);
    WriteBreakdown(json, "byArea", analysis.calls.byArea);
    WriteBreakdown(json, "byKind", analysis.calls.byKind);
    WriteBreakdown(json, "byNumber", analysis.calls.byNumber);
    json.EndObject();

    json.Key("connections");
    json.StartObject();
    WriteBreakdown(json, "byDay", analysis.connections.byDay);
    json.EndObject();

    json.EndObject();
    json.Flush(true);
}

} // namespace dump
