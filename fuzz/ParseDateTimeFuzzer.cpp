// ParseDateTime on any text. A date it reads is written by FormatDateTime and
// FormatShortDate, and the date comparator reads FormatDateTime's text back.
// The start of a call, read from its date and time fields, is what the two
// read joined with a space.
#include "fuzz/FuzzSupport.h"

#include "statement/Conversions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace statement;
    const std::string_view bytes = fuzz::Bytes(data, size);
    const std::u16string text = fuzz::Text(bytes);
    const std::vector<std::u16string> fields = fuzz::Texts(bytes, 2);
    FUZZ_CHECK(ParseJoinedDateTime(fields[0], fields[1]) == ParseDateTime(fields[0] + u" " + fields[1]));

    const auto value = ParseDateTime(text);
    if (!value)
        return 0;
    FUZZ_CHECK(ParseDateTime(FormatDateTime(*value)) == value);
    FUZZ_CHECK(!FormatShortDate(*value).empty());
    return 0;
}
