#pragma once

#include <cstdint>
#include <string_view>

namespace analysis {

/// What PackNumber gives a text that does not pack; no number packs to it,
/// as none has a unit after an empty one.
inline constexpr std::uint64_t kNotPacked = 1;

/// A number written with the units "+,-./0123456789" (as telephone numbers
/// are), at most sixteen long, as one integer whose order is the texts'
/// ordinal order: four bits a unit, the first unit highest, and 0 after the
/// last. kNotPacked for any other text. (A value rather than an optional,
/// which is returned through memory and stalls the caller at every number.)
std::uint64_t PackNumber(std::u16string_view number);

} // namespace analysis
