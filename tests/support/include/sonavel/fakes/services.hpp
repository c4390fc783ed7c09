// Recording fakes of the service and presenter seams: each remembers what it was asked and answers
// at once, refusing where the test tells it to.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sonavel/platform/elements.hpp"
#include "sonavel/platform/services.hpp"
#include "sonavel/platform/transport.hpp"

namespace sonavel::fakes {

// Launches and composes nothing; records every address and draft.
class RecordingLauncher final : public platform::LauncherBackend, public platform::EmailBackend {
 public:
  platform::IAsyncOperation<bool> launch(const platform::Uri& uri) override;
  platform::IAsyncAction compose(const platform::EmailMessage& message) override;
  std::vector<std::string> launched;
  std::vector<platform::EmailMessage> composed;
  // What launch answers.
  bool answer = true;
};

// Remembers what it was asked; full screen succeeds unless refused.
class RecordingView final : public platform::ViewBackend {
 public:
  void setPreferredMinSize(platform::Size size) override { minSize = size; }
  bool setBoundsMode(platform::ApplicationViewBoundsMode mode) override {
    boundsMode = mode;
    return true;
  }
  bool isFullScreen() const override { return fullScreen; }
  bool enterFullScreen() override { return fullScreen = !refuseFullScreen; }
  void exitFullScreen() override { fullScreen = false; }

  std::optional<platform::Size> minSize;
  platform::ApplicationViewBoundsMode boundsMode = platform::ApplicationViewBoundsMode::UseVisible;
  bool fullScreen = false;
  bool refuseFullScreen = false;
};

// Counts the active requests; refuses when told to.
class RecordingDisplayRequest final : public platform::DisplayRequestBackend {
 public:
  bool requestActive() override {
    if (refuse) return false;
    ++active;
    return true;
  }
  void requestRelease() override { --active; }
  int active = 0;
  bool refuse = false;
};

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

}  // namespace sonavel::fakes
