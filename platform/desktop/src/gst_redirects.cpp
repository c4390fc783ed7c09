// Redirects of the media engine's sources (see gst_redirects.hpp).
#include "gst_redirects.hpp"

#include <gio/gio.h>

namespace sonavel::desktop {

RedirectVerdict judgeRedirect(const std::string& from, std::string_view location) {
  const std::string written(location);
  if (written.empty()) return {{}, "the server redirected without saying where to"};
  GError* error = nullptr;
  gchar* resolved = g_uri_resolve_relative(from.c_str(), written.c_str(), G_URI_FLAGS_NONE, &error);
  g_clear_error(&error);
  GUri* parsed = resolved != nullptr ? g_uri_parse(resolved, G_URI_FLAGS_NONE, nullptr) : nullptr;
  RedirectVerdict verdict;
  if (parsed == nullptr) {
    verdict.refusal = "the server redirected to a malformed address: " + written;
  } else if (g_ascii_strcasecmp(g_uri_get_scheme(parsed), "https") != 0) {
    // Audio never travels unencrypted: a redirect that leaves https is not followed at all.
    verdict.refusal =
        "the server redirected to an address that is not https, which is refused: " + std::string(resolved);
  } else if (g_uri_get_host(parsed) == nullptr || *g_uri_get_host(parsed) == '\0') {
    verdict.refusal = "the server redirected to an address without a host: " + std::string(resolved);
  } else {
    verdict.target = resolved;
  }
  if (parsed != nullptr) g_uri_unref(parsed);
  g_free(resolved);
  return verdict;
}

std::string redirectLocation(const GstStructure* httpHeaders) {
  const GValue* value = gst_structure_get_value(httpHeaders, "response-headers");
  if (value == nullptr || !GST_VALUE_HOLDS_STRUCTURE(value)) return {};
  const GstStructure* response = gst_value_get_structure(value);
  // Field names are the header names as the server wrote them, in any case.
  for (gint i = 0; i < gst_structure_n_fields(response); ++i) {
    const gchar* name = gst_structure_nth_field_name(response, i);
    if (g_ascii_strcasecmp(name, "Location") != 0) continue;
    const gchar* location = gst_structure_get_string(response, name);
    return location != nullptr ? location : "";
  }
  return {};
}

}  // namespace sonavel::desktop
