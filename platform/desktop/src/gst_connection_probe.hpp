// The media engine's second look at a server that sent no answer: one more connection attempt and
// a TLS handshake, which tell a refused connection, an unknown name, a server that does not answer
// at all and one that does not speak TLS from one another.
#pragma once

#include <gio/gio.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "gobject_ptr.hpp"

namespace sonavel::desktop {

// How long the attempt waits for the server to take the connection, and then for each step of the
// handshake.
constexpr unsigned kProbeTimeoutSeconds = 3;

// One connection attempt to host:port on a thread of its own, which the probe's owner holds.
// Destroying the probe cancels the attempt (the name lookup included) and joins the thread at once,
// whatever the attempt was waiting for; `done` is never called once the destructor has begun.
class ConnectionProbe final {
 public:
  // `done` gets why no TLS connection could be made, or empty when one was or the server took the
  // connection and then sent nothing; it runs on the probe's thread and must not destroy the probe.
  using Done = std::function<void(std::string why)>;

  ConnectionProbe(std::string host, std::uint16_t port, Done done);
  ~ConnectionProbe();
  ConnectionProbe(const ConnectionProbe&) = delete;
  ConnectionProbe& operator=(const ConnectionProbe&) = delete;

 private:
  void run(const std::string& host, std::uint16_t port);

  GObjectPtr<GCancellable> cancellable_;
  Done done_;
  std::mutex doneMutex_;  // held while `done_` runs, and by the destructor as it abandons the attempt
  bool abandoned_ = false;
  std::thread thread_;
};

}  // namespace sonavel::desktop
