// Any bytes read as a statement and exported. The export writes rows without
// escapes on its own and hands every other text to RapidJSON; the whole must
// be byte for byte what RapidJSON's writer gives for the same values.
#include "fuzz/FuzzSupport.h"

#include "dump/StatementJson.h"
#include "locale/CodePage.h"
#include "statement/Conversions.h"

#include <rapidjson/writer.h>

#include <sstream>

namespace {

using namespace statement;
// A plain stream for the writer (RapidJSON's own string buffer offsets a null
// pointer before its first allocation).
struct StringStream {
    using Ch = char;
    // These members, with Ch, are what rapidjson::Writer uses of its output stream. Flush has
    // nothing to do, because Put has already stored the byte in text.
    void Put(char c) { text.push_back(c); }
    void Flush() { }
    std::string text;
};

using Writer = rapidjson::Writer<StringStream>;

// Writes one member: the key, then the value as a JSON string. The length is passed along, so a
// U+0000 inside a text is written as an escape and does not end the string early. Encode turns a
// lone surrogate into U+FFFD, so the writer gets valid UTF-8.
void Text(Writer& writer, const char* name, std::u16string_view text)
{
    writer.Key(name);
    const std::string utf8 = locale::utf8::Encode(text);
    writer.String(utf8.data(), static_cast<rapidjson::SizeType>(utf8.size()));
}

// The charge goes out as a JSON number, without quotes, unlike the other fields of a row.
void Charge(Writer& writer, std::int16_t charge)
{
    writer.Key("Charge");
    writer.Int(charge);
}

// The export as RapidJSON alone writes it.
std::string ExpectedJson(const Statement& statement, const LoadResult& failure)
{
    // The writer holds a reference to the stream, so the stream is declared first and outlives it.
    // The order of the calls below is part of the expected result: a member added or moved in the
    // export must be added or moved at the same place here, or the bytes differ.
    StringStream stream;
    Writer writer(stream);
    writer.StartObject();
    writer.Key("summary");
    writer.StartObject();
    const StatementSummary& s = statement.summary;
    Text(writer, "txtTelNum", s.txtTelNum);
    Text(writer, "txtDateStart", s.txtDateStart);
    Text(writer, "txtDateEnd", s.txtDateEnd);
    Text(writer, "txtTotal", s.txtTotal);
    Text(writer, "txtCountTel", s.txtCountTel);
    Text(writer, "txtTimeTel", s.txtTimeTel);
    Text(writer, "txtSubtotalTel", s.txtSubtotalTel);
    Text(writer, "txtCountDup", s.txtCountDup);
    Text(writer, "txtTimeDup", s.txtTimeDup);
    Text(writer, "txtSubtotalDup", s.txtSubtotalDup);
    writer.EndObject();
    writer.Key("TelDetails");
    writer.StartArray();
    for (const TelDetail& row : statement.telDetails) {
        writer.StartObject();
        Text(writer, "TelNum", row.TelNum);
        // StartTime is held as a date value, not as text, so it takes the same form as
        // FormatDateTime gives.
        Text(writer, "StartTime", FormatDateTime(row.StartTime));
        Text(writer, "DestTelNum", row.DestTelNum);
        Text(writer, "DestArea", row.DestArea);
        Text(writer, "Duration", row.Duration);
        Charge(writer, row.Charge);
        Text(writer, "CallKind", row.CallKind);
        writer.EndObject();
    }
    writer.EndArray();
    writer.Key("DupDetails");
    writer.StartArray();
    for (const DupDetail& row : statement.dupDetails) {
        writer.StartObject();
        Text(writer, "DupId", row.DupId);
        Text(writer, "StartTime", FormatDateTime(row.StartTime));
        Text(writer, "Duration", row.Duration);
        Charge(writer, row.Charge);
        writer.EndObject();
    }
    writer.EndArray();
    // The member is written on success too, as null, so a reader finds the same keys either way.
    // The same holds for "replaced" below, where zero places gives null.
    writer.Key("error");
    if (failure) {
        writer.StartObject();
        Text(writer, "message", failure->message);
        writer.EndObject();
    } else {
        writer.Null();
    }
    writer.Key("statementRecords");
    writer.Int(statement.recordsFound);
    writer.Key("replaced");
    if (statement.replaced.places == 0) {
        writer.Null();
    } else {
        writer.StartObject();
        writer.Key("places");
        writer.Int(statement.replaced.places);
        writer.Key("line");
        writer.Int(statement.replaced.firstLine);
        Text(writer, "text", statement.replaced.firstLineText);
        writer.EndObject();
    }
    writer.EndObject();
    // The text is complete only now, after the outermost EndObject.
    return stream.text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Statement statement;
    // A refused input is not skipped: what the statement holds after the failure is exported along
    // with it, which is how the "error" object gets compared.
    const LoadResult failure = LoadStatementFromBytes(fuzz::Bytes(data, size), u"fuzz.csv", statement);
    std::ostringstream out;
    dump::WriteStatementJson(out, statement, failure);
    FUZZ_CHECK(out.str() == ExpectedJson(statement, failure));
    return 0;
}
