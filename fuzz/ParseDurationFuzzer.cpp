// ParseDuration on any text: a duration it reads is a number the comparator
// can order, never NaN.
#include "fuzz/FuzzSupport.h"

#include "statement/Conversions.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace statement;
    const std::u16string text = fuzz::Text(fuzz::Bytes(data, size));
    const auto seconds = ParseDuration(text);
    if (!seconds)
        return 0;
    FUZZ_CHECK(!std::isnan(*seconds));
    FUZZ_CHECK(text.find(u':') != std::u16string::npos);
    return 0;
}
