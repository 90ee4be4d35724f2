#include "viewer/ChargeChart.h"

#include <algorithm>

namespace viewer {
namespace {

// The smallest round step (1, 2 or 5 times a power of ten) of at least span / steps.
std::int64_t RoundStep(std::int64_t span, int steps)
{
    const std::int64_t least = std::max<std::int64_t>(1, (span + steps - 1) / steps);
    for (std::int64_t power = 1;; power *= 10) {
        for (const std::int64_t factor : {1, 2, 5}) {
            if (factor * power >= least)
                return factor * power;
        }
    }
}

std::int64_t Below(std::int64_t value, std::int64_t step)
{
    return value >= 0 ? value / step * step : -((-value + step - 1) / step * step);
}

std::int64_t Above(std::int64_t value, std::int64_t step)
{
    return -Below(-value, step);
}

} // namespace

ChargeAxis ChargeAxisFor(std::span<const analysis::DayCharge> days, int targetSteps)
{
    std::int64_t highest = 0;
    std::int64_t lowest = 0;
    for (const analysis::DayCharge& day : days) {
        // A stack's parts go up from zero and down from zero apart.
        const std::int64_t up = std::max<std::int64_t>(day.calls, 0) + std::max<std::int64_t>(day.connections, 0);
        const std::int64_t down = std::min<std::int64_t>(day.calls, 0) + std::min<std::int64_t>(day.connections, 0);
        highest = std::max(highest, up);
        lowest = std::min(lowest, down);
    }
    if (highest == lowest)
        highest = lowest + 1;
    const std::int64_t step = RoundStep(highest - lowest, std::max(1, targetSteps));
    return {Below(lowest, step), Above(highest, step), step};
}

} // namespace viewer
