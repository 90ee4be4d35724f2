#pragma once

#include <functional>

namespace win32::winapi {

/// Whether the user has switched high contrast on, where a window draws in
/// the system's colours only.
bool HighContrast();

/// Answers HighContrast in place of the system until reset with an empty one
/// (Wine keeps no high contrast setting of its own).
using HighContrastHandler = std::function<bool()>;
void SetHighContrastHandler(HighContrastHandler handler);

} // namespace win32::winapi
