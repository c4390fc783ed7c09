// Redirects of the media engine's sources. souphttpsrc is told not to follow them, since libsoup
// would follow one from https to plain http; the engine follows those that stay on https itself.
#pragma once

#include <gst/gst.h>

#include <string>
#include <string_view>

namespace sonavel::desktop {

// Where a redirect leads: `target` when it may be followed, else `refusal` says why not.
struct RedirectVerdict {
  std::string target;   // absolute https address
  std::string refusal;  // a readable reason, empty when `target` is set
};

// The verdict on a redirect of `from` to `location` (a Location header, absolute or relative).
RedirectVerdict judgeRedirect(const std::string& from, std::string_view location);

// The Location header of souphttpsrc's "http-headers" report, empty when it has none.
std::string redirectLocation(const GstStructure* httpHeaders);

}  // namespace sonavel::desktop
