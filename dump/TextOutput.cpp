#include "dump/TextOutput.h"

#include "cmdline/ConsoleText.h"

#include <cstring>

namespace dump {
namespace {

// How many of the bytes make whole UTF-8 characters: all but the start of a
// last character whose end is still to come.
std::size_t WholeCharacters(std::string_view bytes)
{
    std::size_t start = bytes.size();
    for (int back = 0; back < 4 && start > 0; ++back) {
        const auto byte = static_cast<unsigned char>(bytes[--start]);
        if ((byte & 0xC0) != 0x80) {
            const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
            return bytes.size() - start < length ? start : bytes.size();
        }
    }
    return bytes.size();
}

} // namespace

TextOutputBuffer::TextOutputBuffer(std::FILE* stream)
    : stream_(stream)
{
    setp(bytes_, bytes_ + sizeof bytes_);
}

TextOutputBuffer::~TextOutputBuffer()
{
    Drain(true);
}

TextOutputBuffer::int_type TextOutputBuffer::overflow(int_type c)
{
    if (!Drain(false))
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int TextOutputBuffer::sync()
{
    return Drain(false) ? 0 : -1;
}

bool TextOutputBuffer::Drain(bool all)
{
    const std::string_view held(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    const std::size_t whole = all ? held.size() : WholeCharacters(held);
    const bool written = whole == 0 || cmdline::WriteText(stream_, held.substr(0, whole));
    const std::size_t kept = held.size() - whole;
    std::memmove(bytes_, held.data() + whole, kept);
    setp(bytes_, bytes_ + sizeof bytes_);
    pbump(static_cast<int>(kept));
    return written;
}

} // namespace dump
