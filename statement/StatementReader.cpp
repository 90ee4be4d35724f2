#include "statement/StatementReader.h"

#include "locale/CodePage.h"
#include "statement/Conversions.h"
#include "statement/FieldReader.h"
#include "statement/FixedForms.h"
#include "statement/RecordMessages.h"
#include "statement/ReplacedBytes.h"
#include "statement/StatementEncoding.h"
#include "statement/StatementFile.h"

#include <algorithm>
#include <type_traits>

namespace statement {
namespace {

// The period of a "01" record is split at a full-width tilde. A file re-saved
// through another Japanese mapping writes the same character as a wave dash,
// and the target system's text comparison also matches the half-width tilde.
constexpr std::u16string_view kPeriodSeparators = u"\uFF5E\u301C~";

// How the record loop reads the fields of a text in one encoding: the unit
// its field reader splits, and the decoding of a field into UTF-16, which
// writes no more units than the field has.
struct Utf16Fields {
    using Unit = char16_t;
    static std::size_t Decode(std::u16string_view field, char16_t* out)
    {
        std::copy(field.begin(), field.end(), out);
        return field.size();
    }
};

// Most fields are a few ASCII bytes, each its own unit in both encodings
// read as bytes: those are copied here, and the rest of a field from its
// first other byte on is decoded.
template <std::size_t (*DecodeRest)(std::string_view, char16_t*)>
std::size_t DecodeBytes(std::string_view field, char16_t* out)
{
    for (std::size_t i = 0; i < field.size(); ++i) {
        const auto byte = static_cast<unsigned char>(field[i]);
        if (byte >= 0x80)
            return i + DecodeRest(field.substr(i), out + i);
        out[i] = byte;
    }
    return field.size();
}

struct Cp932Fields {
    using Unit = char;
    static std::size_t Decode(std::string_view field, char16_t* out)
    {
        return DecodeBytes<locale::cp932::DecodeInto>(field, out);
    }
};

struct Utf8Fields {
    using Unit = char;
    static std::size_t Decode(std::string_view field, char16_t* out)
    {
        return DecodeBytes<locale::utf8::DecodeInto>(field, out);
    }
};

// The field without leading and trailing spaces. A space byte is a space in
// every encoding read here, so bytes trim as their text does.
template <typename Unit> std::basic_string_view<Unit> TrimmedField(std::basic_string_view<Unit> field)
{
    const std::size_t first = field.find_first_not_of(Unit(' '));
    if (first == std::basic_string_view<Unit>::npos)
        return {};
    return field.substr(first, field.find_last_not_of(Unit(' ')) - first + 1);
}

// A UTF-16 copy of a field's text in a buffer that only ever grows, so that
// the rows of a file need no allocation each.
class DecodeBuffer {
public:
    template <typename Fields> std::u16string_view Decode(std::basic_string_view<typename Fields::Unit> field)
    {
        if (units_.size() < field.size())
            units_.resize(field.size());
        return {units_.data(), Fields::Decode(field, units_.data())};
    }

    std::u16string_view Hold(std::u16string_view text) { return Decode<Utf16Fields>(text); }

private:
    std::u16string units_;
};

template <typename Fields> class RecordLoop {
public:
    using Unit = typename Fields::Unit;
    using View = std::basic_string_view<Unit>;

    RecordLoop(View text, std::u16string_view fileName, Statement& statement)
        : fields_(text)
        , messages_(fileName)
        , statement_(statement)
    {
        // Room for as many rows as a text of this size can plausibly hold, so
        // the tables do not move their rows as they grow. The rows' texts come
        // from pieces of the text, so they fit in as many units as it has.
        constexpr std::size_t kShortestLikelyRecord = 64;
        const int rows
            = static_cast<int>(std::min<std::size_t>(TelDetails::kMaxRows, text.size() / kShortestLikelyRecord));
        statement_.telDetails.Reserve(rows, text.size());
        statement_.dupDetails.Reserve(rows, text.size());
    }

    LoadResult Run()
    {
        View field;
        // The first failure ends the read: what follows is neither kept nor
        // allowed to replace its message.
        while (!failure_ && !fields_.AtEnd() && ReadField(field)) {
            const View code = TrimmedField(field);
            recordLine_ = fields_.FieldLine();
            if (code.size() != 2)
                continue;
            if (IsStatementRecord(code))
                ++statement_.recordsFound;
            if (IsCode(code, "01"))
                ReadHeader();
            else if (IsCode(code, "02"))
                ReadTotal();
            else if (IsCode(code, "10"))
                ReadSubtotal(u"10", &StatementSummary::txtCountTel, &StatementSummary::txtTimeTel,
                    &StatementSummary::txtSubtotalTel);
            else if (IsCode(code, "20"))
                ReadSubtotal(u"20", &StatementSummary::txtCountDup, &StatementSummary::txtTimeDup,
                    &StatementSummary::txtSubtotalDup);
            else if (IsCode(code, "12"))
                ReadCall();
            else if (IsCode(code, "22"))
                ReadConnection();
            // "03", "11", "21" and every other field are passed over on their own.
        }
        return failure_;
    }

private:
    // A code is two ASCII characters, and only the same two units decode to them.
    static bool IsCode(View field, const char (&code)[3])
    {
        return field[0] == Unit(code[0]) && field[1] == Unit(code[1]);
    }

    static bool IsStatementRecord(View code)
    {
        return IsCode(code, "01") || IsCode(code, "02") || IsCode(code, "10") || IsCode(code, "20")
            || IsCode(code, "12") || IsCode(code, "22");
    }

    // The next field; false (and the load fails) when its quote never closes,
    // for then it has swallowed the rest of the file.
    bool ReadField(View& field)
    {
        field = fields_.Read();
        if (fields_.QuoteNeverClosed()) {
            failure_ = messages_.QuoteNeverClosed(fields_.FieldLine());
            return false;
        }
        return true;
    }

    void StartRecord(std::u16string_view code, int fieldCount)
    {
        code_ = code;
        fieldCount_ = fieldCount;
        fieldsRead_ = 0;
    }

    // The next field of the current record; false (and the load fails) when the
    // file ends first.
    bool Next(View& field)
    {
        if (failure_)
            return false;
        if (fields_.AtEnd()) {
            failure_ = messages_.EndsInsideRecord(recordLine_, code_, fieldCount_, fieldsRead_);
            return false;
        }
        if (!ReadField(field))
            return false;
        ++fieldsRead_;
        return true;
    }

    bool Skip()
    {
        View ignored;
        return Next(ignored);
    }

    // The next field as text, valid until the next field is read.
    bool NextText(std::u16string_view& value, DecodeBuffer& buffer)
    {
        View field;
        if (!Next(field))
            return false;
        value = Decoded(field, buffer);
        return true;
    }

    // The text of a field just read, or of a part of it. A field read out of
    // a quote with a doubled quote in it lives only until the next field is
    // read, so it is copied. Bytes are decoded as the field is written, quotes
    // and all, and the field read again from that text: taking a quote out of
    // the bytes could join the bytes around it into a character the file does
    // not hold. Its text is then the whole field, still to be trimmed.
    std::u16string_view Decoded(View field, DecodeBuffer& buffer)
    {
        if (!fields_.IsInText(field)) {
            if constexpr (std::is_same_v<Unit, char16_t>)
                return buffer.Hold(field);
            else
                return buffer.Hold(FieldReader(written_.Decode<Fields>(fields_.WrittenField())).Read());
        }
        if constexpr (std::is_same_v<Unit, char16_t>)
            return field;
        else
            return buffer.Decode<Fields>(field);
    }

    bool NextTrimmedView(std::u16string_view& value)
    {
        View field;
        if (!Next(field))
            return false;
        value = TrimSpacesView(Decoded(field, value_));
        return true;
    }

    bool NextTrimmed(std::u16string& value)
    {
        std::u16string_view text;
        if (!NextTrimmedView(text))
            return false;
        value.assign(text);
        return true;
    }

    // A row's text, decoded straight into the texts its table keeps.
    bool NextTrimmed(std::u16string_view& value, TextArena& texts)
    {
        View field;
        if (!Next(field))
            return false;
        if (!fields_.IsInText(field)) {
            value = texts.Add(TrimSpacesView(Decoded(field, value_)));
            return true;
        }
        field = TrimmedField(field);
        value = texts.Keep(Fields::Decode(field, texts.Room(field.size())));
        return true;
    }

    bool NextStartTime(DateTime& value, std::u16string_view what)
    {
        View dateField;
        if (!Next(dateField))
            return false;
        // A field read out of a quote with a doubled quote in it lives only
        // until the next field is read.
        std::optional<std::u16string_view> heldDate;
        if (!fields_.IsInText(dateField))
            heldDate = Decoded(dateField, date_);
        View timeField;
        if (!Next(timeField))
            return false;
        if (!heldDate) {
            if (const auto fixed = fixed_forms::ReadStartTime(dateField, timeField)) {
                value = *fixed;
                return true;
            }
        }
        const std::u16string_view date = heldDate ? *heldDate : Decoded(dateField, date_);
        const std::u16string_view time = Decoded(timeField, value_);
        const auto parsed = ParseJoinedDateTime(date, time);
        if (!parsed) {
            failure_ = messages_.NotADateTime(fields_.FieldLine(), what, date, time);
            return false;
        }
        value = *parsed;
        return true;
    }

    bool NextCharge(std::int16_t& value, std::u16string_view what)
    {
        View field;
        if (!Next(field))
            return false;
        if (const auto fixed = fixed_forms::ReadCharge(field)) {
            value = *fixed;
            return true;
        }
        const std::u16string_view text = Decoded(field, value_);
        const auto parsed = ParseCharge(text);
        if (!parsed) {
            failure_ = messages_.NotACharge(fields_.FieldLine(), what, text);
            return false;
        }
        value = *parsed;
        return true;
    }

    // Writes one of the summary values.
    void Write(SummaryValues::Value value, std::u16string text)
    {
        statement_.summary.*value = std::move(text);
        statement_.summaryWritten.Add(value);
    }

    void ReadHeader()
    {
        StartRecord(u"01", 4);
        std::u16string_view telNum;
        if (!Skip() || !NextTrimmedView(telNum))
            return;
        Write(&StatementSummary::txtTelNum, std::u16string(telNum));
        std::u16string_view period;
        if (!Skip() || !NextText(period, value_))
            return;
        const std::size_t split = period.find_first_of(kPeriodSeparators);
        const std::u16string_view start = period.substr(0, split);
        const auto startDate = ParseDateTime(start);
        if (startDate)
            Write(&StatementSummary::txtDateStart, FormatShortDate(*startDate));
        if (split == std::u16string_view::npos) {
            failure_ = messages_.NotAPeriod(fields_.FieldLine(), period);
            return;
        }
        if (!startDate) {
            failure_ = messages_.NotADate(fields_.FieldLine(), u"利用期間の開始日", start);
            return;
        }
        const std::u16string_view end = period.substr(split + 1);
        const auto endDate = ParseDateTime(end);
        if (!endDate) {
            failure_ = messages_.NotADate(fields_.FieldLine(), u"利用期間の終了日", end);
            return;
        }
        Write(&StatementSummary::txtDateEnd, FormatShortDate(*endDate));
    }

    void ReadTotal()
    {
        StartRecord(u"02", 2);
        std::u16string_view total;
        if (Skip() && NextTrimmedView(total))
            Write(&StatementSummary::txtTotal, FormatGrouped(total));
    }

    void ReadSubtotal(
        std::u16string_view code, SummaryValues::Value count, SummaryValues::Value time, SummaryValues::Value subtotal)
    {
        StartRecord(code, 4);
        std::u16string_view value;
        if (!Skip() || !NextTrimmedView(value))
            return;
        Write(count, FormatGrouped(value));
        if (!NextTrimmedView(value))
            return;
        Write(time, std::u16string(value));
        if (!NextTrimmedView(value))
            return;
        Write(subtotal, FormatGrouped(value));
    }

    void ReadCall()
    {
        StartRecord(u"12", 8);
        if (statement_.telDetails.IsFull()) {
            failure_ = messages_.TableFull(recordLine_, u"電話サービス");
            return;
        }
        // The row joins the table only once all its fields have been read, so a
        // record cut short never shows as a row the file did not hold.
        TextArena& texts = statement_.telDetails.Texts();
        TelDetail row;
        if (NextTrimmed(row.TelNum, texts) && NextStartTime(row.StartTime, u"通話開始日時")
            && NextTrimmed(row.DestTelNum, texts) && NextTrimmed(row.DestArea, texts)
            && NextTrimmed(row.Duration, texts) && NextCharge(row.Charge, u"通話料金")
            && NextTrimmed(row.CallKind, texts))
            statement_.telDetails.Append(row);
    }

    void ReadConnection()
    {
        StartRecord(u"22", 7);
        if (statement_.dupDetails.IsFull()) {
            failure_ = messages_.TableFull(recordLine_, u"ダイヤルアップ接続サービス");
            return;
        }
        TextArena& texts = statement_.dupDetails.Texts();
        DupDetail row;
        if (NextTrimmed(row.DupId, texts) && NextStartTime(row.StartTime, u"接続開始日時") && Skip() && Skip()
            && NextTrimmed(row.Duration, texts) && NextCharge(row.Charge, u"接続料金"))
            statement_.dupDetails.Append(row);
    }

    BasicFieldReader<Unit> fields_;
    RecordMessages messages_;
    Statement& statement_;
    LoadResult failure_;
    int recordLine_ = 1;
    std::u16string_view code_;
    int fieldCount_ = 0;
    int fieldsRead_ = 0;
    // The text of a date field, kept while its time field is read, and of any
    // other field that is converted rather than kept.
    DecodeBuffer date_;
    DecodeBuffer value_;
    DecodeBuffer written_;
};

// The records of statement bytes, read field by field in their encoding
// without decoding the text as a whole: only the fields that become values
// are decoded. UTF-16 is decoded whole first.
LoadResult ReadRecords(std::string_view bytes, std::u16string_view fileName, Statement& statement)
{
    const StatementEncoding encoding = DetectStatementEncoding(bytes);
    const std::string_view text = bytes.substr(TextStart(bytes, encoding));
    switch (encoding) {
    case StatementEncoding::Unreadable:
        return RecordMessages(fileName).UnreadableEncoding();
    case StatementEncoding::NotText:
        return RecordMessages(fileName).NotText();
    case StatementEncoding::Utf16LittleEndian:
    case StatementEncoding::Utf16BigEndian:
        statement.replaced = FindReplacedBytes(text, encoding);
        return RecordLoop<Utf16Fields>(*DecodeStatementText(bytes), fileName, statement).Run();
    case StatementEncoding::Utf8:
        statement.replaced = FindReplacedBytes(text, encoding);
        return RecordLoop<Utf8Fields>(text, fileName, statement).Run();
    case StatementEncoding::Cp932:
        break;
    }
    statement.replaced = FindReplacedBytes(text, encoding);
    return RecordLoop<Cp932Fields>(text, fileName, statement).Run();
}

// Steps shared by both ways in: empty the tables, let the windows close, read,
// and always let the windows follow the tables afterwards.
template <typename ReadText> LoadResult Load(Statement& statement, const LoadCallbacks& callbacks, ReadText readText)
{
    statement.telDetails.Clear();
    statement.dupDetails.Clear();
    statement.recordsFound = 0;
    statement.replaced = {};
    statement.summaryWritten.Clear();
    if (callbacks.startOfLoad)
        callbacks.startOfLoad();
    const LoadResult result = readText();
    if (callbacks.endOfLoad)
        callbacks.endOfLoad();
    return result;
}

} // namespace

std::u16string PathText(const std::filesystem::path& path)
{
    const std::u8string name = path.u8string();
    return locale::utf8::Decode(std::string_view(reinterpret_cast<const char*>(name.data()), name.size()));
}

LoadResult LoadStatementFromBytes(
    std::string_view bytes, std::u16string_view fileName, Statement& statement, const LoadCallbacks& callbacks)
{
    return Load(statement, callbacks, [&]() -> LoadResult {
        if (bytes.size() > kMaxStatementBytes)
            return RecordMessages(fileName).TooLarge();
        return ReadRecords(bytes, fileName, statement);
    });
}

LoadResult LoadStatement(const std::filesystem::path& path, Statement& statement, const LoadCallbacks& callbacks)
{
    const std::u16string fileName = PathText(path);
    return Load(statement, callbacks, [&]() -> LoadResult {
        const RecordMessages messages(fileName);
        LoadResult failure;
        const std::optional<std::string> bytes = ReadStatementFile(path, messages, failure);
        if (!bytes)
            return failure;
        // The file is closed; its bytes go when the rows have their texts.
        return ReadRecords(*bytes, fileName, statement);
    });
}

} // namespace statement
