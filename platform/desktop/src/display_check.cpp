// The display check before the toolkit starts (see display_check.hpp).
#include "sonavel/desktop/display_check.hpp"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <cstring>
#include <string_view>

#include "sonavel/platform/diagnostics.hpp"

namespace sonavel::desktop {

namespace {

std::string valueOf(const EnvironmentReader& environment, const char* name) {
  const char* value = environment(name);
  return value != nullptr ? value : "";
}

bool connectsTo(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.data(), path.size());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return connected;
}

}  // namespace

std::vector<std::string> platformsToTry(const EnvironmentReader& environment) {
  std::string names = valueOf(environment, "QT_QPA_PLATFORM");
  if (names.empty()) names = valueOf(environment, "XDG_SESSION_TYPE") == "wayland" ? "wayland;xcb" : "xcb";
  std::vector<std::string> platforms;
  for (std::string_view rest = names; !rest.empty();) {
    const std::size_t end = std::min(rest.find(';'), rest.size());
    const std::string_view entry = rest.substr(0, end);
    if (!entry.empty()) platforms.emplace_back(entry.substr(0, entry.find(':')));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return platforms;
}

DisplayProbes systemDisplayProbes() {
  return {
      .openX =
          [](const char* display) {
            xcb_connection_t* connection = xcb_connect(display, nullptr);
            const bool opened = xcb_connection_has_error(connection) == 0;
            xcb_disconnect(connection);
            return opened;
          },
      .openWayland = connectsTo,
      .waylandPlugin =
          [] {
            const QDir folder(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
            return !folder.entryList({QStringLiteral("*wayland*")}, QDir::Files).isEmpty();
          },
  };
}

std::optional<std::string> displayProblem(const EnvironmentReader& environment, const DisplayProbes& probes) {
  std::vector<std::string> tried;
  for (const std::string& platform : platformsToTry(environment)) {
    if (platform == "xcb") {
      const std::string display = valueOf(environment, "DISPLAY");
      if (probes.openX(display.empty() ? nullptr : display.c_str())) return std::nullopt;
      tried.push_back(display.empty() ? "an X display: DISPLAY is not set"
                                      : "the X display " + platform::quote(display));
    } else if (platform.starts_with("wayland")) {
      if (!probes.waylandPlugin()) continue;  // Qt passes over it to the next
      std::string name = valueOf(environment, "WAYLAND_DISPLAY");
      if (name.empty()) name = "wayland-0";
      const std::string runtime = valueOf(environment, "XDG_RUNTIME_DIR");
      const std::string socket = name.starts_with('/') ? name : runtime.empty() ? "" : runtime + "/" + name;
      if (!socket.empty() && probes.openWayland(socket)) return std::nullopt;
      tried.push_back("the Wayland display " + platform::quote(name));
    } else {
      return std::nullopt;  // a platform without a display, or one Qt knows better
    }
  }
  if (tried.empty()) return std::nullopt;
  std::string line = "cannot open " + tried.front();
  for (std::size_t i = 1; i < tried.size(); ++i) line += ", nor " + tried[i];
  return line;
}

}  // namespace sonavel::desktop
