// The check of a CA file for the media engine (GstEngineOptions::caFile), made once at start so
// that a file the TLS library cannot use is refused there, not at every load.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sonavel::desktop {

// Why `file` is not a file of certificates that GLib's TLS backend reads (PEM), or none when it
// is: an empty file, a file of other text or of random bytes each get a reason. Needs no display
// and no GStreamer; `file` exists and is readable.
std::optional<std::string> caFileProblem(const std::filesystem::path& file);

}  // namespace sonavel::desktop
