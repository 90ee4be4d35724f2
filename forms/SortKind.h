#pragma once

#include <cstdint>

namespace forms {

/// How a column's cells compare.
enum class SortKind : std::int32_t {
    Text = 0,
    Number = 1,
    DateTime = 2,
    Duration = 3,
    /// "hours:mm:ss", as the totals window writes its times.
    HoursMinutesSeconds = 4,
};

} // namespace forms
