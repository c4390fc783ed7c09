// Everything the platform core needs from outside it, as one value: the program's composition
// (app/main.cpp) fills it with the desktop's backends, a test with fakes, and ScopedBackends
// installs it for one scope. Every seam must be filled; an empty one is refused at installation,
// never replaced by a stand-in.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "sonavel/platform/async.hpp"
#include "sonavel/platform/dispatcher.hpp"
#include "sonavel/platform/elements.hpp"
#include "sonavel/platform/globalization.hpp"
#include "sonavel/platform/media.hpp"
#include "sonavel/platform/services.hpp"
#include "sonavel/platform/settings.hpp"
#include "sonavel/platform/transport.hpp"

namespace sonavel::platform {

struct Backends {
  // The UI thread's queue (Dispatcher::current). Not owned: it must outlive the installation, so
  // that what the teardown abandons can still be queued and then dropped with it.
  Dispatcher* dispatcher = nullptr;
  // Makes the engine of each new media element.
  MediaElement::EngineFactory mediaEngines;
  // Draws what Window::Activate shows.
  std::shared_ptr<WindowPresenter> window;
  // Shows content dialogs and message boxes.
  std::shared_ptr<DialogPresenter> dialogs;
  // ApplicationView: full screen, minimum size, bounds mode.
  std::shared_ptr<ViewBackend> view;
  // DisplayRequest: keeping the display on.
  std::shared_ptr<DisplayRequestBackend> displayRequest;
  // Launcher::LaunchUriAsync.
  std::shared_ptr<LauncherBackend> launcher;
  // EmailManager::ShowComposeNewEmailAsync.
  std::shared_ptr<EmailBackend> email;
  // Mirrors the transport-controls model: the desktop's media controls.
  std::shared_ptr<TransportControlsSink> transportControls;
  // Holds ApplicationData's local settings.
  std::shared_ptr<SettingsBacking> localSettings;
  // Reads the locale variables for GlobalizationPreferences.
  EnvironmentReader environment;
  // What AnalyticsInfo::VersionInfo reports, e.g. "Linux.Desktop".
  std::string deviceFamily;
  // Told of every exception that escapes an asynchronous method; called on any thread.
  UnhandledErrorHandler unhandledErrors;
};

namespace detail {
struct Installation;
}

// Thrown when backends with an empty seam are installed; what() names the seam.
class MissingBackend final : public std::logic_error {
 public:
  MissingBackend(std::string_view seam, std::string_view purpose);
  const std::string& seam() const noexcept { return seam_; }

 private:
  std::string seam_;
};

// Installs backends for its scope; one installation at a time (a second one while the first is in
// force is a std::logic_error). Construction checks every seam (MissingBackend) and shows the
// transport-controls model to its sink. Destruction tears down all that the installation made
// reachable, in this order: the window's content, the open dialogs, the dialog presenter, the
// view, the window presenter (and with it the page it shows, its media engines), the
// transport-controls model's state and subscriptions with its sink, the services, the settings;
// last the dispatcher is uninstalled. So it must end while the toolkit's application object
// still exists: nothing of the toolkit is left for static destruction.
class ScopedBackends final {
 public:
  explicit ScopedBackends(Backends backends);
  ~ScopedBackends();
  ScopedBackends(const ScopedBackends&) = delete;
  ScopedBackends& operator=(const ScopedBackends&) = delete;

 private:
  std::unique_ptr<detail::Installation> installation_;
};

}  // namespace sonavel::platform
