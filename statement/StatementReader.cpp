#include "statement/StatementReader.h"

#include "locale/CodePage.h"
#include "locale/Locale.h"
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

// Room for a UTF-16 copy of a field's text in a buffer that only ever grows,
// so that the rows of a file need no allocation each. It is not copied as it
// grows: what it held is no longer needed then.
class DecodeBuffer {
public:
    char16_t* Room(std::size_t units)
    {
        if (units_.size() < units) {
            units_ = std::u16string();
            units_.resize(units);
        }
        return units_.data();
    }

    std::u16string_view Held(std::size_t units) const { return {units_.data(), units}; }

private:
    std::u16string units_;
};

// The text without its leading and trailing spaces, trimmed where it is.
void TrimSpacesInPlace(std::u16string& text)
{
    text.erase(text.find_last_not_of(u' ') + 1);
    text.erase(0, text.find_first_not_of(u' '));
}

// FormatGrouped of a text that is a number. A text that is no number is kept
// as it is (and may be as long as the file), and so is a number of more digits
// than any count or charge: grouping a file of digits would take more memory
// than the file and its text together.
std::optional<std::u16string> GroupedNumber(std::u16string_view text)
{
    constexpr std::size_t kLongestGrouped = 4096;
    if (text.size() > kLongestGrouped || !locale::ja::ReadNumber(text))
        return std::nullopt;
    return FormatGrouped(text);
}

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

    // How many units the text of the field just read may take.
    std::size_t TextUnits(View field) const
    {
        return fields_.IsInText(field) ? field.size() : fields_.WrittenField().size();
    }

    // Writes the text of the field just read, or of a part of it, at out,
    // which has room for TextUnits(field) units; gives how many it wrote. A
    // field read out of a quote with a doubled quote in it is decoded as the
    // file writes it, quotes and all, and read again out of that text: taking
    // a quote out of the bytes could join the bytes around it into a
    // character the file does not hold. Its text is then the whole field,
    // still to be trimmed.
    std::size_t WriteText(View field, char16_t* out)
    {
        if (fields_.IsInText(field))
            return Fields::Decode(field, out);
        const View written = fields_.WrittenField();
        fields_.ReleaseScratch(); // field is not read again
        return ReadWrittenFieldInPlace(out, Fields::Decode(written, out));
    }

    // The text of a field just read, valid until buffer is used again.
    std::u16string_view Decoded(View field, DecodeBuffer& buffer)
    {
        if constexpr (std::is_same_v<Unit, char16_t>) {
            if (fields_.IsInText(field))
                return field;
        }
        return buffer.Held(WriteText(field, buffer.Room(TextUnits(field))));
    }

    // The next field trimmed, as a text of its own: a summary value, which
    // may be as long as the file, is never copied.
    bool NextTrimmedText(std::u16string& value)
    {
        View field;
        if (!Next(field))
            return false;
        if (fields_.IsInText(field))
            field = TrimmedField(field);
        std::u16string text(TextUnits(field), u'\0');
        text.resize(WriteText(field, text.data()));
        TrimSpacesInPlace(text);
        value = std::move(text);
        return true;
    }

    // A row's text, decoded straight into the texts its table keeps.
    bool NextTrimmed(std::u16string_view& value, TextArena& texts)
    {
        View field;
        if (!Next(field))
            return false;
        if (fields_.IsInText(field))
            field = TrimmedField(field);
        char16_t* room = texts.Room(TextUnits(field));
        const std::u16string_view trimmed = TrimSpacesView({room, WriteText(field, room)});
        std::copy(trimmed.begin(), trimmed.end(), room);
        value = texts.Keep(trimmed.size());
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
        const std::optional<locale::ja::NumberText> number = locale::ja::ReadNumber(text);
        if (number && number->fractionDigits.find_first_not_of('0') != std::string::npos)
            roundedCharge_ = std::u16string(text.substr(0, kLongestRoundedCharge));
        return true;
    }

    // Notes the row just appended to table as the table's first whose charge
    // was rounded, if it was and no earlier one was.
    template <typename Table> void NoteRoundedCharge(const Table& table, Statement::RoundedCharge& first)
    {
        if (roundedCharge_ && first.row == 0)
            first = {table.Count(), std::move(*roundedCharge_)};
        roundedCharge_.reset();
    }

    // Writes one of the summary values, shown as text, read from field.
    void Write(SummaryValues::Value value, std::u16string text)
    {
        statement_.summary.*value = std::move(text);
        statement_.summaryWritten.Add(value);
        (statement_.summaryFields.*value).clear();
    }

    // Writes a count or an amount digit-grouped, keeping the field as the file
    // wrote it where grouping changed it.
    void WriteGrouped(SummaryValues::Value value, std::u16string field)
    {
        std::optional<std::u16string> grouped = GroupedNumber(field);
        if (!grouped || *grouped == field) {
            Write(value, std::move(field));
            return;
        }
        Write(value, std::move(*grouped));
        statement_.summaryFields.*value = std::move(field);
    }

    void ReadHeader()
    {
        StartRecord(u"01", 4);
        std::u16string telNum;
        if (!Skip() || !NextTrimmedText(telNum))
            return;
        Write(&StatementSummary::txtTelNum, std::move(telNum));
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
        std::u16string total;
        if (Skip() && NextTrimmedText(total))
            WriteGrouped(&StatementSummary::txtTotal, std::move(total));
    }

    void ReadSubtotal(
        std::u16string_view code, SummaryValues::Value count, SummaryValues::Value time, SummaryValues::Value subtotal)
    {
        StartRecord(code, 4);
        std::u16string value;
        if (!Skip() || !NextTrimmedText(value))
            return;
        WriteGrouped(count, std::move(value));
        if (!NextTrimmedText(value))
            return;
        Write(time, std::move(value));
        if (!NextTrimmedText(value))
            return;
        WriteGrouped(subtotal, std::move(value));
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
            && NextTrimmed(row.CallKind, texts) && statement_.telDetails.Append(row))
            NoteRoundedCharge(statement_.telDetails, statement_.telRoundedCharge);
        roundedCharge_.reset();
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
            && NextTrimmed(row.Duration, texts) && NextCharge(row.Charge, u"接続料金")
            && statement_.dupDetails.Append(row))
            NoteRoundedCharge(statement_.dupDetails, statement_.dupRoundedCharge);
        roundedCharge_.reset();
    }

    BasicFieldReader<Unit> fields_;
    RecordMessages messages_;
    Statement& statement_;
    LoadResult failure_;
    // A charge with a fraction, as written, until its row is appended.
    static constexpr std::size_t kLongestRoundedCharge = 64;
    std::optional<std::u16string> roundedCharge_;
    int recordLine_ = 1;
    std::u16string_view code_;
    int fieldCount_ = 0;
    int fieldsRead_ = 0;
    // The text of a date field, kept while its time field is read, and of any
    // other field that is converted rather than kept.
    DecodeBuffer date_;
    DecodeBuffer value_;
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
    statement.summaryFields = {};
    statement.telRoundedCharge = {};
    statement.dupRoundedCharge = {};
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
