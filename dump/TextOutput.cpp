#include "dump/TextOutput.h"

#ifdef _WIN32
#include "locale/CodePage.h"

#include <io.h>
#include <windows.h>

#include <algorithm>
#include <string>
#endif

#include <cstring>

namespace dump {
namespace {

#ifdef _WIN32
// The console the stream writes to, or nothing for a file or a pipe.
HANDLE ConsoleOf(std::FILE* stream)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

bool WriteToConsole(HANDLE console, std::string_view text)
{
    const std::u16string characters = locale::utf8::Decode(text);
    // A few thousand at a time: older consoles take no more at once.
    constexpr std::size_t kMostAtOnce = 8 * 1024;
    std::size_t written = 0;
    while (written < characters.size()) {
        std::size_t count = std::min(kMostAtOnce, characters.size() - written);
        if (written + count < characters.size() && characters[written + count - 1] >= 0xD800
            && characters[written + count - 1] <= 0xDBFF)
            --count; // a surrogate pair goes whole
        DWORD done = 0;
        if (!WriteConsoleW(console, characters.data() + written, static_cast<DWORD>(count), &done, nullptr)
            || done == 0)
            return false;
        written += done;
    }
    return true;
}
#endif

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

bool WriteText(std::FILE* stream, std::string_view text)
{
#ifdef _WIN32
    if (const HANDLE console = ConsoleOf(stream))
        return std::fflush(stream) == 0 && WriteToConsole(console, text);
#endif
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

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
    const bool written = whole == 0 || WriteText(stream_, held.substr(0, whole));
    const std::size_t kept = held.size() - whole;
    std::memmove(bytes_, held.data() + whole, kept);
    setp(bytes_, bytes_ + sizeof bytes_);
    pbump(static_cast<int>(kept));
    return written;
}

} // namespace dump
