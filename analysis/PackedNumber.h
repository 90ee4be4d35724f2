#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace analysis {

/// A number written with the units "+,-./0123456789" (as telephone numbers
/// are), at most sixteen long, as one integer whose order is the texts'
/// ordinal order: four bits a unit, the first unit highest, and 0 after the
/// last. nullopt for any other text.
std::optional<std::uint64_t> PackNumber(std::u16string_view number);

/// How many units a packed number holds.
std::size_t PackedLength(std::uint64_t packed);

} // namespace analysis
