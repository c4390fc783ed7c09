// Readable reasons for the media engine's failures (see gst_failure_reasons.hpp).
#include "gst_failure_reasons.hpp"

#include <gio/gio.h>
#include <gst/gst.h>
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

}  // namespace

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
