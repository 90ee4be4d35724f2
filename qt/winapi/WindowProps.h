#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QObject;

namespace qt::winapi {

/// Named values on a window, as the system keeps them for any window: a value
/// stays until it is removed or the window is destroyed.
/// Adds or replaces the value; false when there is no window or no name.
bool SetPropA(QObject* window, const char* name, std::intptr_t value);

/// The value, or 0 when the window carries none under that name.
std::intptr_t GetPropA(const QObject* window, const char* name);

/// Removes the value and gives it, or 0 when there was none.
std::intptr_t RemovePropA(QObject* window, const char* name);

/// The names the window carries now, in name order.
std::vector<std::string> PropNames(const QObject* window);

} // namespace qt::winapi
