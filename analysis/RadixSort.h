#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace analysis {

/// Sorts items by the unsigned 64-bit key keyOf gives each, keeping items with
/// equal keys in their order: a least significant digit first radix sort, in
/// time linear in the number of items. Digits are taken from the lowest bit
/// that differs between keys, and a digit the same in every key takes no pass.
template <typename Item, typename KeyOf> void StableRadixSort(std::vector<Item>& items, KeyOf keyOf)
{
    constexpr int kDigitBits = 12; // a digit's counts stay in the first-level cache
    constexpr std::uint64_t kDigitMask = (1u << kDigitBits) - 1;
    if (items.size() < 2)
        return;
    std::uint64_t anySet = 0;
    std::uint64_t allSet = ~std::uint64_t{0};
    for (const Item& item : items) {
        anySet |= keyOf(item);
        allSet &= keyOf(item);
    }
    const std::uint64_t varying = anySet & ~allSet;

    std::vector<Item> sorted(items.size());
    std::array<std::uint32_t, std::size_t{1} << kDigitBits> counts;
    for (int shift = std::countr_zero(varying); shift < 64; shift += kDigitBits) {
        if (((varying >> shift) & kDigitMask) == 0)
            continue;
        counts.fill(0);
        for (const Item& item : items)
            ++counts[(keyOf(item) >> shift) & kDigitMask];
        std::uint32_t start = 0;
        for (std::uint32_t& count : counts)
            start += std::exchange(count, start);
        for (const Item& item : items)
            sorted[counts[(keyOf(item) >> shift) & kDigitMask]++] = item;
        items.swap(sorted);
    }
}

} // namespace analysis
