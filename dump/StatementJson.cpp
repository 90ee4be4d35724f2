#include "dump/StatementJson.h"

#include "locale/CodePage.h"
#include "statement/Conversions.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <ostream>
#include <string>
#include <string_view>

namespace dump {
namespace {

// The text is built in memory and handed to the stream whenever this much has
// gathered, so a statement at the tables' limit is never held whole.
constexpr std::size_t kFlushBytes = 64 * 1024;

// Writes JSON through RapidJSON's streaming writer, which does all the
// escaping; values are given here as the statement holds them (UTF-16).
class JsonOut {
public:
    explicit JsonOut(std::ostream& out)
        : out_(out)
        , writer_(buffer_)
    {
    }

    void Key(std::string_view name) { writer_.Key(name.data(), static_cast<rapidjson::SizeType>(name.size())); }

    void Text(std::u16string_view text)
    {
        // Most values (numbers, times, IDs) are ASCII, which UTF-8 writes
        // unchanged into the reused buffer; any other goes the general way.
        utf8_.resize(text.size());
        char* out = utf8_.data();
        for (const char16_t unit : text) {
            if (unit >= 0x80) {
                utf8_ = platform::utf8::Encode(text);
                break;
            }
            *out++ = static_cast<char>(unit);
        }
        writer_.String(utf8_.data(), static_cast<rapidjson::SizeType>(utf8_.size()));
    }

    void Text(std::string_view name, std::u16string_view text)
    {
        Key(name);
        Text(text);
    }

    void Integer(std::string_view name, int value)
    {
        Key(name);
        writer_.Int(value);
    }

    void Null() { writer_.Null(); }
    void StartObject() { writer_.StartObject(); }
    void EndObject() { writer_.EndObject(); }
    void StartArray(std::string_view name)
    {
        Key(name);
        writer_.StartArray();
    }
    void EndArray() { writer_.EndArray(); }

    // Passes on what has gathered once there is enough of it, or always when
    // the text is complete.
    void Flush(bool always = false)
    {
        if (buffer_.GetSize() == 0 || (!always && buffer_.GetSize() < kFlushBytes))
            return;
        out_.write(buffer_.GetString(), static_cast<std::streamsize>(buffer_.GetSize()));
        buffer_.Clear();
    }

private:
    std::ostream& out_;
    rapidjson::StringBuffer buffer_;
    rapidjson::Writer<rapidjson::StringBuffer> writer_;
    std::string utf8_;
};

void WriteSummary(JsonOut& json, const statement::StatementSummary& summary)
{
    json.Key("summary");
    json.StartObject();
    json.Text("txtTelNum", summary.txtTelNum);
    json.Text("txtDateStart", summary.txtDateStart);
    json.Text("txtDateEnd", summary.txtDateEnd);
    json.Text("txtTotal", summary.txtTotal);
    json.Text("txtCountTel", summary.txtCountTel);
    json.Text("txtTimeTel", summary.txtTimeTel);
    json.Text("txtSubtotalTel", summary.txtSubtotalTel);
    json.Text("txtCountDup", summary.txtCountDup);
    json.Text("txtTimeDup", summary.txtTimeDup);
    json.Text("txtSubtotalDup", summary.txtSubtotalDup);
    json.EndObject();
}

void WriteTelDetails(JsonOut& json, const statement::TelDetails& table)
{
    json.StartArray("TelDetails");
    for (const statement::TelDetail& detail : table) {
        json.StartObject();
        json.Text("TelNum", detail.TelNum);
        json.Text("StartTime", statement::FormatDateTime(detail.StartTime));
        json.Text("DestTelNum", detail.DestTelNum);
        json.Text("DestArea", detail.DestArea);
        json.Text("Duration", detail.Duration);
        json.Integer("Charge", detail.Charge);
        json.Text("CallKind", detail.CallKind);
        json.EndObject();
        json.Flush();
    }
    json.EndArray();
}

void WriteDupDetails(JsonOut& json, const statement::DupDetails& table)
{
    json.StartArray("DupDetails");
    for (const statement::DupDetail& detail : table) {
        json.StartObject();
        json.Text("DupId", detail.DupId);
        json.Text("StartTime", statement::FormatDateTime(detail.StartTime));
        json.Text("Duration", detail.Duration);
        json.Integer("Charge", detail.Charge);
        json.EndObject();
        json.Flush();
    }
    json.EndArray();
}

void WriteError(JsonOut& json, const statement::LoadResult& failure)
{
    json.Key("error");
    if (!failure) {
        json.Null();
        return;
    }
    json.StartObject();
    json.Text("message", failure->message);
    json.EndObject();
}

} // namespace

void WriteStatementJson(std::ostream& out, const statement::Statement& statement, const statement::LoadResult& failure)
{
    JsonOut json(out);
    json.StartObject();
    WriteSummary(json, statement.summary);
    WriteTelDetails(json, statement.telDetails);
    WriteDupDetails(json, statement.dupDetails);
    WriteError(json, failure);
    json.EndObject();
    json.Flush(true);
}

} // namespace dump
