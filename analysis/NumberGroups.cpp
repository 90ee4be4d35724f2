#include "analysis/NumberGroups.h"

#include "analysis/Grouping.h"
#include "analysis/PackedNumber.h"
#include "analysis/RadixSort.h"
#include "analysis/ReadBack.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

namespace analysis {
namespace {

// A row's place in its table fits in the low bits of a sort item.
constexpr int kRowBits = 15;
constexpr std::uint64_t kRowMask = (std::uint64_t{1} << kRowBits) - 1;
static_assert(statement::TelDetails::kMaxRows <= kRowMask);

// What the calls per number need of a row besides its number: a time in the
// short form ("999:59" at most) and a charge, kept small so that the rows'
// facts stay in cache while the sorted rows are gathered.
struct RowFacts {
    std::uint16_t seconds = 0;
    std::int16_t charge = 0;
};

// The calls' packed numbers and facts, in the table's order.
struct PackedCalls {
    std::vector<std::uint64_t> numbers;
    std::vector<RowFacts> facts;
    std::uint64_t anySet = 0;
    std::uint64_t allSet = ~std::uint64_t{0};
};

// False for a table with a number that does not pack or a time not in the
// short form; such tables are grouped by text.
bool PackCalls(const statement::TelDetails& calls, PackedCalls& packed)
{
    // Reserved rather than sized, so that nothing is written twice.
    const auto size = static_cast<std::size_t>(calls.Count());
    packed.numbers.reserve(size);
    packed.facts.reserve(size);
    for (const statement::TelDetail& call : calls) {
        const std::uint64_t number = PackNumber(call.DestTelNum);
        const int seconds = details::ShortRowSeconds(call.Duration);
        if (number == kNotPacked || seconds < 0)
            return false;
        packed.numbers.push_back(number);
        packed.anySet |= number;
        packed.allSet &= number;
        packed.facts.push_back({static_cast<std::uint16_t>(seconds), call.Charge});
    }
    return true;
}

// A sort item that holds a number and its row. Where the bits in which the
// numbers differ fit beside a row, they are moved down into one 64-bit word
// above the row; otherwise the number stays whole beside it.
struct WideItem {
    std::uint64_t number = 0;
    std::uint32_t row = 0;
};
std::uint64_t NumberOf(std::uint64_t item)
{
    return item >> kRowBits;
}
std::uint32_t RowOf(std::uint64_t item)
{
    return static_cast<std::uint32_t>(item & kRowMask);
}
std::uint64_t NumberOf(const WideItem& item)
{
    return item.number;
}
std::uint32_t RowOf(const WideItem& item)
{
    return item.row;
}

// The groups' charges, counted as the groups are made for the sort by charge
// that follows: by their lowest digits, which tell them apart where they lie
// within one digit's range of each other, as they nearly always do.
struct GroupCharges {
    std::int32_t highest = std::numeric_limits<std::int32_t>::min();
    std::int32_t lowest = std::numeric_limits<std::int32_t>::max();
    RadixCounts::Counts byLowDigit{};
};

// The items, whose numbers are counted in counts, sorted by number, then
// their rows grouped, the groups' charges counted in charges.
template <typename Item>
std::vector<NumberGroup> Group(
    std::vector<Item>& items, const RadixCounts& counts, const std::vector<RowFacts>& facts, GroupCharges& charges)
{
    StableRadixSort(
        items, [](const Item& item) { return NumberOf(item); }, counts);
    std::vector<NumberGroup> groups;
    groups.reserve(items.size());
    for (std::size_t i = 0; i < items.size();) {
        const std::uint64_t number = NumberOf(items[i]);
        NumberGroup group{RowOf(items[i])};
        for (; i < items.size() && NumberOf(items[i]) == number; ++i) {
            const RowFacts& row = facts[RowOf(items[i])];
            ++group.count;
            group.seconds += row.seconds;
            group.charge += row.charge;
        }
        charges.highest = std::max(charges.highest, group.charge);
        charges.lowest = std::min(charges.lowest, group.charge);
        ++charges.byLowDigit[static_cast<std::uint32_t>(group.charge) & RadixCounts::kDigitMask];
        groups.push_back(group);
    }
    return groups;
}

std::vector<NumberGroup> GroupByNumber(PackedCalls& calls, GroupCharges& charges)
{
    const std::uint64_t varying = calls.anySet & ~calls.allSet;
    const int lowest = varying == 0 ? 0 : std::countr_zero(varying);
    const int width = std::bit_width(varying) - lowest;
    std::vector<std::uint64_t>& numbers = calls.numbers;
    if (width <= 64 - kRowBits) {
        const std::uint64_t widthMask = (std::uint64_t{1} << width) - 1;
        RadixCounts counts(varying >> lowest);
        for (std::size_t row = 0; row < numbers.size(); ++row) {
            const std::uint64_t number = (numbers[row] >> lowest) & widthMask;
            counts.Add(number);
            numbers[row] = number << kRowBits | row;
        }
        return Group(numbers, counts, calls.facts, charges);
    }
    RadixCounts counts(varying);
    std::vector<WideItem> items;
    items.reserve(numbers.size());
    for (std::size_t row = 0; row < numbers.size(); ++row) {
        counts.Add(numbers[row]);
        items.push_back({numbers[row], static_cast<std::uint32_t>(row)});
    }
    return Group(items, counts, calls.facts, charges);
}

// The groups by charge, highest first, equal charges kept in number order.
std::vector<NumberGroup> SortByCharge(std::vector<NumberGroup> groups, const GroupCharges& charges)
{
    const std::int64_t highest = charges.highest;
    const auto keyOf
        = [highest](const NumberGroup& group) { return static_cast<std::uint64_t>(highest - group.charge); };
    const std::int64_t range = highest - charges.lowest;
    if (groups.empty() || range > static_cast<std::int64_t>(RadixCounts::kDigitMask)) {
        StableRadixSort(groups, keyOf);
        return groups;
    }
    // Every key lies within one digit's range, so the counts by lowest digit
    // are the counts by key, and one pass puts each group in its place.
    RadixCounts::Counts byKey{};
    for (std::int64_t key = 0; key <= range; ++key)
        byKey[static_cast<std::size_t>(key)]
            = charges.byLowDigit[static_cast<std::uint64_t>(highest - key) & RadixCounts::kDigitMask];
    StableRadixSort(groups, keyOf, RadixCounts(byKey));
    return groups;
}

Breakdown ByCharge(const statement::TelDetails& calls, PackedCalls& packed)
{
    GroupCharges charges;
    std::vector<NumberGroup> groups = GroupByNumber(packed, charges);
    return {SortByCharge(std::move(groups), charges), calls};
}

Breakdown TextByCharge(const statement::TelDetails& calls)
{
    TextGroups groups;
    for (const statement::TelDetail& call : calls)
        groups[call.DestTelNum].Add(ReadRowSeconds(call.Duration), call.Charge);
    return groups.ByCharge();
}

} // namespace

Breakdown BreakDownByNumber(const statement::TelDetails& calls)
{
    PackedCalls packed;
    if (!PackCalls(calls, packed))
        return TextByCharge(calls);
    return ByCharge(calls, packed);
}

} // namespace analysis
