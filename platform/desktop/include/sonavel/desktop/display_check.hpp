// Whether the display that the toolkit is about to use can be opened, found out before the
// QApplication is made: without one, Qt aborts the program with a page of advice on reinstalling.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sonavel::desktop {

// An environment variable's value by name; null when it is not set.
using EnvironmentReader = std::function<const char*(const char* name)>;

// The platform plug-ins Qt 6.4 tries, in its order, for this environment: QT_QPA_PLATFORM's list
// ("wayland;xcb", each name without its ":options") when it is set, else "wayland" then "xcb" in a
// session that XDG_SESSION_TYPE names a Wayland one, else "xcb".
std::vector<std::string> platformsToTry(const EnvironmentReader& environment);

// Ways of reaching a display, replaceable for tests: whether an X display (null: the default) and
// a Wayland socket (a path) can be connected to, and whether Qt has a Wayland platform plug-in.
struct DisplayProbes {
  std::function<bool(const char* display)> openX;
  std::function<bool(const std::string& socket)> openWayland;
  std::function<bool()> waylandPlugin;
};
DisplayProbes systemDisplayProbes();

// Why Qt would find no display to open, as one line naming each display it would try ("cannot open
// the X display \":5\""), or none when one of them opens or Qt would try a platform that needs no
// display (offscreen, minimal ...).
std::optional<std::string> displayProblem(const EnvironmentReader& environment, const DisplayProbes& probes);

}  // namespace sonavel::desktop
