#include "statement/StatementReader.h"

#include "locale/CodePage.h"
#include "statement/Conversions.h"
#include "statement/FieldReader.h"
#include "statement/RecordMessages.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

namespace statement {
namespace {

// The period of a "01" record is split at a full-width tilde. A file re-saved
// through another Japanese mapping writes the same character as a wave dash,
// and the target system's text comparison also matches the half-width tilde.
constexpr std::u16string_view kPeriodSeparators = u"\uFF5E\u301C~";

class RecordLoop {
public:
    RecordLoop(std::u16string_view text, std::u16string_view fileName, Statement& statement)
        : fields_(text)
        , messages_(fileName)
        , statement_(statement)
    {
        // Room for as many rows as a text of this size can plausibly hold, so
        // the tables do not move their rows as they grow.
        constexpr std::size_t kShortestLikelyRecord = 64;
        const int rows
            = static_cast<int>(std::min<std::size_t>(TelDetails::kMaxRows, text.size() / kShortestLikelyRecord));
        statement_.telDetails.Reserve(rows);
        statement_.dupDetails.Reserve(rows);
    }

    LoadResult Run()
    {
        while (!fields_.AtEnd() && !failure_) {
            const std::u16string_view code = TrimSpacesView(fields_.Read());
            recordLine_ = fields_.FieldLine();
            if (code == u"01")
                ReadHeader();
            else if (code == u"02")
                ReadTotal();
            else if (code == u"10")
                ReadSubtotal(u"10", statement_.summary.txtCountTel, statement_.summary.txtTimeTel,
                    statement_.summary.txtSubtotalTel);
            else if (code == u"20")
                ReadSubtotal(u"20", statement_.summary.txtCountDup, statement_.summary.txtTimeDup,
                    statement_.summary.txtSubtotalDup);
            else if (code == u"12")
                ReadCall();
            else if (code == u"22")
                ReadConnection();
            // "03", "11", "21" and every other field are passed over on their own.
        }
        return failure_;
    }

private:
    void StartRecord(std::u16string_view code, int fieldCount)
    {
        code_ = code;
        fieldCount_ = fieldCount;
        fieldsRead_ = 0;
    }

    // The next field of the current record; false (and the load fails) when the
    // file ends first.
    bool Next(std::u16string_view& field)
    {
        if (failure_)
            return false;
        if (fields_.AtEnd()) {
            failure_ = messages_.EndsInsideRecord(recordLine_, code_, fieldCount_, fieldsRead_);
            return false;
        }
        field = fields_.Read();
        ++fieldsRead_;
        return true;
    }

    bool Skip()
    {
        std::u16string_view ignored;
        return Next(ignored);
    }

    // The view is valid until the next field is read.
    bool NextTrimmedView(std::u16string_view& value)
    {
        if (!Next(value))
            return false;
        value = TrimSpacesView(value);
        return true;
    }

    bool NextTrimmed(std::u16string& value)
    {
        std::u16string_view field;
        if (!Next(field))
            return false;
        value.assign(TrimSpacesView(field));
        return true;
    }

    bool NextStartTime(DateTime& value, std::u16string_view what)
    {
        std::u16string_view field;
        if (!Next(field))
            return false;
        std::u16string& joined = joinedDateTime_;
        joined.assign(field);
        if (!Next(field))
            return false;
        joined += u' ';
        joined += field;
        const auto parsed = ParseDateTime(joined);
        if (!parsed) {
            failure_ = messages_.NotADateTime(fields_.FieldLine(), what, joined);
            return false;
        }
        value = *parsed;
        return true;
    }

    bool NextCharge(std::int16_t& value, std::u16string_view what)
    {
        std::u16string_view field;
        if (!Next(field))
            return false;
        const auto parsed = ParseCharge(field);
        if (!parsed) {
            failure_ = messages_.NotACharge(fields_.FieldLine(), what, field);
            return false;
        }
        value = *parsed;
        return true;
    }

    void ReadHeader()
    {
        StartRecord(u"01", 4);
        StatementSummary& summary = statement_.summary;
        std::u16string_view period;
        if (!Skip() || !NextTrimmed(summary.txtTelNum) || !Skip() || !Next(period))
            return;
        const std::size_t split = period.find_first_of(kPeriodSeparators);
        const std::u16string_view start = period.substr(0, split);
        const auto startDate = ParseDateTime(start);
        if (startDate)
            summary.txtDateStart = FormatShortDate(*startDate);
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
        summary.txtDateEnd = FormatShortDate(*endDate);
    }

    void ReadTotal()
    {
        StartRecord(u"02", 2);
        std::u16string_view total;
        if (Skip() && NextTrimmedView(total))
            statement_.summary.txtTotal = FormatGrouped(total);
    }

    void ReadSubtotal(std::u16string_view code, std::u16string& count, std::u16string& time, std::u16string& subtotal)
    {
        StartRecord(code, 4);
        std::u16string_view value;
        if (!Skip() || !NextTrimmedView(value))
            return;
        count = FormatGrouped(value);
        if (!NextTrimmed(time) || !NextTrimmedView(value))
            return;
        subtotal = FormatGrouped(value);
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
        TelDetail row;
        if (NextTrimmed(row.TelNum) && NextStartTime(row.StartTime, u"通話開始日時") && NextTrimmed(row.DestTelNum)
            && NextTrimmed(row.DestArea) && NextTrimmed(row.Duration) && NextCharge(row.Charge, u"通話料金")
            && NextTrimmed(row.CallKind))
            statement_.telDetails.Append(std::move(row));
    }

    void ReadConnection()
    {
        StartRecord(u"22", 7);
        if (statement_.dupDetails.IsFull()) {
            failure_ = messages_.TableFull(recordLine_, u"ダイヤルアップ接続サービス");
            return;
        }
        DupDetail row;
        if (NextTrimmed(row.DupId) && NextStartTime(row.StartTime, u"接続開始日時") && Skip() && Skip()
            && NextTrimmed(row.Duration) && NextCharge(row.Charge, u"接続料金"))
            statement_.dupDetails.Append(std::move(row));
    }

    FieldReader fields_;
    RecordMessages messages_;
    Statement& statement_;
    LoadResult failure_;
    int recordLine_ = 1;
    std::u16string_view code_;
    int fieldCount_ = 0;
    int fieldsRead_ = 0;
    // The date and time fields joined, reused from row to row.
    std::u16string joinedDateTime_;
};

std::u16string PathText(const std::filesystem::path& path)
{
    const std::u8string name = path.u8string();
    return platform::utf8::Decode(std::string_view(reinterpret_cast<const char*>(name.data()), name.size()));
}

// The whole file, or the failure that kept it from being read.
std::optional<std::string> ReadFileBytes(
    const std::filesystem::path& path, const RecordMessages& messages, LoadResult& failure)
{
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        failure = messages.CannotOpen(errno);
        return std::nullopt;
    }
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        failure = messages.CannotOpen(EISDIR);
        return std::nullopt;
    }
    // Refuse a file that is too large before reading it, and read one of
    // allowed size into a buffer of its size rather than a growing one.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > kMaxStatementBytes) {
        failure = messages.TooLarge(kMaxStatementBytes);
        return std::nullopt;
    }
    std::string bytes;
    if (!error)
        bytes.reserve(static_cast<std::size_t>(size));
    // The size is only a hint: the file may change, or report none.
    char chunk[64 * 1024];
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
        if (bytes.size() + static_cast<std::size_t>(file.gcount()) > kMaxStatementBytes) {
            failure = messages.TooLarge(kMaxStatementBytes);
            return std::nullopt;
        }
        bytes.append(chunk, static_cast<std::size_t>(file.gcount()));
    }
    if (file.bad()) {
        failure = messages.CannotRead(errno);
        return std::nullopt;
    }
    return bytes;
}

bool HasMultiByteUtf8(std::string_view bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })
        && platform::utf8::IsValid(bytes);
}

// Steps shared by both ways in: empty the tables, let the windows close, read,
// and always let the windows follow the tables afterwards.
template <typename ReadText> LoadResult Load(Statement& statement, const LoadCallbacks& callbacks, ReadText readText)
{
    statement.telDetails.Clear();
    statement.dupDetails.Clear();
    if (callbacks.startOfLoad)
        callbacks.startOfLoad();
    const LoadResult result = readText();
    if (callbacks.endOfLoad)
        callbacks.endOfLoad();
    return result;
}

} // namespace

std::u16string DecodeStatementText(std::string_view bytes)
{
    constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
    if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom)
        return platform::utf8::Decode(bytes.substr(kUtf8Bom.size()));
    if (HasMultiByteUtf8(bytes))
        return platform::utf8::Decode(bytes);
    return platform::cp932::Decode(bytes);
}

LoadResult LoadStatementFromBytes(
    std::string_view bytes, std::u16string_view fileName, Statement& statement, const LoadCallbacks& callbacks)
{
    return Load(statement, callbacks, [&]() -> LoadResult {
        if (bytes.size() > kMaxStatementBytes)
            return RecordMessages(fileName).TooLarge(kMaxStatementBytes);
        const std::u16string text = DecodeStatementText(bytes);
        return RecordLoop(text, fileName, statement).Run();
    });
}

LoadResult LoadStatement(const std::filesystem::path& path, Statement& statement, const LoadCallbacks& callbacks)
{
    const std::u16string fileName = PathText(path);
    return Load(statement, callbacks, [&]() -> LoadResult {
        const RecordMessages messages(fileName);
        LoadResult failure;
        std::optional<std::string> bytes = ReadFileBytes(path, messages, failure);
        if (!bytes)
            return failure;
        std::u16string text = DecodeStatementText(*bytes);
        bytes.reset(); // the file is closed and its bytes no longer needed
        return RecordLoop(text, fileName, statement).Run();
    });
}

} // namespace statement
