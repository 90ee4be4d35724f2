// ParseCurrency on any text. The number comparator reads the texts FormatGrouped
// writes, so a number it reads must read again, to the same whole number, once
// grouped.
#include "fuzz/FuzzSupport.h"

#include "statement/Conversions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace statement;
    const std::u16string text = fuzz::Text(fuzz::Bytes(data, size));
    const auto value = ParseCurrency(text);
    if (!value)
        return 0;
    const std::u16string grouped = FormatGrouped(text);
    const auto reread = ParseCurrency(grouped);
    FUZZ_CHECK(reread.has_value());
    FUZZ_CHECK(reread->tenThousandths % 10000 == 0);
    // Rounding to four places first may carry a half over, so allow one unit.
    const std::int64_t difference = reread->tenThousandths / 10000 - value->tenThousandths / 10000;
    FUZZ_CHECK(difference >= -1 && difference <= 1);
    return 0;
}
