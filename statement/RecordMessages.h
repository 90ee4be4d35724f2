#pragma once

#include "statement/StatementReader.h"

#include <string>
#include <string_view>

namespace statement {

/// The Japanese messages of a load that stopped, each naming the file, the line
/// and what was expected there.
class RecordMessages {
public:
    explicit RecordMessages(std::u16string_view fileName)
        : fileName_(fileName)
    {
    }

    LoadFailure NotADateTime(int line, std::u16string_view what, std::u16string_view text) const;
    LoadFailure NotADate(int line, std::u16string_view what, std::u16string_view text) const;
    LoadFailure NotACharge(int line, std::u16string_view what, std::u16string_view text) const;
    LoadFailure NotAPeriod(int line, std::u16string_view text) const;
    LoadFailure EndsInsideRecord(int line, std::u16string_view code, int fieldCount, int fieldsRead) const;
    LoadFailure TableFull(int line, std::u16string_view service) const;
    LoadFailure CannotOpen(int error) const;
    LoadFailure CannotRead(int error) const;
    LoadFailure TooLarge(std::size_t maxBytes) const;

private:
    LoadFailure InFile(int line, std::u16string_view detail) const;

    std::u16string fileName_;
};

} // namespace statement
