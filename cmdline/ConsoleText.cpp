#include "cmdline/ConsoleText.h"

#include <string_view>

#ifdef _WIN32
#include "locale/CodePage.h"

#include <io.h>
#include <windows.h>

#include <string>
#endif

namespace cmdline {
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
        const std::size_t count = ConsolePiece(std::u16string_view(characters).substr(written), kMostAtOnce);
        DWORD done = 0;
        if (!WriteConsoleW(console, characters.data() + written, static_cast<DWORD>(count), &done, nullptr)
            || done == 0)
            return false;
        written += done;
    }
    return true;
}
#endif

} // namespace

std::size_t ConsolePiece(std::u16string_view text, std::size_t most)
{
    if (text.size() <= most)
        return text.size();
    const char16_t last = text[most - 1];
    return last >= 0xD800 && last <= 0xDBFF ? most - 1 : most; // a surrogate pair goes whole
}

bool WriteText(std::FILE* stream, std::string_view text)
{
#ifdef _WIN32
    if (const HANDLE console = ConsoleOf(stream))
        return std::fflush(stream) == 0 && WriteToConsole(console, text);
#endif
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

} // namespace cmdline
