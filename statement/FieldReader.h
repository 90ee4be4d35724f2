#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace statement {

/// Splits statement text into fields. Statement files end records at a code,
/// not at a line end, so a line end is just another field separator.
///
/// A field runs to the next comma or line end (CR, LF or CR LF), which is
/// consumed with it. Spaces before a field are skipped. A field that begins
/// with a double quote runs to the closing quote and may hold commas and line
/// ends; a doubled quote inside it stands for one quote, and any text between
/// the closing quote and the next separator is kept as part of the field. A
/// quote that is never closed runs to the end of the text.
class FieldReader {
public:
    explicit FieldReader(std::u16string_view text);

    bool AtEnd() const { return pos_ >= text_.size(); }

    /// Reads the next field; the view is valid until the next call.
    std::u16string_view Read();

    /// The line (from 1) on which the last field read starts.
    int FieldLine() const { return fieldLine_; }

private:
    void ConsumeLineEnd();
    std::u16string_view ReadQuoted();

    std::u16string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int fieldLine_ = 1;
    std::u16string scratch_;
};

} // namespace statement
