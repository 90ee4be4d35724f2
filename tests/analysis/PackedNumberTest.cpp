#include "analysis/PackedNumber.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

TEST(PackedNumber, PacksFourBitsAUnitFirstUnitHighest)
{
    // Codes: '+' 1, ',' 2, '-' 3, '.' 4, '/' 5, '0' 6 ... '9' 15; 0 after the end.
    const std::vector<std::pair<std::u16string, std::uint64_t>> cases{
        {u"", 0},
        {u"0", 0x6000'0000'0000'0000},
        {u"+9", 0x1F00'0000'0000'0000},
        {u"03-", 0x6930'0000'0000'0000},
        {u"+81-3", 0x1E73'9000'0000'0000},
        {u"03-1234-5678", 0x6937'89A3'BCDE'0000},
        {u"090-0071-4415", 0x6F63'66D7'3AA7'B000},
        {u"0123456789-01234", 0x6789'ABCD'EF36'789A},
        {u",./", 0x2450'0000'0000'0000},
        {u"03-12345", 0x6937'89AB'0000'0000},
        {u"0312-345678", 0x6978'39AB'CDE0'0000},
    };
    for (const auto& [number, packed] : cases) {
        SCOPED_TRACE(Utf8(number));
        EXPECT_EQ(analysis::PackNumber(number), packed);
    }
}

TEST(PackedNumber, ANumberWithAnyOtherUnitOrTooLongDoesNotPack)
{
    // Longer numbers are read several units at a time (four, or eight from
    // eight units on), so each such unit is tried first, in the middle and
    // last, and in a run read twice: '*' is just below the units that pack,
    // ':' just above, a space far below, a full-width digit, U+802B (whose low
    // byte is '+') and U+8039 far above.
    const std::vector<std::u16string> cases{
        u"*",
        u"1:",
        u"0123456789-012345",
        u"*3-1234-5678",
        u"03-1234:5678",
        u"03-1234-567*",
        u"090-0071-441:",
        u"03-1 34-5678",
        u"０3-1234",
        u"03-1234-5678０",
        u"\u802B3-1234",
        u"03-12\u802B",
        u"0312345*",
        u"031234567:",
        u"01234567*9-01234",
        u"0123456789-0123*",
        u"03-1234-\u802B678",
        u"\u80393-1234-5678",
    };
    for (const std::u16string& number : cases) {
        SCOPED_TRACE(Utf8(number));
        EXPECT_EQ(analysis::PackNumber(number), analysis::kNotPacked);
    }
}

} // namespace
