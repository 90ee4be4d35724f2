// The four cell comparators on any three texts. The list view sorts with them,
// and a sort given an inconsistent order may misplace rows or worse, so each
// must be a strict weak order: swapping the texts reverses the answer,
// descending reverses ascending, a text equals itself, and answers chain.
#include "fuzz/FuzzSupport.h"

#include "sortrules/SortRules.h"

namespace {

using sortrules::Order;
using sortrules::SortDirection;
using Comparator = Order (*)(std::u16string_view, std::u16string_view, SortDirection);

Order Reversed(Order order)
{
    return static_cast<Order>(-static_cast<int>(order));
}

void CheckPair(Comparator compare, std::u16string_view a, std::u16string_view b)
{
    const Order ascending = compare(a, b, SortDirection::Ascending);
    FUZZ_CHECK(compare(b, a, SortDirection::Ascending) == Reversed(ascending));
    FUZZ_CHECK(compare(a, b, SortDirection::Descending) == Reversed(ascending));
    FUZZ_CHECK(compare(b, a, SortDirection::Descending) == ascending);
}

void CheckChain(Comparator compare, std::u16string_view a, std::u16string_view b, std::u16string_view c)
{
    const Order ab = compare(a, b, SortDirection::Ascending);
    const Order bc = compare(b, c, SortDirection::Ascending);
    if (ab == bc || bc == Order::Equal)
        FUZZ_CHECK(compare(a, c, SortDirection::Ascending) == ab);
    else if (ab == Order::Equal)
        FUZZ_CHECK(compare(a, c, SortDirection::Ascending) == bc);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::u16string> t = fuzz::Texts(fuzz::Bytes(data, size), 3);
    for (const Comparator compare :
        {&sortrules::CompareText, &sortrules::CompareNumber, &sortrules::CompareDate, &sortrules::CompareDuration}) {
        for (const std::u16string& text : t)
            FUZZ_CHECK(compare(text, text, SortDirection::Ascending) == Order::Equal);
        CheckPair(compare, t[0], t[1]);
        CheckPair(compare, t[1], t[2]);
        CheckPair(compare, t[0], t[2]);
        CheckChain(compare, t[0], t[1], t[2]);
        CheckChain(compare, t[2], t[1], t[0]);
    }
    return 0;
}
