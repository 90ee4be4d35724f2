#pragma once

#include <compare>
#include <cstdint>

namespace statement {

/// A signed fixed-point number with four decimal places, held as a count of
/// ten-thousandths.
struct Currency {
    std::int64_t tenThousandths = 0;

    auto operator<=>(const Currency&) const = default;
};

} // namespace statement
