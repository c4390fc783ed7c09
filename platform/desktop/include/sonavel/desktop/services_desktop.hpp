// The desktop's own services behind the platform's seams: the screen saver kept off through
// org.freedesktop.ScreenSaver (https://specifications.freedesktop.org/idle-inhibit-spec/latest/),
// addresses opened with xdg-open and e-mail drafts composed with xdg-email
// (https://portland.freedesktop.org/doc/xdg-open.html, .../xdg-email.html).
#pragma once

#include <memory>
#include <string>

#include "sonavel/desktop/session_bus.hpp"
#include "sonavel/platform/services.hpp"

namespace sonavel::desktop {

struct ScreenSaverOptions {
  // The bus to join (the program's: decideSessionBus()), or none: every request is then refused.
  SessionBusAddress bus{{}, "no session bus was named"};
  // How long a call may take before it counts as a refusal, in milliseconds.
  int timeoutMs = 3000;
};

// Keeps the screen saver off while a request is active: the first RequestActive calls
// Inhibit("sonavel", "Playing Bible chapters"), the last release calls UnInhibit. Without a session
// bus or a screen-saver service the request is refused. Destroying the backend ends an inhibition
// still held. Calls block the calling thread for at most timeoutMs.
class ScreenSaverDisplayRequest final : public platform::DisplayRequestBackend {
 public:
  explicit ScreenSaverDisplayRequest(ScreenSaverOptions options = {});
  ~ScreenSaverDisplayRequest() override;
  ScreenSaverDisplayRequest(const ScreenSaverDisplayRequest&) = delete;
  ScreenSaverDisplayRequest& operator=(const ScreenSaverDisplayRequest&) = delete;

  bool requestActive() override;
  void requestRelease() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Opens addresses with the desktop's handler, xdg-open, started without a shell and without waiting:
// the operation completes when xdg-open ends, true for exit status 0. Must be used on the UI
// thread (the Qt event loop reports the end of the process).
class XdgLauncher final : public platform::LauncherBackend {
 public:
  platform::IAsyncOperation<bool> launch(const platform::Uri& uri) override;
  // The same for any text. An empty address, or one beginning with '-' (which xdg-open would read
  // as an option), is refused with false and nothing is started.
  platform::IAsyncOperation<bool> open(const std::string& address);
};

// Composes drafts with xdg-email: --subject <subject>, --body <body> when there is one, then each
// recipient's address; started without a shell and without waiting. The action completes when
// xdg-email ends with status 0; it fails with std::invalid_argument, starting nothing, for an empty
// address or one beginning with '-', and with std::runtime_error when xdg-email cannot be started
// or reports a failure, whose message says that no mail program could be started and names the
// recipients. What xdg-email writes goes nowhere. Must be used on the UI thread.
class XdgEmail final : public platform::EmailBackend {
 public:
  platform::IAsyncAction compose(const platform::EmailMessage& message) override;
};

}  // namespace sonavel::desktop
