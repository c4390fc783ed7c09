// Readable reasons for the media engine's failures (see gst_failure_reasons.hpp).
#include "gst_failure_reasons.hpp"

#include <gio/gio.h>
#include <gst/gst.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace sonavel::desktop {

namespace {

// Each fault a refused certificate can have, in the order a report names them.
constexpr struct {
  GTlsCertificateFlags flag;
  const char* clause;
} kRefusals[] = {
    {G_TLS_CERTIFICATE_UNKNOWN_CA, "it is not signed by a trusted certificate authority"},
    {G_TLS_CERTIFICATE_BAD_IDENTITY, "it was issued for another host"},
    {G_TLS_CERTIFICATE_EXPIRED, "it has expired"},
    {G_TLS_CERTIFICATE_NOT_ACTIVATED, "it is not valid yet"},
    {G_TLS_CERTIFICATE_REVOKED, "it was revoked"},
    {G_TLS_CERTIFICATE_INSECURE, "its algorithm is insecure"},
};

// The faults that `flags` names, and only those.
std::string describeRefusal(unsigned flags) {
  std::string text;
  for (const auto& refusal : kRefusals)
    if ((flags & refusal.flag) != 0) text += (text.empty() ? "" : ", ") + std::string(refusal.clause);
  return text.empty() ? "it could not be verified" : text;
}

}  // namespace

std::string probeConnection(const std::string& host, std::uint16_t port) {
  // Looked up as the HTTP source looks it up, through GIO's resolver: it knows names that the C
  // library's lookup may not ("localhost.").
  GResolver* resolver = g_resolver_get_default();
  GList* found = g_resolver_lookup_by_name(resolver, host.c_str(), nullptr, nullptr);
  g_object_unref(resolver);
  if (found == nullptr) return "the server's name could not be resolved";
  int fault = ETIMEDOUT;
  for (GList* candidate = found; candidate != nullptr; candidate = candidate->next) {
    GSocketAddress* address = g_inet_socket_address_new(G_INET_ADDRESS(candidate->data), port);
    sockaddr_storage native{};
    const auto length = static_cast<socklen_t>(g_socket_address_get_native_size(address));
    const bool converted = g_socket_address_to_native(address, &native, sizeof native, nullptr);
    g_object_unref(address);
    if (!converted) continue;
    const int fd = socket(native.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) continue;
    fault = connect(fd, reinterpret_cast<const sockaddr*>(&native), length) == 0 ? 0 : errno;
    if (fault == EINPROGRESS) {
      pollfd waiting{fd, POLLOUT, 0};
      fault = ETIMEDOUT;
      if (poll(&waiting, 1, 3000) == 1) {
        socklen_t size = sizeof fault;
        getsockopt(fd, SOL_SOCKET, SO_ERROR, &fault, &size);
      }
    }
    ::close(fd);
    if (fault == 0) break;
  }
  g_resolver_free_addresses(found);
  switch (fault) {
    case 0: return {};
    case ECONNREFUSED: return "the server refused the connection";
    case ETIMEDOUT: return "the server did not answer";
    default: return std::string("the server could not be reached: ") + g_strerror(fault);
  }
}

std::string describeFailure(const FailureFacts& facts) {
  const GError* error = facts.error;
  const std::string message = error != nullptr ? error->message : "";
  // Under libsoup 2, souphttpsrc maps a name that does not resolve to NOT_FOUND too: that error
  // code says "not found" only when no transport status came with it.
  const bool notFound = facts.transportStatus == 0 && error != nullptr && error->domain == GST_RESOURCE_ERROR &&
                        error->code == GST_RESOURCE_ERROR_NOT_FOUND;
  if (notFound || facts.httpStatus == 404 || facts.httpStatus == 410)
    return "the audio file was not found on the server (HTTP " +
           std::to_string(facts.httpStatus ? facts.httpStatus : 404) + ")";
  if (facts.tlsRefusal != 0) return "the server's certificate is not trusted: " + describeRefusal(facts.tlsRefusal);
  if (facts.httpStatus >= 400)
    return "the server answered HTTP " + std::to_string(facts.httpStatus) + " (" + message + ")";
  if (facts.fromHttpSource && facts.httpStatus == 0) return {};
  if (facts.fromHttpSource) return "the transfer from the server broke off (" + message + ")";
  if (error != nullptr && (error->domain == GST_STREAM_ERROR ||
                           (error->domain == GST_CORE_ERROR && error->code == GST_CORE_ERROR_MISSING_PLUGIN)))
    return "the data is not audio that can be played (" + message + ")";
  if (error != nullptr && error->domain == GST_RESOURCE_ERROR)
    return "the audio file could not be read (" + message + ")";
  return "playback failed (" + message + (facts.debug.empty() ? "" : "; " + std::string(facts.debug)) + ")";
}

}  // namespace sonavel::desktop
