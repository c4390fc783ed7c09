// The backends in force, as the platform core's own files reach them (see backends.hpp).
#pragma once

#include <string_view>

#include "sonavel/platform/backends.hpp"

namespace sonavel::platform::detail {

struct Installation {
  explicit Installation(Backends installed);

  Backends backends;
  ApplicationDataContainer localSettings;
  AnalyticsVersionInfo versionInfo;
};

// The installation in force, for the UI thread. Throws std::logic_error saying that `use` needs
// installed backends when there is none.
Installation& installation(std::string_view use);

// Copies of the installed functions, safe from any thread. The error handler is empty while
// nothing is installed; the other two throw like installation().
UnhandledErrorHandler installedErrorHandler();
EnvironmentReader installedEnvironmentReader();
MediaElement::EngineFactory installedEngineFactory();

}  // namespace sonavel::platform::detail
