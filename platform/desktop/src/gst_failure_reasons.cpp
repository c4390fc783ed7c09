// Readable reasons for the media engine's failures (see gst_failure_reasons.hpp).
#include "gst_failure_reasons.hpp"

#include <gio/gio.h>
#include <gst/gst.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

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

// The kinds of data, by media type (a type or, ending in "/", a top-level type), that carry no
// audio whatever plug-ins are installed: a server that answers them sent no audio.
constexpr struct {
  std::string_view mediaType;
  const char* kind;
} kNotAudio[] = {
    {"text/html", "an HTML page"},
    {"application/xhtml+xml", "an HTML page"},
    {"text/xml", "an XML document"},
    {"application/xml", "an XML document"},
    {"application/pdf", "a PDF document"},
    {"text/", "text"},
    {"image/", "a picture"},
};

const char* notAudio(std::string_view mediaType) {
  for (const auto& entry : kNotAudio)
    if (entry.mediaType.ends_with('/') ? mediaType.starts_with(entry.mediaType) : mediaType == entry.mediaType)
      return entry.kind;
  return nullptr;
}

// The faults that `flags` names, and only those.
std::string describeRefusal(unsigned flags) {
  std::string text;
  for (const auto& refusal : kRefusals)
    if ((flags & refusal.flag) != 0) text += (text.empty() ? "" : ", ") + std::string(refusal.clause);
  return text.empty() ? "it could not be verified" : text;
}

// What a TLS handshake over the connected socket `fd` finds, any certificate taken (what a
// certificate lacks is told elsewhere): empty when the server speaks TLS or sends nothing within
// a few seconds, else that it does not. Closes `fd`.
//
// The handshake names no server: GIO keeps a session for resumption under the address, the name
// and the port, and resumes it without checking the certificate again. Under no name, a session
// made here, where every certificate passes, is never one that the HTTP source resumes.
std::string handshakeProblem(int fd) {
  GSocket* socket = g_socket_new_from_fd(fd, nullptr);
  if (socket == nullptr) {
    ::close(fd);
    return {};
  }
  g_socket_set_blocking(socket, TRUE);
  g_socket_set_timeout(socket, 3);
  GSocketConnection* connection = g_socket_connection_factory_create_connection(socket);
  GIOStream* tls = g_tls_client_connection_new(G_IO_STREAM(connection), nullptr, nullptr);
  std::string problem;
  if (tls != nullptr) {
    g_signal_connect(tls, "accept-certificate",
                     G_CALLBACK(+[](GTlsConnection*, GTlsCertificate*, guint, gpointer) { return gboolean{TRUE}; }),
                     nullptr);
    GError* error = nullptr;
    if (!g_tls_connection_handshake(G_TLS_CONNECTION(tls), nullptr, &error) &&
        !g_error_matches(error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT))
      problem = std::string("the server did not speak TLS (") + (error != nullptr ? error->message : "") + ")";
    g_clear_error(&error);
    g_object_unref(tls);
  }
  g_io_stream_close(G_IO_STREAM(connection), nullptr, nullptr);
  g_object_unref(connection);
  g_object_unref(socket);
  return problem;
}

}  // namespace

std::string probeConnection(const std::string& host, std::uint16_t port) {
  std::string problem;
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
    if (fault == 0) {
      problem = handshakeProblem(fd);
      break;
    }
    ::close(fd);
  }
  g_resolver_free_addresses(found);
  switch (fault) {
    case 0: return problem;
    case ECONNREFUSED: return "the server refused the connection";
    case ETIMEDOUT: return "the server did not answer";
    default: return std::string("the server could not be reached: ") + g_strerror(fault);
  }
}

MissingPlugin missingPlugin(const GstStructure* structure) {
  MissingPlugin missing;
  if (const gchar* name = gst_structure_get_string(structure, "name")) missing.description = name;
  GstCaps* caps = nullptr;
  if (g_strcmp0(gst_structure_get_string(structure, "type"), "decoder") == 0 &&
      gst_structure_get(structure, "detail", GST_TYPE_CAPS, &caps, nullptr) && caps != nullptr) {
    if (gst_caps_get_size(caps) > 0) missing.mediaType = gst_structure_get_name(gst_caps_get_structure(caps, 0));
    gst_caps_unref(caps);
  } else if (const gchar* detail = gst_structure_get_string(structure, "detail");
             detail != nullptr && missing.description.empty()) {
    missing.description = detail;  // an element's or a URI scheme's name
  }
  if (missing.description.empty()) missing.description = missing.mediaType;
  return missing;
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
  if (error != nullptr && error->domain == GST_CORE_ERROR && error->code == GST_CORE_ERROR_MISSING_PLUGIN) {
    // Type finding named what the answer is: data that no plug-in makes audio of is no missing plug-in.
    if (const char* kind = notAudio(facts.missing.mediaType))
      return std::string("the server's answer is not audio (") + kind + ", " + facts.missing.mediaType + ")";
    return "a GStreamer plug-in is missing to play the audio (" +
           (facts.missing.description.empty() ? message : facts.missing.description) + ")";
  }
  if (error != nullptr && error->domain == GST_STREAM_ERROR)
    return "the server's answer is not audio that can be played (" + message + ")";
  if (error != nullptr && error->domain == GST_RESOURCE_ERROR)
    return "the audio file could not be read (" + message + ")";
  return "playback failed (" + message + (facts.debug.empty() ? "" : "; " + std::string(facts.debug)) + ")";
}

}  // namespace sonavel::desktop
