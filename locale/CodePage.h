#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace locale {

/// The system multibyte code page of the target: Microsoft's code page 932.
namespace cp932 {

/// True when the byte starts a double-byte character.
constexpr bool IsLeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

/// Decodes one character at the start of bytes (which must not be empty), as
/// Windows reads code page 932. Gives the UTF-16 unit and how many bytes it
/// took; bytes that form no character (those Windows' strict reading rejects)
/// decode to U+FFFD, a stray lead byte taking only itself.
struct Decoded {
    char16_t unit;
    std::size_t length;
};
Decoded DecodeOne(std::string_view bytes);

/// Decodes a whole text to UTF-16.
std::u16string Decode(std::string_view bytes);

/// Decodes bytes into out, which has room for bytes.size() units (no byte
/// gives more than one); gives the number of units written.
std::size_t DecodeInto(std::string_view bytes, char16_t* out);

/// True when every byte or byte pair of bytes is a character of the code page.
bool IsValid(std::string_view bytes);

/// True when the code page has a code for the character.
bool CanEncode(char16_t unit);

/// Encodes UTF-16 to code page 932 with the codes Windows writes; a character
/// it has no code for becomes '?' (no look-alike "best fit" in its place).
std::string Encode(std::u16string_view text);

/// Encodes the start of text into out: as many whole characters as fit in
/// limit bytes (a double-byte character that does not fit is left out).
/// Gives the number of bytes written.
std::size_t EncodeInto(std::u16string_view text, char* out, std::size_t limit);

} // namespace cp932

/// UTF-8 <-> UTF-16 for texts that do not come from a statement file.
namespace utf8 {

/// True when bytes are valid UTF-8 (no overlong forms, no surrogates).
bool IsValid(std::string_view bytes);

/// The length of the valid sequence at the start of bytes (which must not be
/// empty), or 0 when they start none: then Decode gives U+FFFD for the first
/// byte alone and reads on from the next.
std::size_t ValidSequenceLength(std::string_view bytes);

/// Decodes UTF-8; an invalid sequence decodes to U+FFFD.
std::u16string Decode(std::string_view bytes);

/// The same into out, which has room for bytes.size() units (no byte gives
/// more than one); gives the number of units written.
std::size_t DecodeInto(std::string_view bytes, char16_t* out);

/// Encodes UTF-16 as UTF-8; a lone surrogate becomes U+FFFD.
std::string Encode(std::u16string_view text);

/// The same written at out, which has room for 3 * text.size() bytes (no unit
/// takes more than three, a surrogate pair four for two); gives the number
/// of bytes written.
std::size_t EncodeInto(std::u16string_view text, char* out);

} // namespace utf8

/// UTF-16 held as bytes, two to a unit.
namespace utf16 {

enum class ByteOrder { LittleEndian, BigEndian };

/// Decodes UTF-16 bytes; a lone surrogate, and an odd byte at the end, decode
/// to U+FFFD.
std::u16string Decode(std::string_view bytes, ByteOrder order);

} // namespace utf16

} // namespace locale
