#include "dump/JsonOut.h"

#include "dump/LongText.h"
#include "locale/CodePage.h"

#include <algorithm>

#include <ostream>

namespace dump {
namespace {

// The text is built in memory and handed to the stream whenever this much has
// gathered.
constexpr std::size_t kFlushBytes = 64 * 1024;

} // namespace

JsonOut::JsonOut(std::ostream& out)
    : out_(out)
    , writer_(buffer_)
{
}

void JsonOut::Key(std::string_view name)
{
    writer_.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
}

void JsonOut::Text(std::u16string_view text)
{
    if (text.size() > kLongTextUnits) {
        writer_.RawValue("", 0, rapidjson::kStringType); // only the separator before it
        WriteLongText(text, [this](std::string_view json) {
            std::copy(json.begin(), json.end(), buffer_.Push(json.size()));
            Flush();
        });
        return;
    }
    // Most values (numbers, times, IDs) are ASCII, which UTF-8 writes
    // unchanged into the reused buffer; any other goes the general way.
    utf8_.resize(text.size());
    char* out = utf8_.data();
    for (const char16_t unit : text) {
        if (unit >= 0x80) {
            utf8_ = locale::utf8::Encode(text);
            break;
        }
        *out++ = static_cast<char>(unit);
    }
    writer_.String(utf8_.data(), static_cast<rapidjson::SizeType>(utf8_.size()));
}

void JsonOut::Text(std::string_view name, std::u16string_view text)
{
    Key(name);
    Text(text);
}

void JsonOut::Integer(std::int64_t value)
{
    writer_.Int64(value);
}

void JsonOut::Integer(std::string_view name, std::int64_t value)
{
    Key(name);
    Integer(value);
}

void JsonOut::Boolean(bool value)
{
    writer_.Bool(value);
}

void JsonOut::Null()
{
    writer_.Null();
}

void JsonOut::StartObject()
{
    writer_.StartObject();
}

void JsonOut::EndObject()
{
    writer_.EndObject();
}

void JsonOut::StartArray(std::string_view name)
{
    Key(name);
    writer_.StartArray();
}

void JsonOut::EndArray()
{
    writer_.EndArray();
}

void JsonOut::Flush(bool always)
{
    if (buffer_.GetSize() == 0 || (!always && buffer_.GetSize() < kFlushBytes))
        return;
    out_.write(buffer_.GetString(), static_cast<std::streamsize>(buffer_.GetSize()));
    buffer_.Clear();
}

} // namespace dump
