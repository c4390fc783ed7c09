// The media engine of the desktop program: GStreamer's playbin streaming over HTTPS (souphttpsrc,
// certificates always checked), a pitch-preserving rate filter and the pipeline's bus reports handed
// to the UI dispatcher.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "sonavel/platform/media.hpp"

namespace sonavel::desktop {

struct GstEngineOptions {
  // Certificate authorities trusted in addition to the system's store (PEM). None: the system's
  // store alone. Verification itself is never turned off.
  std::optional<std::filesystem::path> caFile;
  // The audio sink as a gst-launch description, e.g. "autoaudiosink" or "fakesink sync=true".
  std::string audioSink = "autoaudiosink";
};

// Initialises GStreamer once per process; safe to call from any thread, any number of times. An
// engine calls it in the UI thread's first idle moment after it is made, or when it first opens a
// source, whichever comes first.
void initGstreamer();

// An engine that posts its reports to Dispatcher::current(), which must be installed before open()
// is called; reports are dropped once the engine is closed, reopened or destroyed, and these end
// at once every thread the engine started (the streaming threads, the connection attempt that
// tells why a server sent no answer). The engine must be used and destroyed on the UI thread.
std::shared_ptr<platform::MediaEngine> makeGstMediaEngine(const GstEngineOptions& options);

}  // namespace sonavel::desktop
