// The display check before the toolkit starts: which platforms Qt would try for an environment, and
// the one line that names the displays none of which opens.
#include "sonavel/desktop/display_check.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sonavel::desktop {
namespace {

using Environment = std::map<std::string, std::string>;

EnvironmentReader readerOf(const Environment& environment) {
  return [&environment](const char* name) -> const char* {
    const auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
  };
}

TEST(DisplayCheck, PlatformsAreTriedInQtsOrder) {
  struct Case {
    Environment environment;
    std::vector<std::string> platforms;
  };
  const Case cases[] = {
      {{}, {"xcb"}},
      {{{"XDG_SESSION_TYPE", "x11"}}, {"xcb"}},
      {{{"XDG_SESSION_TYPE", "tty"}}, {"xcb"}},
      {{{"XDG_SESSION_TYPE", "wayland"}}, {"wayland", "xcb"}},
      {{{"XDG_SESSION_TYPE", "wayland"}, {"QT_QPA_PLATFORM", "xcb"}}, {"xcb"}},
      {{{"QT_QPA_PLATFORM", "offscreen"}}, {"offscreen"}},
      {{{"QT_QPA_PLATFORM", "wayland-egl:option=1;xcb"}}, {"wayland-egl", "xcb"}},
      {{{"QT_QPA_PLATFORM", ""}}, {"xcb"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.environment));
    EXPECT_EQ(platformsToTry(readerOf(c.environment)), c.platforms);
  }
}

TEST(DisplayCheck, AProblemNamesEveryDisplayTriedAndNoneWhenOneOpens) {
  struct Case {
    const char* what;
    Environment environment;
    bool xOpens;
    bool waylandOpens;
    bool waylandPlugin;
    std::optional<std::string> problem;
  };
  const Case cases[] = {
      {"no DISPLAY", {}, false, false, true, "cannot open an X display: DISPLAY is not set"},
      {"a DISPLAY naming no server", {{"DISPLAY", ":987"}}, false, false, true, R"(cannot open the X display ":987")"},
      {"an X display that opens", {{"DISPLAY", ":5"}}, true, false, true, std::nullopt},
      {"a Wayland session without either",
       {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":5"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}},
       false,
       false,
       true,
       R"(cannot open the Wayland display "wayland-0", nor the X display ":5")"},
      {"a Wayland session whose display opens",
       {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}},
       false,
       true,
       true,
       std::nullopt},
      {"a Wayland session without Qt's Wayland plug-in",
       {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}},
       false,
       true,
       false,
       "cannot open an X display: DISPLAY is not set"},
      {"a platform without a display", {{"QT_QPA_PLATFORM", "offscreen"}}, false, false, true, std::nullopt},
      {"a display name that a line cannot show",
       {{"DISPLAY", ":1\n\x1b[2J"}},
       false,
       false,
       true,
       R"(cannot open the X display ":1\n\x1b[2J")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> sockets;
    const DisplayProbes probes{
        .openX = [&c](const char*) { return c.xOpens; },
        .openWayland =
            [&](const std::string& socket) {
              sockets.push_back(socket);
              return c.waylandOpens;
            },
        .waylandPlugin = [&c] { return c.waylandPlugin; },
    };
    EXPECT_EQ(displayProblem(readerOf(c.environment), probes), c.problem);
    for (const std::string& socket : sockets) EXPECT_EQ(socket.rfind("/run/user/1000/wayland-", 0), 0u) << socket;
  }
}

TEST(DisplayCheck, TheSystemProbeRefusesADisplayWithoutAServer) {
  const DisplayProbes probes = systemDisplayProbes();
  EXPECT_FALSE(probes.openX(":987")) << "no X server on display 987";
  EXPECT_FALSE(probes.openWayland("/nonexistent/wayland-0"));
}

}  // namespace
}  // namespace sonavel::desktop
