// ParseCharge on any text: a charge it reads is the currency value of the same
// text rounded to a whole number.
#include "fuzz/FuzzSupport.h"

#include "statement/Conversions.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace statement;
    const std::u16string text = fuzz::Text(fuzz::Bytes(data, size));
    const auto charge = ParseCharge(text);
    if (!charge)
        return 0;
    const auto currency = ParseCurrency(text);
    FUZZ_CHECK(currency.has_value());
    FUZZ_CHECK(std::llabs(currency->tenThousandths - std::int64_t{*charge} * 10000) <= 5000);
    return 0;
}
