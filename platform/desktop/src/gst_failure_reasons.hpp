// Readable reasons for the media engine's failures: what a pipeline's first error, the last HTTP
// answer and a refused certificate say (when they say nothing, gst_connection_probe.hpp finds out
// more).
#pragma once

#include <glib.h>
#include <gst/gst.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace sonavel::desktop {

// A plug-in that a pipeline lacked, as its "missing-plugin" message names it.
struct MissingPlugin {
  std::string mediaType;    // of the stream a decoder was lacked for ("text/html"), else empty
  std::string description;  // what was lacked, for a person ("MPEG-1 Layer 3 (MP3) decoder")
};

// Reads a "missing-plugin" element message's structure.
MissingPlugin missingPlugin(const GstStructure* structure);

// What is known about one pipeline's failure when its first error arrives.
struct FailureFacts {
  const GError* error = nullptr;
  std::string_view debug;
  bool fromHttpSource = false;   // posted by souphttpsrc
  unsigned httpStatus = 0;       // of the last answer, 0: none
  unsigned transportStatus = 0;  // libsoup 2's status of a transfer that got no answer (1-99), 0: none
  unsigned tlsRefusal = 0;       // GTlsCertificateFlags of a refused certificate, 0: none
  MissingPlugin missing;         // the last plug-in lacked before the error, if any
};

// The reason, or empty when only another connection attempt can tell (no answer, no refusal).
std::string describeFailure(const FailureFacts& facts);

}  // namespace sonavel::desktop
