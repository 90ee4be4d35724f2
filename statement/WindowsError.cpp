#include "statement/WindowsError.h"

#include "locale/CodePage.h"

#include <windows.h>

#include <string>

namespace statement {
namespace {

struct Equivalent {
    DWORD windows;
    std::errc posix;
};

// The errors a user can meet opening or reading a file.
const Equivalent kEquivalents[] = {
    {ERROR_FILE_NOT_FOUND, std::errc::no_such_file_or_directory},
    {ERROR_PATH_NOT_FOUND, std::errc::no_such_file_or_directory},
    {ERROR_INVALID_DRIVE, std::errc::no_such_file_or_directory},
    {ERROR_ACCESS_DENIED, std::errc::permission_denied},
    {ERROR_SHARING_VIOLATION, std::errc::text_file_busy},
    {ERROR_LOCK_VIOLATION, std::errc::text_file_busy},
    {ERROR_DIRECTORY, std::errc::not_a_directory},
    {ERROR_CANT_RESOLVE_FILENAME, std::errc::too_many_symbolic_link_levels},
    {ERROR_FILENAME_EXCED_RANGE, std::errc::filename_too_long},
    {ERROR_TOO_MANY_OPEN_FILES, std::errc::too_many_files_open},
    {ERROR_NOT_ENOUGH_MEMORY, std::errc::not_enough_memory},
    {ERROR_OUTOFMEMORY, std::errc::not_enough_memory},
    {ERROR_CRC, std::errc::io_error},
    {ERROR_IO_DEVICE, std::errc::io_error},
    {ERROR_SEM_TIMEOUT, std::errc::timed_out},
    {ERROR_INVALID_PARAMETER, std::errc::invalid_argument},
};

// Windows errors in the system's own words. The runtime's system category
// gives them in the ANSI code page, which a UTF-8 reading would garble.
class WindowsErrorCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "windows"; }

    std::string message(int error) const override
    {
        wchar_t* text = nullptr;
        const DWORD length = FormatMessageW(
            FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
            static_cast<DWORD>(error), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
        if (length == 0)
            return {};
        const std::string words
            = locale::utf8::Encode(std::u16string_view(reinterpret_cast<const char16_t*>(text), length));
        LocalFree(text);
        return words;
    }
};

} // namespace

std::error_code WindowsError(unsigned long error)
{
    for (const Equivalent& known : kEquivalents) {
        if (known.windows == error)
            return std::make_error_code(known.posix);
    }
    static const WindowsErrorCategory category;
    return {static_cast<int>(error), category};
}

} // namespace statement
