#include "sonavel/fakes/services.hpp"

namespace sonavel::fakes {

namespace p = sonavel::platform;

p::IAsyncOperation<bool> RecordingLauncher::launch(const p::Uri& uri) {
  launched.push_back(uri.AbsoluteUri());
  return p::completedOperation(answer);
}

p::IAsyncAction RecordingLauncher::compose(const p::EmailMessage& message) {
  composed.push_back(message);
  return p::completedAction();
}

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

}  // namespace sonavel::fakes
