// Backends for tests: every seam of the platform layer filled with a fake that records what it is
// asked, so that a test installs them in one line and replaces only the seams it looks at.
#pragma once

#include "sonavel/fakes/dispatcher.hpp"
#include "sonavel/fakes/media.hpp"
#include "sonavel/fakes/services.hpp"
#include "sonavel/platform/backends.hpp"

namespace sonavel::fakes {

// Every seam a fake: `ui` as the dispatcher, a ScriptedMediaEngine for each media element, the
// recording presenters and services, settings in memory, an environment in which no variable is
// set (so the user's language is "en-US"), the device family "Linux.Desktop", and unhandled errors
// printed on stderr as the program prints them.
platform::Backends recordingBackends(platform::Dispatcher& ui);

}  // namespace sonavel::fakes
