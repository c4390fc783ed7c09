// Readable reasons for the media engine's failures: what a pipeline's first error, the last HTTP
// answer and a refused certificate say, and what one more connection attempt finds out when they
// say nothing.
#pragma once

#include <glib.h>

#include <string>
#include <string_view>

namespace sonavel::desktop {

// What is known about one pipeline's failure when its first error arrives.
struct FailureFacts {
  const GError* error = nullptr;
  std::string_view debug;
  bool fromHttpSource = false;   // posted by souphttpsrc
  unsigned httpStatus = 0;       // of the last answer, 0: none
  unsigned transportStatus = 0;  // libsoup 2's status of a transfer that got no answer (1-99), 0: none
  unsigned tlsRefusal = 0;       // GTlsCertificateFlags of a refused certificate, 0: none
};

// The reason, or empty when only another connection attempt can tell (no answer, no refusal).
std::string describeFailure(const FailureFacts& facts);

// Why one more connection attempt to the server failed, from GIO's error (a lookup's or a
// connection's); empty when there is none: the attempt succeeded.
std::string describeConnectionFailure(const GError* error);

}  // namespace sonavel::desktop
