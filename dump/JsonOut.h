#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace dump {

/// Writes JSON to a stream value by value through RapidJSON's streaming
/// writer, which does all the escaping; texts are given as the statement
/// holds them (UTF-16). The analysis export writes through it; the statement
/// export writes its rows its own way. The text is handed to the stream a
/// piece at a time (Flush), so a long export is never held whole.
class JsonOut {
public:
    explicit JsonOut(std::ostream& out);

    void Key(std::string_view name);
    void Text(std::u16string_view text);
    void Text(std::string_view name, std::u16string_view text);
    void Integer(std::int64_t value);
    void Integer(std::string_view name, std::int64_t value);
    void Boolean(bool value);
    void Null();
    void StartObject();
    void EndObject();
    void StartArray(std::string_view name);
    void EndArray();

    /// Passes on what has gathered once there is enough of it, or always when
    /// the text is complete.
    void Flush(bool always = false);

private:
    std::ostream& out_;
    rapidjson::StringBuffer buffer_;
    rapidjson::Writer<rapidjson::StringBuffer> writer_;
    std::string utf8_;
};

} // namespace dump
