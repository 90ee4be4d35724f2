#include "analysis/Grouping.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using analysis::details::kFirstSlots;
using analysis::details::ShortKeyWord;
using analysis::details::SlotOf;

TEST(TextGroups, KeysAlikeButForTheirLengthKeepTheirOwnGroupsInOneSlotChain)
{
    // "xyz" and "xyyz" are both held as "xy" and "yz"; of such pairs, take one
    // whose keys are first looked for in the same slot of a new table.
    std::u16string three;
    std::u16string four;
    for (char16_t a = u'a'; a <= u'z' && three.empty(); ++a) {
        for (char16_t b = u'a'; b <= u'z' && three.empty(); ++b) {
            const std::uint64_t word = ShortKeyWord(std::u16string{a, b, u'z'});
            if (SlotOf(word, 3, kFirstSlots - 1) == SlotOf(word, 4, kFirstSlots - 1)) {
                three = {a, b, u'z'};
                four = {a, b, b, u'z'};
            }
        }
    }
    ASSERT_FALSE(three.empty());
    ASSERT_EQ(ShortKeyWord(three), ShortKeyWord(four));

    analysis::TextGroups groups;
    groups[three].Add(60, 10);
    groups[four].Add(30, 20);
    groups[four].Add(30, 20);
    groups[three].Add(60, 10);
    const analysis::Breakdown breakdown = groups.ByCharge();
    ASSERT_EQ(breakdown.size(), 2u);
    EXPECT_EQ(breakdown[0].key, four);
    EXPECT_EQ(breakdown[0].count, 2);
    EXPECT_EQ(breakdown[0].seconds, 60);
    EXPECT_EQ(breakdown[0].charge, 40);
    EXPECT_EQ(breakdown[1].key, three);
    EXPECT_EQ(breakdown[1].count, 2);
    EXPECT_EQ(breakdown[1].seconds, 120);
    EXPECT_EQ(breakdown[1].charge, 20);
}

} // namespace
