#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace statement {

namespace field_scan {

template <typename Unit> bool IsSeparator(Unit c)
{
    return c == Unit(',') || c == Unit('\r') || c == Unit('\n');
}

/// Where the first separator at or after from lies, or text.size().
template <typename Unit> std::size_t FindSeparator(std::basic_string_view<Unit> text, std::size_t from)
{
    if constexpr (sizeof(Unit) == 1 && std::endian::native == std::endian::little) {
        // Eight bytes at a time: a byte equal to c leaves a zero byte in
        // word ^ (c * 0x01..01), and the classic zero-byte test marks the
        // lowest one exactly (a false mark can only follow a true one).
        constexpr std::uint64_t kOnes = 0x0101010101010101u;
        constexpr std::uint64_t kHighs = 0x8080808080808080u;
        const auto marks = [](std::uint64_t word, unsigned char c) {
            const std::uint64_t x = word ^ (kOnes * c);
            return (x - kOnes) & ~x & kHighs;
        };
        for (; text.size() - from >= sizeof(std::uint64_t); from += sizeof(std::uint64_t)) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + from, sizeof word);
            const std::uint64_t found = marks(word, ',') | marks(word, '\r') | marks(word, '\n');
            if (found)
                return from + static_cast<std::size_t>(std::countr_zero(found)) / 8;
        }
    }
    while (from < text.size() && !IsSeparator(text[from]))
        ++from;
    return from;
}

} // namespace field_scan

/// Splits statement text into fields. Statement files end records at a code,
/// not at a line end, so a line end is just another field separator.
///
/// A field runs to the next comma or line end (CR, LF or CR LF), which is
/// consumed with it. Spaces before a field are skipped. A field that begins
/// with a double quote runs to the closing quote and may hold commas and line
/// ends; a doubled quote inside it stands for one quote, and any text between
/// the closing quote and the next separator is kept as part of the field. A
/// quote that is never closed runs to the end of the text, and
/// QuoteNeverClosed() tells so.
///
/// The text is UTF-16, or the bytes of a file in code page 932 or UTF-8: the
/// separators, the quote and the space are ASCII bytes that neither encoding
/// uses inside a character, so the bytes split exactly as their text would.
template <typename Unit> class BasicFieldReader {
public:
    using View = std::basic_string_view<Unit>;

    explicit BasicFieldReader(View text);

    bool AtEnd() const { return pos_ >= text_.size(); }

    /// Reads the next field; the view is valid until the next call.
    View Read()
    {
        while (pos_ < text_.size() && text_[pos_] == Unit(' '))
            ++pos_;
        fieldLine_ = line_;
        fieldStart_ = pos_;
        quoteNeverClosed_ = false;

        View field;
        if (pos_ < text_.size() && text_[pos_] == Unit('"')) {
            field = ReadQuoted();
        } else {
            const std::size_t start = pos_;
            pos_ = field_scan::FindSeparator(text_, pos_);
            field = text_.substr(start, pos_ - start);
        }

        fieldEnd_ = pos_;
        if (pos_ < text_.size()) {
            if (text_[pos_] == Unit(','))
                ++pos_;
            else
                ConsumeLineEnd();
        }
        return field;
    }

    /// The line (from 1) on which the last field read starts.
    int FieldLine() const { return fieldLine_; }

    /// True when the last field read opened a quote that the text never closes.
    bool QuoteNeverClosed() const { return quoteNeverClosed_; }

    /// True when field, a view given by Read, is part of the text itself and
    /// so stays valid after the next call.
    bool IsInText(View field) const;

    /// The last field read as the text writes it, quotes and all, without the
    /// spaces before it and the separator after it.
    View WrittenField() const { return text_.substr(fieldStart_, fieldEnd_ - fieldStart_); }

    /// Frees the text built for the last field read when it is large (a
    /// quoted field with a doubled quote in it); that field's view is then
    /// no longer valid.
    void ReleaseScratch()
    {
        constexpr std::size_t kKeptUnits = 64 * 1024;
        if (scratch_.capacity() > kKeptUnits)
            std::basic_string<Unit>().swap(scratch_);
    }

private:
    void ConsumeLineEnd()
    {
        if (text_[pos_] == Unit('\r') && pos_ + 1 < text_.size() && text_[pos_ + 1] == Unit('\n'))
            ++pos_;
        ++pos_;
        ++line_;
    }

    View ReadQuoted();

    View text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int fieldLine_ = 1;
    std::size_t fieldStart_ = 0;
    std::size_t fieldEnd_ = 0;
    bool quoteNeverClosed_ = false;
    std::basic_string<Unit> scratch_;
};

/// The field that written, a field as WrittenField gives it, stands for: made
/// in place (it is never longer), giving its length. The same as reading the
/// written text with a FieldReader.
std::size_t ReadWrittenFieldInPlace(char16_t* written, std::size_t size);

using FieldReader = BasicFieldReader<char16_t>;
using ByteFieldReader = BasicFieldReader<char>;

extern template class BasicFieldReader<char16_t>;
extern template class BasicFieldReader<char>;

} // namespace statement
