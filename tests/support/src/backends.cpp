#include "sonavel/fakes/backends.hpp"

#include <memory>
#include <optional>
#include <string>

namespace sonavel::fakes {

namespace p = sonavel::platform;

p::Backends recordingBackends(p::Dispatcher& ui) {
  const auto launcher = std::make_shared<RecordingLauncher>();
  return {
      .dispatcher = &ui,
      .mediaEngines = [] { return std::make_shared<ScriptedMediaEngine>(); },
      .window = std::make_shared<RecordingWindow>(),
      .dialogs = std::make_shared<RecordingDialogs>(),
      .view = std::make_shared<RecordingView>(),
      .displayRequest = std::make_shared<RecordingDisplayRequest>(),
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
