#include "qt/app/QtOptions.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace qt::app {
namespace {

// Qt's options of QGuiApplication, QApplication and its X11 platform, with a
// value after them (or after "=") or without one.
constexpr std::string_view kWithValue[]
    = {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry", "qwindowicon",
        "qwindowtitle", "session", "display", "geometry", "style", "stylesheet", "name", "title", "visual", "ncols",
        "im", "inputstyle", "fn", "font", "bg", "background", "fg", "foreground", "btn", "button"};
constexpr std::string_view kAlone[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "cmap", "testability"};

bool Contains(const std::string_view* begin, const std::string_view* end, std::string_view name)
{
    return std::find(begin, end, name) != end;
}

} // namespace

std::vector<char*> WithoutQtOptions(int argc, char** argv)
{
    std::vector<char*> kept;
    if (argc > 0)
        kept.push_back(argv[0]);
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (optionsEnded || argument == "--" || !argument.starts_with('-') || argument.size() < 2) {
            optionsEnded = optionsEnded || argument == "--";
            kept.push_back(argv[i]);
            continue;
        }
        // Qt takes its options with one dash or two.
        argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        if (Contains(std::begin(kWithValue), std::end(kWithValue), name)) {
            if (equals == std::string_view::npos)
                ++i; // the value
            continue;
        }
        if (equals == std::string_view::npos && Contains(std::begin(kAlone), std::end(kAlone), name))
            continue;
        kept.push_back(argv[i]);
    }
    return kept;
}

} // namespace qt::app
