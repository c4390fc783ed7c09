#include "sonavel/fakes/backends.hpp"

namespace sonavel::fakes {

namespace p = sonavel::platform;

void RecordingWindow::activated(const std::shared_ptr<p::UIElement>& content) {
  ++activations;
  shown = content;
}

void RecordingDialogs::present(const std::shared_ptr<p::ContentDialog>&) { ++contentDialogs; }
void RecordingDialogs::present(const std::shared_ptr<p::MessageDialog>&) { ++messageBoxes; }

void RecordingControls::controlsChanged(const p::SystemMediaTransportControls& controls) {
  ++changes;
  lastStatus = controls.PlaybackStatus();
}

p::Backends recordingBackends(p::Dispatcher& ui) {
  const auto launcher = std::make_shared<p::RecordingLauncher>();
  return {
      .dispatcher = &ui,
      .mediaEngines = [] { return std::make_shared<p::ScriptedMediaEngine>(); },
      .window = std::make_shared<RecordingWindow>(),
      .dialogs = std::make_shared<RecordingDialogs>(),
      .view = std::make_shared<p::RecordingView>(),
      .displayRequest = std::make_shared<p::RecordingDisplayRequest>(),
      .launcher = launcher,
      .email = launcher,
      .transportControls = std::make_shared<RecordingControls>(),
      .localSettings = std::make_shared<p::MemorySettingsBacking>(),
      .environment = [](const char*) -> std::optional<std::string> { return std::nullopt; },
      .deviceFamily = "Linux.Desktop",
      .unhandledErrors = p::printUnhandledError,
  };
}

}  // namespace sonavel::fakes
