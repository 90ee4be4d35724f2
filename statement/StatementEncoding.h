#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace statement {

/// How the bytes of a statement file are read as text. A carrier writes code
/// page 932; the other encodings are those an editor may have saved it in.
enum class StatementEncoding {
    Cp932,
    Utf8,
    Utf16LittleEndian,
    Utf16BigEndian,
    /// UTF-32, or UTF-16 without a byte-order mark: refused.
    Unreadable,
    /// Bytes with the character U+0000 among them (an executable, a
    /// picture, an archive): no statement file, refused.
    NotText,
};

/// The encoding of the whole file. A byte-order mark decides; otherwise the
/// text is code page 932 unless it cannot be: UTF-8 is chosen only when the
/// bytes are not code page 932 text, or when no code page 932 text is likely
/// to look like them (see the source for the rule).
StatementEncoding DetectStatementEncoding(std::string_view bytes);

/// Where the text of bytes in their encoding starts: after the byte-order
/// mark, and after any more marks right behind it (as a tool that adds one to
/// a file that has one already writes them), which are read as one.
std::size_t TextStart(std::string_view bytes, StatementEncoding encoding);

/// The text of statement bytes in the encoding DetectStatementEncoding finds,
/// without its byte-order marks; bytes that are not valid in it become U+FFFD.
/// Nothing for an encoding that is not read.
std::optional<std::u16string> DecodeStatementText(std::string_view bytes);

} // namespace statement
