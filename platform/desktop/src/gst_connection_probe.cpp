// One cancellable connection attempt on a thread of its own (see gst_connection_probe.hpp).
#include "gst_connection_probe.hpp"

#include <utility>

namespace sonavel::desktop {

namespace {

// Why the connection could not be made, from GIO's error (a lookup's or a connection's).
std::string connectionFailure(const GError* error) {
  if (error->domain == G_RESOLVER_ERROR) return "the server's name could not be resolved";
  if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CONNECTION_REFUSED)) return "the server refused the connection";
  if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT)) return "the server did not answer";
  return std::string("the server could not be reached: ") + error->message;
}

// What a TLS handshake over `connection` finds, any certificate taken (what a certificate lacks is
// told elsewhere): empty when the server speaks TLS or sends nothing within the socket's timeout,
// else that it does not.
//
// The handshake names no server: GIO keeps a session for resumption under the address, the name
// and the port, and resumes it without checking the certificate again. Under no name, a session
// made here, where every certificate passes, is never one that the HTTP source resumes.
std::string handshakeProblem(GSocketConnection* connection, GCancellable* cancellable) {
  GError* raw = nullptr;
  const GObjectPtr<GIOStream> tls(g_tls_client_connection_new(G_IO_STREAM(connection), nullptr, &raw));
  GErrorPtr error(raw);
  if (tls == nullptr) return {};
  g_signal_connect(tls.get(), "accept-certificate",
                   G_CALLBACK(+[](GTlsConnection*, GTlsCertificate*, guint, gpointer) { return gboolean{TRUE}; }),
                   nullptr);
  raw = nullptr;
  const bool shaken = g_tls_connection_handshake(G_TLS_CONNECTION(tls.get()), cancellable, &raw);
  error.reset(raw);
  if (shaken || g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_TIMED_OUT) ||
      g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED))
    return {};
  return std::string("the server did not speak TLS (") + (error != nullptr ? error->message : "") + ")";
}

}  // namespace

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
  // Bounds the connection and each read and write of the handshake.
  g_socket_client_set_timeout(client.get(), kProbeTimeoutSeconds);
  // The server itself is asked, never a proxy that the environment may name.
  g_socket_client_set_enable_proxy(client.get(), FALSE);
  const GObjectPtr<GSocketConnectable> address(g_network_address_new(host.c_str(), port));
  GError* raw = nullptr;
  const GObjectPtr<GSocketConnection> connection(
      g_socket_client_connect(client.get(), address.get(), cancellable_.get(), &raw));
  const GErrorPtr error(raw);
  std::string why =
      connection == nullptr ? connectionFailure(error.get()) : handshakeProblem(connection.get(), cancellable_.get());
  if (connection != nullptr) g_io_stream_close(G_IO_STREAM(connection.get()), nullptr, nullptr);
  if (g_cancellable_is_cancelled(cancellable_.get())) return;
  std::lock_guard lock(doneMutex_);
  if (!abandoned_) done_(std::move(why));
}

}  // namespace sonavel::desktop
