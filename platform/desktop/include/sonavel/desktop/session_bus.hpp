// The session bus that the desktop services join. libdbus, asked for "the session bus" when none is
// named in the environment, starts one of its own (dbus-launch --autolaunch) that outlives the
// program; the services name the bus themselves instead, and go without one when there is none.
#pragma once

#include <string>

namespace sonavel::desktop {

struct SessionBusAddress {
  std::string address;  // a D-Bus address, empty when there is no bus to join
  std::string missing;  // why there is none, when `address` is empty
};

// `configured` when not empty; else DBUS_SESSION_BUS_ADDRESS; else the socket at
// $XDG_RUNTIME_DIR/bus when it exists. Never an address that would start a bus.
SessionBusAddress findSessionBus(const std::string& configured);

// The program's session bus, found as findSessionBus({}) finds it. When there is none,
// DBUS_SESSION_BUS_ADDRESS is set to an address that names no bus, so that nothing else in the
// process that looks the bus up the same way (Qt's accessibility bridge, GSettings' dconf backend)
// starts one either. Changing the environment while another thread may read it is undefined, so
// this is called once, at the start of main(), before anything starts a thread.
SessionBusAddress decideSessionBus();

}  // namespace sonavel::desktop
