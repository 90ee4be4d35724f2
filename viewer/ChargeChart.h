#pragma once

#include "analysis/DailyCharges.h"

#include <cstdint>
#include <span>

namespace viewer {

/// The charge axis of the chart of the charge per day: from lowest to highest
/// in steps of step, each a round number (1, 2 or 5 times a power of ten);
/// highest is at or above every day's stacked charge, lowest 0 unless a refund
/// goes below it.
struct ChargeAxis {
    std::int64_t lowest = 0;
    std::int64_t highest = 0;
    std::int64_t step = 0;
};

/// The charge axis for days, with about targetSteps steps (at least 1).
ChargeAxis ChargeAxisFor(std::span<const analysis::DayCharge> days, int targetSteps);

} // namespace viewer
