#include "sonavel/platform/backends.hpp"

#include <atomic>
#include <mutex>

#include "installation.hpp"

namespace sonavel::platform {

namespace {
// Guards `current` and the reading of the installed functions from other threads.
std::mutex installMutex;
detail::Installation* current = nullptr;
// Apart, so that Dispatcher::current() takes no lock: every await and post reads it.
std::atomic<Dispatcher*> currentDispatcher{nullptr};

struct Seam {
  const char* name;
  const char* purpose;
  bool (*empty)(const Backends&);
};
// In the order of the Backends fields.
constexpr Seam kSeams[] = {
    {"dispatcher", "the UI thread's queue", [](const Backends& b) { return b.dispatcher == nullptr; }},
    {"mediaEngines", "the engine of each media element", [](const Backends& b) { return !b.mediaEngines; }},
    {"window", "the window's presenter", [](const Backends& b) { return !b.window; }},
    {"dialogs", "the dialogs' presenter", [](const Backends& b) { return !b.dialogs; }},
    {"view", "the application view", [](const Backends& b) { return !b.view; }},
    {"displayRequest", "keeping the display on", [](const Backends& b) { return !b.displayRequest; }},
    {"launcher", "opening addresses", [](const Backends& b) { return !b.launcher; }},
    {"email", "composing e-mail", [](const Backends& b) { return !b.email; }},
    {"transportControls", "the media controls", [](const Backends& b) { return !b.transportControls; }},
    {"localSettings", "the local settings", [](const Backends& b) { return !b.localSettings; }},
    {"environment", "reading the user's locale", [](const Backends& b) { return !b.environment; }},
    {"deviceFamily", "the device family", [](const Backends& b) { return b.deviceFamily.empty(); }},
    {"unhandledErrors", "reporting unhandled errors", [](const Backends& b) { return !b.unhandledErrors; }},
};

std::logic_error notInstalled(std::string_view use) {
  return std::logic_error(std::string(use) + " needs the platform backends, and none are installed");
}
}  // namespace

MissingBackend::MissingBackend(std::string_view seam, std::string_view purpose)
    : std::logic_error("the backend for " + std::string(seam) + " (" + std::string(purpose) + ") is missing"),
      seam_(seam) {}

detail::Installation::Installation(Backends installed)
    : backends(std::move(installed)), localSettings(backends.localSettings), versionInfo{backends.deviceFamily} {}

detail::Installation& detail::installation(std::string_view use) {
  Installation* found = nullptr;
  {
    std::lock_guard lock(installMutex);
    found = current;
  }
  if (found == nullptr) throw notInstalled(use);
  return *found;
}

UnhandledErrorHandler detail::installedErrorHandler() {
  std::lock_guard lock(installMutex);
  return current != nullptr ? current->backends.unhandledErrors : UnhandledErrorHandler{};
}

EnvironmentReader detail::installedEnvironmentReader() {
  std::lock_guard lock(installMutex);
  if (current == nullptr) throw notInstalled("reading the user's languages");
  return current->backends.environment;
}

MediaElement::EngineFactory detail::installedEngineFactory() {
  std::lock_guard lock(installMutex);
  if (current == nullptr) throw notInstalled("a media element");
  return current->backends.mediaEngines;
}

Dispatcher* Dispatcher::current() noexcept { return currentDispatcher.load(std::memory_order_acquire); }

ApplicationData& ApplicationData::Current() {
  static ApplicationData data;
  return data;
}

ApplicationDataContainer& ApplicationData::LocalSettings() {
  return detail::installation("the local settings").localSettings;
}

ScopedBackends::ScopedBackends(Backends backends) {
  for (const Seam& seam : kSeams) {
    if (seam.empty(backends)) throw MissingBackend(seam.name, seam.purpose);
  }
  {
    std::lock_guard lock(installMutex);
    if (current != nullptr) throw std::logic_error("the platform backends are installed already");
    installation_ = std::make_unique<detail::Installation>(std::move(backends));
    current = installation_.get();
  }
  currentDispatcher.store(installation_->backends.dispatcher, std::memory_order_release);
  // The sink starts from the model as it stands.
  auto& controls = SystemMediaTransportControls::GetForCurrentView();
  installation_->backends.transportControls->controlsChanged(controls);
}

ScopedBackends::~ScopedBackends() {
  Backends& installed = installation_->backends;
  // The page first, while everything it might reach as it goes is still in place. The window
  // presenter may hold it too; it goes below, after what refers to the presenter's window.
  Window::Current().reset();
  detail::forgetOpenDialogs();
  installed.dialogs.reset();
  installed.view.reset();
  installed.window.reset();
  SystemMediaTransportControls::GetForCurrentView().reset();
  installed.transportControls.reset();
  installed.displayRequest.reset();
  installed.launcher.reset();
  installed.email.reset();
  {
    std::lock_guard lock(installMutex);
    current = nullptr;
  }
  // The functions and the settings go with the installation; waiting methods that the teardown
  // abandoned are queued on the dispatcher, which its owner destroys after this.
  installation_.reset();
  currentDispatcher.store(nullptr, std::memory_order_release);
}

}  // namespace sonavel::platform
