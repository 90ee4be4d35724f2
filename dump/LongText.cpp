/*
 * Turns a long UTF-16 text into a JSON string in rounds of at most 8192 units, each encoded into a
 * reused buffer, escaped and handed to the callback. The quotes travel with the first and last
 * calls, so the callback must join the pieces in order.
 */
#include "dump/LongText.h"

#include "locale/CodePage.h"

#include <algorithm>
#include <string>

namespace dump {
namespace {

// How many units are encoded at a time; a surrogate pair is never split.
constexpr std::size_t kPieceUnits = 8 * 1024;

void AppendEscaped(std::string_view utf8, std::string& json)
{
    constexpr char kHexDigits[] = "0123456789ABCDEF";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        switch (byte) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        case '\b':
            json += "\\b";
            break;
        case '\t':
            json += "\\t";
            break;
        case '\n':
            json += "\\n";
            break;
        case '\f':
            json += "\\f";
            break;
        case '\r':
            json += "\\r";
            break;
        default:
            if (byte < 0x20) {
                json += "\\u00";
                json += kHexDigits[byte >> 4];
                json += kHexDigits[byte & 0xF];
            } else {
                json += c;
            }
        }
    }
}

} // namespace

void WriteLongText(std::u16string_view text, const std::function<void(std::string_view)>& write)
{
    // Three bytes a unit suffice: a surrogate pair takes four for its two units.
    std::string utf8(3 * kPieceUnits, '\0');
    std::string json = "\"";
    while (!text.empty()) {
        std::size_t units = std::min(kPieceUnits, text.size());
        if (units < text.size() && text[units - 1] >= 0xD800 && text[units - 1] <= 0xDBFF)
            --units; // the pair goes whole into the next piece
        const std::size_t length = locale::utf8::EncodeInto(text.substr(0, units), utf8.data());
        AppendEscaped(std::string_view(utf8.data(), length), json);
        write(json);
        json.clear();
        text.remove_prefix(units);
    }
    // An empty text skips the loop, leaving the opening quote in json, so both quotes go out in
    // one call.
    json += '"';
    write(json);
}

} // namespace dump
