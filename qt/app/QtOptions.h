#pragma once

#include <vector>

namespace qt::app {

/// The arguments without the options that Qt takes for itself (-platform
/// offscreen, -style=fusion, --reverse ...), argv[0] first, as Qt would leave
/// them: so that the program's own are checked before Qt starts, which needs
/// a display. Nothing after "--" is taken for Qt's.
std::vector<char*> WithoutQtOptions(int argc, char** argv);

} // namespace qt::app
