#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace analysis {

/// A breakdown entry as it is ordered: its charge, then its key.
struct ChargeKey {
    std::int64_t charge = 0;
    std::u16string_view key;
};

/// The positions of keys (all different) ordered by charge, highest first,
/// equal charges by key in ordinal order (UTF-16 code unit by code unit, a
/// prefix first).
std::vector<std::uint32_t> OrderByCharge(const std::vector<ChargeKey>& keys);

} // namespace analysis
