// Backends for tests: every seam of the platform layer filled with a fake that records what it is
// asked, so that a test installs them in one line and replaces only the seams it looks at.
#pragma once

#include <memory>
#include <vector>

#include "sonavel/platform/backends.hpp"

namespace sonavel::fakes {

// Draws nothing; counts the activations and keeps what was shown last.
class RecordingWindow final : public platform::WindowPresenter {
 public:
  void activated(const std::shared_ptr<platform::UIElement>& content) override;
  int activations = 0;
  std::shared_ptr<platform::UIElement> shown;
};

// Shows nothing; the dialogs stay open until the test closes them (Hide, Close).
class RecordingDialogs final : public platform::DialogPresenter {
 public:
  void present(const std::shared_ptr<platform::ContentDialog>& dialog) override;
  void present(const std::shared_ptr<platform::MessageDialog>& dialog) override;
  int contentDialogs = 0;
  int messageBoxes = 0;
};

// Counts the changes of the transport-controls model it is told of.
class RecordingControls final : public platform::TransportControlsSink {
 public:
  void controlsChanged(const platform::SystemMediaTransportControls& controls) override;
  int changes = 0;
  platform::MediaPlaybackStatus lastStatus = platform::MediaPlaybackStatus::Closed;
};

// Every seam a fake: `ui` as the dispatcher, a scripted engine for each media element, the
// recording presenters and services, settings in memory, an environment in which no variable is
// set (so the user's language is "en-US"), the device family "Linux.Desktop", and unhandled errors
// printed on stderr as the program prints them.
platform::Backends recordingBackends(platform::Dispatcher& ui);

}  // namespace sonavel::fakes
