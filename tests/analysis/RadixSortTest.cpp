#include "analysis/RadixSort.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

using Item = std::pair<std::uint64_t, char>; // a key and a tag that shows where it came from

std::vector<Item> Sorted(std::vector<Item> items)
{
    analysis::StableRadixSort(items, [](const Item& item) { return item.first; });
    return items;
}

TEST(RadixSort, OrdersKeysThatDifferInAnyBitAndKeepsEqualKeysInOrder)
{
    // Keys that differ only in the top bit, only in the lowest, and across the
    // boundary of two digits; the equal keys keep their first order.
    const std::vector<Item> items{
        {0x8000'0000'0000'0000, 'a'},
        {0x0000'0000'0000'0001, 'b'},
        {0x0000'0000'0000'1000, 'c'},
        {0x0000'0000'0000'0fff, 'd'},
        {0x8000'0000'0000'0000, 'e'},
        {0xffff'ffff'ffff'ffff, 'f'},
        {0x0000'0000'0000'0001, 'g'},
        {0x0000'0000'0000'0000, 'h'},
    };
    const std::vector<Item> expected{
        {0x0000'0000'0000'0000, 'h'},
        {0x0000'0000'0000'0001, 'b'},
        {0x0000'0000'0000'0001, 'g'},
        {0x0000'0000'0000'0fff, 'd'},
        {0x0000'0000'0000'1000, 'c'},
        {0x8000'0000'0000'0000, 'a'},
        {0x8000'0000'0000'0000, 'e'},
        {0xffff'ffff'ffff'ffff, 'f'},
    };
    EXPECT_EQ(Sorted(items), expected);
}

TEST(RadixSort, LeavesAllEqualKeysEmptyAndSingleItemsAsTheyAre)
{
    const std::vector<Item> equal{{7, 'a'}, {7, 'b'}, {7, 'c'}};
    EXPECT_EQ(Sorted(equal), equal);
    EXPECT_EQ(Sorted({}), std::vector<Item>{});
    EXPECT_EQ(Sorted({{5, 'a'}}), (std::vector<Item>{{5, 'a'}}));
}

} // namespace
