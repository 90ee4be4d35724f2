// ParseDateTime on any text. A date it reads is written by FormatDateTime and
// FormatShortDate, and the date comparator reads FormatDateTime's text back.
#include "fuzz/FuzzSupport.h"

#include "statement/Conversions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace statement;
    const std::u16string text = fuzz::Text(fuzz::Bytes(data, size));
    const auto value = ParseDateTime(text);
    if (!value)
        return 0;
    FUZZ_CHECK(ParseDateTime(FormatDateTime(*value)) == value);
    FUZZ_CHECK(!FormatShortDate(*value).empty());
    return 0;
}
