#pragma once

#include <cstdint>

namespace analysis::details {

// Four UTF-16 units read as one 64-bit word, a 16-bit lane each, the first
// unit in the lowest lane.
inline constexpr std::uint64_t kLaneTops = 0x8000'8000'8000'8000;

constexpr std::uint64_t InEveryLane(char16_t unit)
{
    return unit * std::uint64_t{0x0001'0001'0001'0001};
}

// The top bit of each lane of lanes that lies outside its lane of lowest to
// highest. A lane's top bit survives each subtraction only while the lane is
// in its range, and no lane borrows from the next while the lanes' own top
// bits are clear, which the first test makes sure of.
constexpr std::uint64_t LanesOutside(std::uint64_t lanes, std::uint64_t lowest, std::uint64_t highest)
{
    return (lanes & kLaneTops) | (~((lanes | kLaneTops) - lowest) & kLaneTops)
        | (~((highest | kLaneTops) - lanes) & kLaneTops);
}

} // namespace analysis::details
