// Readable reasons for the media engine's failures (see gst_failure_reasons.hpp).
#include "gst_failure_reasons.hpp"

#include <gio/gio.h>
#include <gst/gst.h>

namespace sonavel::desktop {

namespace {

std::string describeRefusal(unsigned flags) {
  std::string text;
  auto add = [&text](const char* part) { text += (text.empty() ? "" : ", ") + std::string(part); };
  if (flags & G_TLS_CERTIFICATE_UNKNOWN_CA) add("it is not signed by a trusted certificate authority");
  if (flags & G_TLS_CERTIFICATE_BAD_IDENTITY) add("it was issued for another host");
  if (flags & (G_TLS_CERTIFICATE_NOT_ACTIVATED | G_TLS_CERTIFICATE_EXPIRED)) add("it is not valid at this time");
  if (flags & G_TLS_CERTIFICATE_REVOKED) add("it was revoked");
  if (flags & G_TLS_CERTIFICATE_INSECURE) add("its algorithm is insecure");
  if (text.empty()) add("it could not be verified");
  return text;
}

}  // namespace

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
