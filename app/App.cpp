#include "App.hpp"

#include "MainPage.hpp"
#include "sonavel/platform/elements.hpp"
#include "sonavel/platform/services.hpp"

namespace Sonavel {

namespace p = sonavel::platform;

App::App() { _contentLoaded = true; }

void App::OnLaunched(const LaunchActivatedEventArgs&) { onLaunched(); }

void App::OnActivated(const IActivatedEventArgs&) { onLaunched(); }

void App::onLaunched() {
  if (p::AnalyticsInfo::VersionInfo().DeviceFamily == p::kConsoleDeviceFamily) {
    (void)p::ApplicationView::GetForCurrentView().SetDesiredBoundsMode(p::ApplicationViewBoundsMode::UseCoreWindow);
    isXBox = true;
  } else {
    p::ApplicationView::GetForCurrentView().SetPreferredMinSize({500, 500});
    isXBox = false;
  }

  // Keeping the display on is a wish, not a need: a refusal changes nothing.
  try {
    p::DisplayRequest request;
    request.RequestActive();
  } catch (...) {
  }

  p::Window& window = p::Window::Current();
  if (!std::dynamic_pointer_cast<p::Frame>(window.Content())) {
    auto rootFrame = std::make_shared<p::Frame>();
    window.Content(rootFrame);
    (void)rootFrame->Navigate<MainPage>();
  }
  window.Activate();
}

}  // namespace Sonavel
