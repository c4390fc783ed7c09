// The session bus that the desktop services join (see session_bus.hpp).
#include "sonavel/desktop/session_bus.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace sonavel::desktop {

namespace {

// A value in a D-Bus address: bytes outside the optionally-escaped set are written as %XX.
std::string escapeAddressValue(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                       std::string_view("-_/.\\*").find(c) != std::string_view::npos;
    if (plain) {
      escaped += c;
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", byte);
      escaped += hex;
    }
  }
  return escaped;
}

}  // namespace

SessionBusAddress findSessionBus(const std::string& configured) {
  std::string address = configured;
  if (address.empty()) {
    if (const char* fromEnvironment = std::getenv("DBUS_SESSION_BUS_ADDRESS")) address = fromEnvironment;
  }
  if (!address.empty()) {
    if (address.find("autolaunch:") != std::string::npos)
      return {{}, "the bus address \"" + address + "\" would start a bus of its own"};
    return {address, {}};
  }
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && *runtime != '\0') {
    const std::filesystem::path socket = std::filesystem::path(runtime) / "bus";
    std::error_code error;
    if (std::filesystem::is_socket(socket, error)) return {"unix:path=" + escapeAddressValue(socket.string()), {}};
  }
  return {{}, "DBUS_SESSION_BUS_ADDRESS is not set and there is no bus at $XDG_RUNTIME_DIR/bus"};
}

SessionBusAddress decideSessionBus() {
  SessionBusAddress bus = findSessionBus({});
  if (bus.address.empty()) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  return bus;
}

}  // namespace sonavel::desktop
