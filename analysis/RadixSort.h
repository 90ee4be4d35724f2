#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace analysis {

/// How many keys hold each value of each digit a radix sort goes by, counted
/// as the keys are made, so that the sort need not read the items for it.
/// Digits are taken from the lowest of the bits in which the keys differ, and
/// a digit the same in every key is left out.
class RadixCounts {
public:
    static constexpr int kDigitBits = 12; // a digit's places stay in the first-level cache as items move
    static constexpr std::uint64_t kDigitMask = (1u << kDigitBits) - 1;
    using Counts = std::array<std::uint32_t, std::size_t{1} << kDigitBits>;

    /// For keys that differ in the bits of varying only.
    explicit RadixCounts(std::uint64_t varying)
    {
        for (int shift = std::countr_zero(varying); shift < 64; shift += kDigitBits) {
            if (((varying >> shift) & kDigitMask) != 0)
                digits_.push_back({shift, {}});
        }
    }

    /// For keys that all lie within one digit, counts holding how many keys
    /// have each value.
    explicit RadixCounts(const Counts& counts)
        : digits_{{0, counts}}
    {
    }

    void Add(std::uint64_t key)
    {
        for (Digit& digit : digits_)
            ++digit.counts[(key >> digit.shift) & kDigitMask];
    }

    struct Digit {
        int shift;
        Counts counts;
    };
    const std::vector<Digit>& Digits() const { return digits_; }

private:
    std::vector<Digit> digits_;
};

/// Sorts items by the unsigned 64-bit key keyOf gives each, keeping items with
/// equal keys in their order: a least significant digit first radix sort, in
/// time linear in the number of items, by the digits counted in counts, which
/// holds every item's key.
template <typename Item, typename KeyOf>
void StableRadixSort(std::vector<Item>& items, KeyOf keyOf, const RadixCounts& counts)
{
    if (counts.Digits().empty())
        return;
    std::vector<Item> sorted(items.size());
    RadixCounts::Counts starts;
    for (const RadixCounts::Digit& digit : counts.Digits()) {
        std::uint32_t start = 0;
        for (std::size_t value = 0; value < starts.size(); ++value) {
            starts[value] = start;
            start += digit.counts[value];
        }
        for (const Item& item : items)
            sorted[starts[(keyOf(item) >> digit.shift) & RadixCounts::kDigitMask]++] = item;
        items.swap(sorted);
    }
}

/// The same, counting the keys' digits first.
template <typename Item, typename KeyOf> void StableRadixSort(std::vector<Item>& items, KeyOf keyOf)
{
    if (items.size() < 2)
        return;
    std::uint64_t anySet = 0;
    std::uint64_t allSet = ~std::uint64_t{0};
    for (const Item& item : items) {
        anySet |= keyOf(item);
        allSet &= keyOf(item);
    }
    RadixCounts counts(anySet & ~allSet);
    for (const Item& item : items)
        counts.Add(keyOf(item));
    StableRadixSort(items, keyOf, counts);
}

} // namespace analysis
