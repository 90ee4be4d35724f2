#include "analysis/ChargeOrder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>
#include <optional>
#include <utility>

namespace analysis {
namespace {

// The key texts of a breakdown by number called are many and alike (digits
// and dashes, ten to thirteen long). Each code unit position takes only a few
// values, so every key, with its charge, packs into one integer whose order is
// the order wanted: at each position the units present are numbered in
// order, with 0 for a key that has already ended (a prefix orders first). The
// integers are then sorted by their bytes, in time linear in their number.
// Keys too long or too varied for 64 bits are sorted by comparison instead.
constexpr std::size_t kMaxPackedUnits = 32;
constexpr std::uint32_t kMaxUnitRange = 4096;

struct Position {
    char16_t lowest = 0xffff;
    char16_t highest = 0;
    bool hasEnd = false;
    int bits = 0;
    std::size_t firstCode = 0; // where its codes start in the shared table
};

std::optional<std::vector<std::uint64_t>> PackedKeys(const std::vector<ChargeKey>& keys)
{
    std::size_t length = 0;
    std::int64_t lowestCharge = keys.front().charge;
    std::int64_t highestCharge = keys.front().charge;
    for (const ChargeKey& key : keys) {
        length = std::max(length, key.key.size());
        lowestCharge = std::min(lowestCharge, key.charge);
        highestCharge = std::max(highestCharge, key.charge);
    }
    if (length > kMaxPackedUnits)
        return std::nullopt;
    int bits = std::bit_width(static_cast<std::uint64_t>(highestCharge - lowestCharge));

    std::vector<Position> positions(length);
    for (const ChargeKey& key : keys) {
        for (std::size_t p = 0; p < key.key.size(); ++p) {
            positions[p].lowest = std::min(positions[p].lowest, key.key[p]);
            positions[p].highest = std::max(positions[p].highest, key.key[p]);
        }
        if (key.key.size() < length)
            positions[key.key.size()].hasEnd = true;
    }
    // A key that ends before a position has ended before every later one too.
    std::size_t codeCount = 0;
    for (std::size_t p = 0; p < length; ++p) {
        Position& position = positions[p];
        position.hasEnd = position.hasEnd || (p > 0 && positions[p - 1].hasEnd);
        const std::uint32_t range = position.highest + 1u - position.lowest;
        if (range > kMaxUnitRange)
            return std::nullopt;
        position.firstCode = codeCount;
        codeCount += range;
    }
    std::vector<std::uint16_t> codes(codeCount);
    for (const ChargeKey& key : keys) {
        for (std::size_t p = 0; p < key.key.size(); ++p)
            codes[positions[p].firstCode + (key.key[p] - positions[p].lowest)] = 1;
    }
    for (std::size_t p = 0; p < length; ++p) {
        Position& position = positions[p];
        const std::size_t end = p + 1 < length ? positions[p + 1].firstCode : codeCount;
        std::uint16_t next = position.hasEnd ? 1 : 0;
        for (std::size_t c = position.firstCode; c < end; ++c)
            codes[c] = codes[c] != 0 ? next++ : 0;
        position.bits = next > 1 ? std::bit_width(static_cast<unsigned>(next - 1)) : 0;
        bits += position.bits;
    }
    if (bits > 64)
        return std::nullopt;

    std::vector<std::uint64_t> packed;
    packed.reserve(keys.size());
    for (const ChargeKey& key : keys) {
        std::uint64_t value = static_cast<std::uint64_t>(highestCharge - key.charge);
        for (std::size_t p = 0; p < length; ++p) {
            const Position& position = positions[p];
            if (position.bits == 0)
                continue;
            const std::uint64_t code
                = p < key.key.size() ? codes[position.firstCode + (key.key[p] - position.lowest)] : 0;
            value = value << position.bits | code;
        }
        packed.push_back(value);
    }
    return packed;
}

// Least significant byte first, each pass a stable counting sort; bytes that
// are the same in every value are passed over.
std::vector<std::uint32_t> RadixOrder(const std::vector<std::uint64_t>& packed)
{
    const std::size_t n = packed.size();
    std::vector<std::uint32_t> order(n);
    std::iota(order.begin(), order.end(), 0u);
    std::vector<std::uint32_t> next(n);
    std::array<std::array<std::uint32_t, 256>, 8> counts{};
    for (const std::uint64_t value : packed) {
        for (int b = 0; b < 8; ++b)
            ++counts[b][(value >> (8 * b)) & 0xff];
    }
    for (int b = 0; b < 8; ++b) {
        std::array<std::uint32_t, 256>& count = counts[b];
        if (std::find(count.begin(), count.end(), n) != count.end())
            continue;
        std::uint32_t start = 0;
        for (std::uint32_t& c : count)
            start += std::exchange(c, start);
        for (const std::uint32_t i : order)
            next[count[(packed[i] >> (8 * b)) & 0xff]++] = i;
        order.swap(next);
    }
    return order;
}

std::vector<std::uint32_t> ComparisonOrder(const std::vector<ChargeKey>& keys)
{
    std::vector<std::uint32_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&keys](std::uint32_t a, std::uint32_t b) {
        return keys[a].charge != keys[b].charge ? keys[a].charge > keys[b].charge : keys[a].key < keys[b].key;
    });
    return order;
}

} // namespace

std::vector<std::uint32_t> OrderByCharge(const std::vector<ChargeKey>& keys)
{
    if (keys.empty())
        return {};
    if (const std::optional<std::vector<std::uint64_t>> packed = PackedKeys(keys))
        return RadixOrder(*packed);
    return ComparisonOrder(keys);
}

} // namespace analysis
