// One cancellable connection attempt on a thread of its own (see gst_connection_probe.hpp).
#include "gst_connection_probe.hpp"

#include <utility>

#include "gst_failure_reasons.hpp"

namespace sonavel::desktop {

ConnectionProbe::ConnectionProbe(std::string host, std::uint16_t port, Done done)
    : cancellable_(g_cancellable_new()), done_(std::move(done)) {
  thread_ = std::thread([this, host = std::move(host), port] { run(host, port); });
}

ConnectionProbe::~ConnectionProbe() {
  {
    std::lock_guard lock(doneMutex_);
    abandoned_ = true;
  }
  g_cancellable_cancel(cancellable_.get());
  thread_.join();
}

void ConnectionProbe::run(const std::string& host, std::uint16_t port) {
  const GObjectPtr<GSocketClient> client(g_socket_client_new());
  g_socket_client_set_timeout(client.get(), kProbeTimeoutSeconds);
  // The server itself is asked, never a proxy that the environment may name.
  g_socket_client_set_enable_proxy(client.get(), FALSE);
  const GObjectPtr<GSocketConnectable> address(g_network_address_new(host.c_str(), port));
  GError* raw = nullptr;
  const GObjectPtr<GSocketConnection> connection(
      g_socket_client_connect(client.get(), address.get(), cancellable_.get(), &raw));
  const GErrorPtr error(raw);
  if (g_cancellable_is_cancelled(cancellable_.get())) return;
  std::string why = describeConnectionFailure(error.get());
  std::lock_guard lock(doneMutex_);
  if (!abandoned_) done_(std::move(why));
}

}  // namespace sonavel::desktop
