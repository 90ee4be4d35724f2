#pragma once

#include "statement/StatementReader.h"

#include <string>
#include <string_view>
#include <system_error>

namespace statement {

/// A file that is neither a regular file nor a folder.
enum class SpecialFile { NamedPipe, Socket, Device, Other };

/// The Japanese messages of a load that stopped, each naming the file, the line
/// and what was expected there.
class RecordMessages {
public:
    /// fileName is the file's path as given; messages show it shortened.
    explicit RecordMessages(std::u16string_view fileName);

    LoadFailure NotADateTime(
        int line, std::u16string_view what, std::u16string_view date, std::u16string_view time) const;
    LoadFailure NotADate(int line, std::u16string_view what, std::u16string_view text) const;
    LoadFailure NotACharge(int line, std::u16string_view what, std::u16string_view text) const;
    LoadFailure NotAPeriod(int line, std::u16string_view text) const;
    LoadFailure EndsInsideRecord(int line, std::u16string_view code, int fieldCount, int fieldsRead) const;
    LoadFailure QuoteNeverClosed(int line) const;
    LoadFailure TableFull(int line, std::u16string_view service) const;
    /// error is a POSIX one (generic category) or, unknown to POSIX, the system's own.
    LoadFailure CannotOpen(std::error_code error) const;
    LoadFailure CannotRead(std::error_code error) const;
    LoadFailure NotARegularFile(SpecialFile kind) const;
    LoadFailure TooLarge() const;
    LoadFailure UnreadableEncoding() const;
    /// A file with NUL bytes that is no UTF-16 or UTF-32 text.
    LoadFailure NotText() const;

    /// Not a failure: the notice that a file read whole held no statement record.
    std::u16string NoStatementRecords() const;
    /// Not a failure either: the notice that a load read bytes as U+FFFD.
    std::u16string ReplacedBytesNotice(const ReplacedBytes& replaced) const;

private:
    LoadFailure InFile(int line, std::u16string_view detail) const;

    std::u16string fileName_;
};

/// A path as a message shows it: whole when short; otherwise the file name
/// whole and the folders before it cut in the middle.
std::u16string ShortenedPath(std::u16string_view path);

} // namespace statement
