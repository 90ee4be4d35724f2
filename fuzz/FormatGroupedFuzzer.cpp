// FormatGrouped on any text: a text that is not a number comes back unchanged,
// a number comes back as grouped digits, and grouping twice changes nothing.
#include "fuzz/FuzzSupport.h"

#include "statement/Conversions.h"

namespace {

bool IsGroupedNumber(std::u16string_view text)
{
    if (!text.empty() && text.front() == u'-')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool separatorPlace = (text.size() - i) % 4 == 0;
        if (separatorPlace ? text[i] != u',' : (text[i] < u'0' || text[i] > u'9'))
            return false;
    }
    return text.front() != u'0' || text.size() == 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace statement;
    const std::u16string text = fuzz::Text(fuzz::Bytes(data, size));
    const std::u16string grouped = FormatGrouped(text);
    FUZZ_CHECK(FormatGrouped(grouped) == grouped);
    if (ParseCurrency(text) || grouped != text)
        FUZZ_CHECK(IsGroupedNumber(grouped));
    return 0;
}
