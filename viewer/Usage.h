#pragma once

#include <string>

namespace viewer {

/// What `marrowick --help` prints; withQtOptions adds that the program takes
/// Qt's own options too.
std::string UsageText(bool withQtOptions);

} // namespace viewer
