#include "dump/StatementJson.h"

#include "dump/LoadFacts.h"
#include "dump/LongText.h"

#include "locale/CodePage.h"
#include "locale/Locale.h"

#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace dump {
namespace {

// The text is built in memory and handed to the stream whenever this much has
// gathered, so a statement at the tables' limit is never held whole.
constexpr std::size_t kFlushBytes = 64 * 1024;

// "yyyy/mm/dd h:nn:ss" of a value, written at out; gives the end.
char* WriteDateTime(char* out, statement::DateTime value)
{
    const statement::DateTime::Civil date = value.Date();
    out = locale::ja::WriteShortDate(out, date.year, date.month, date.day);
    *out++ = ' ';
    return locale::ja::WriteLongTime(out, value.Hour(), value.Minute(), value.Second());
}

constexpr std::size_t kMaxDateTimeText = locale::ja::kMaxDateText + 1 + locale::ja::kMaxTimeText;
constexpr std::size_t kMaxIntText = 11; // "-2147483648"

// True when JSON writes text as it is, between quotes: no quote, backslash or
// control character that the writer would escape, and not so long that it is
// written a piece at a time.
bool NeedsNoEscape(std::u16string_view text)
{
    return text.size() <= kLongTextUnits
        && std::none_of(text.begin(), text.end(), [](char16_t c) { return c < 0x20 || c == u'"' || c == u'\\'; });
}

// A row is written in one piece, straight into the output, when JSON takes
// all its texts as they are; the bytes are those the writer would give it:
// keys and values between quotes, numbers in decimal, no spaces. A first pass
// over the row tells whether it can be, and how many bytes it takes at most.
class PlainMeasure {
public:
    bool Text(std::string_view name, std::u16string_view text)
    {
        bytes_ += KeyBytes(name) + 2 + 3 * text.size();
        return NeedsNoEscape(text);
    }
    bool Integer(std::string_view name, int)
    {
        bytes_ += KeyBytes(name) + kMaxIntText;
        return true;
    }
    bool DateTime(std::string_view name, statement::DateTime)
    {
        bytes_ += KeyBytes(name) + 2 + kMaxDateTimeText;
        return true;
    }
    std::size_t MaxBytes() const { return bytes_; }

private:
    // ,"name":
    static std::size_t KeyBytes(std::string_view name) { return name.size() + 4; }

    std::size_t bytes_ = 2; // the braces
};

class PlainObject {
public:
    explicit PlainObject(char* out)
        : start_(out)
        , out_(out)
    {
        *out_++ = '{';
    }

    bool Text(std::string_view name, std::u16string_view text)
    {
        Key(name);
        *out_++ = '"';
        out_ += locale::utf8::EncodeInto(text, out_);
        *out_++ = '"';
        return true;
    }

    bool Integer(std::string_view name, int value)
    {
        Key(name);
        out_ = std::to_chars(out_, out_ + kMaxIntText, value).ptr;
        return true;
    }

    bool DateTime(std::string_view name, statement::DateTime value)
    {
        Key(name);
        *out_++ = '"';
        out_ = WriteDateTime(out_, value);
        *out_++ = '"';
        return true;
    }

    /// The number of bytes written.
    std::size_t Finish()
    {
        *out_++ = '}';
        return static_cast<std::size_t>(out_ - start_);
    }

private:
    void Key(std::string_view name)
    {
        if (out_ - start_ > 1)
            *out_++ = ',';
        *out_++ = '"';
        out_ = std::copy(name.begin(), name.end(), out_);
        *out_++ = '"';
        *out_++ = ':';
    }

    char* start_;
    char* out_;
};

// The fields of each row in the order the viewer shows them, for every way of
// writing them.
template <typename Out> bool WriteFields(Out& out, const statement::TelDetail& detail)
{
    return out.Text("TelNum", detail.TelNum) && out.DateTime("StartTime", detail.StartTime)
        && out.Text("DestTelNum", detail.DestTelNum) && out.Text("DestArea", detail.DestArea)
        && out.Text("Duration", detail.Duration) && out.Integer("Charge", detail.Charge)
        && out.Text("CallKind", detail.CallKind);
}

template <typename Out> bool WriteFields(Out& out, const statement::DupDetail& detail)
{
    return out.Text("DupId", detail.DupId) && out.DateTime("StartTime", detail.StartTime)
        && out.Text("Duration", detail.Duration) && out.Integer("Charge", detail.Charge);
}

// What the writer writes to: text gathered in memory until the export hands
// it on. It is sized once for more than it gathers between two hand-overs, and
// grows only for a row longer than that.
class OutputBuffer {
public:
    using Ch = char;

    OutputBuffer()
        : capacity_(2 * kFlushBytes)
        , text_(new char[capacity_])
    {
    }

    void Put(char c)
    {
        if (size_ == capacity_)
            Grow(1);
        text_[size_++] = c;
    }
    void Flush() { }

    /// Room for count bytes at the end; Commit(n) keeps the first n of them.
    char* Room(std::size_t count)
    {
        if (capacity_ - size_ < count)
            Grow(count);
        return text_.get() + size_;
    }
    void Commit(std::size_t count) { size_ += count; }

    std::string_view Text() const { return {text_.get(), size_}; }
    void Clear() { size_ = 0; }

private:
    void Grow(std::size_t count)
    {
        capacity_ = std::max(2 * capacity_, size_ + count);
        std::unique_ptr<char[]> grown(new char[capacity_]);
        std::memcpy(grown.get(), text_.get(), size_);
        text_ = std::move(grown);
    }

    std::size_t size_ = 0;
    std::size_t capacity_;
    std::unique_ptr<char[]> text_;
};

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
        if (text.size() > kLongTextUnits) {
            writer_.RawValue("", 0, rapidjson::kStringType); // only the separator before it
            WriteLongText(text, [this](std::string_view json) {
                std::copy(json.begin(), json.end(), buffer_.Room(json.size()));
                buffer_.Commit(json.size());
                Flush();
            });
            return;
        }
        utf8_.resize(3 * text.size());
        const std::size_t length = locale::utf8::EncodeInto(text, utf8_.data());
        writer_.String(utf8_.data(), static_cast<rapidjson::SizeType>(length));
    }

    bool Text(std::string_view name, std::u16string_view text)
    {
        Key(name);
        Text(text);
        return true;
    }

    bool Integer(std::string_view name, int value)
    {
        Key(name);
        writer_.Int(value);
        return true;
    }

    bool DateTime(std::string_view name, statement::DateTime value)
    {
        Key(name);
        char text[kMaxDateTimeText];
        writer_.String(text, static_cast<rapidjson::SizeType>(WriteDateTime(text, value) - text));
        return true;
    }

    /// Writes a row as an object, in one piece when it can be (PlainObject).
    template <typename Row> void Object(const Row& row)
    {
        PlainMeasure measure;
        if (!WriteFields(measure, row)) {
            StartObject();
            WriteFields(*this, row);
            EndObject();
            return;
        }
        writer_.RawValue("", 0, rapidjson::kObjectType); // only the separator before it
        const std::size_t room = measure.MaxBytes();
        PlainObject plain(buffer_.Room(room));
        WriteFields(plain, row);
        buffer_.Commit(plain.Finish());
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
        const std::string_view text = buffer_.Text();
        if (text.empty() || (!always && text.size() < kFlushBytes))
            return;
        out_.write(text.data(), static_cast<std::streamsize>(text.size()));
        buffer_.Clear();
    }

private:
    std::ostream& out_;
    OutputBuffer buffer_;
    rapidjson::Writer<OutputBuffer> writer_;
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

template <typename Table> void WriteRows(JsonOut& json, std::string_view name, const Table& table)
{
    json.StartArray(name);
    for (const auto& detail : table) {
        json.Object(detail);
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
    WriteRows(json, "TelDetails", statement.telDetails);
    WriteRows(json, "DupDetails", statement.dupDetails);
    WriteError(json, failure);
    WriteLoadFacts(json, statement);
    json.EndObject();
    json.Flush(true);
}

} // namespace dump
