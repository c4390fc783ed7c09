// The system media controls of the desktop: an MPRIS2 player on the D-Bus session bus
// (https://specifications.freedesktop.org/mpris-spec/latest/), fed by the transport-controls model.
// Media keys, desktop shells and playerctl see the chapter with its length, the playback status,
// the position and the rate, and the enabled buttons; their presses come back through
// SystemMediaTransportControls::PressButton.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sonavel/desktop/session_bus.hpp"
#include "sonavel/platform/transport.hpp"

namespace sonavel::desktop {

struct MprisOptions {
  // Brings the program's window to the front (the Raise method). Runs on the thread that started
  // the service, which is the UI thread. None: Raise does nothing.
  std::function<void()> raise;
  // The bus to join (the program's: decideSessionBus()), or none, with the reason that is logged.
  SessionBusAddress bus{{}, "no session bus was named"};
  // The slowest and fastest playback rates the program offers, shown as MinimumRate and MaximumRate;
  // the bus only reports them, since the rate is chosen in the program's own window. 1.0 each: normal
  // speed only.
  double minimumRate = 1.0;
  double maximumRate = 1.0;
};

// Publishes org.mpris.MediaPlayer2 and org.mpris.MediaPlayer2.Player at /org/mpris/MediaPlayer2
// under the name org.mpris.MediaPlayer2.sonavel (".instance<pid>" appended when another running
// copy holds that name).
//
// The bus connection and the exported objects live on a thread of their own, so method calls are
// answered while the UI thread is busy, and presses (Play, Pause, PlayPause, Next, Previous) raise
// ButtonPressed on that thread, as the model promises its subscribers. Every change of the model
// sends one PropertiesChanged signal that names the changed properties only. Position is not
// signalled (MPRIS asks clients to read it): each read asks the model on the UI thread.
//
// Without a session bus the service logs one line on stderr and does nothing else; the program
// goes on without system media controls.
class MprisService final : public platform::TransportControlsSink {
 public:
  // Connects and registers before returning (a local socket, so this is quick). Must be called on
  // the UI thread, with a Qt application object alive. Install the result as the backends'
  // transportControls.
  static std::shared_ptr<MprisService> start(platform::SystemMediaTransportControls& controls,
                                             MprisOptions options = {});
  ~MprisService() override;
  MprisService(const MprisService&) = delete;
  MprisService& operator=(const MprisService&) = delete;

  // Mirrors the model: called on the UI thread, published on the bus thread.
  void controlsChanged(const platform::SystemMediaTransportControls& controls) override;

  // Whether the service is on the bus.
  bool connected() const noexcept;
  // The well-known name it holds; empty when not connected.
  const std::string& busName() const noexcept;

  struct Impl;

 private:
  explicit MprisService(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace sonavel::desktop
