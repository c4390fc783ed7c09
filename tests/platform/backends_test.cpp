// The installation of the backends: every seam must be filled, one installation at a time, no
// stand-in outside it, and its end leaves nothing behind of what it made reachable.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sonavel/fakes/backends.hpp"
#include "sonavel/platform/backends.hpp"

namespace sonavel::platform {
namespace {

TEST(ScopedBackends, RefusesBackendsWithAnEmptySeamAndNamesIt) {
  struct Case {
    const char* seam;
    void (*empty)(Backends&);
  };
  const Case cases[] = {
      {"dispatcher", [](Backends& b) { b.dispatcher = nullptr; }},
      {"mediaEngines", [](Backends& b) { b.mediaEngines = nullptr; }},
      {"window", [](Backends& b) { b.window.reset(); }},
      {"dialogs", [](Backends& b) { b.dialogs.reset(); }},
      {"view", [](Backends& b) { b.view.reset(); }},
      {"displayRequest", [](Backends& b) { b.displayRequest.reset(); }},
      {"launcher", [](Backends& b) { b.launcher.reset(); }},
      {"email", [](Backends& b) { b.email.reset(); }},
      {"transportControls", [](Backends& b) { b.transportControls.reset(); }},
      {"localSettings", [](Backends& b) { b.localSettings.reset(); }},
      {"environment", [](Backends& b) { b.environment = nullptr; }},
      {"deviceFamily", [](Backends& b) { b.deviceFamily.clear(); }},
      {"unhandledErrors", [](Backends& b) { b.unhandledErrors = nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seam);
    fakes::VirtualClockDispatcher clock;
    Backends backends = fakes::recordingBackends(clock);
    c.empty(backends);
    try {
      ScopedBackends installed{std::move(backends)};
      ADD_FAILURE() << "installed with an empty seam";
    } catch (const MissingBackend& error) {
      EXPECT_EQ(error.seam(), c.seam);
      EXPECT_NE(std::string(error.what()).find(c.seam), std::string::npos) << error.what();
    }
    EXPECT_EQ(Dispatcher::current(), nullptr) << "a refused installation installs nothing";
  }
}

TEST(ScopedBackends, OneInstallationAtATimeAndNoStandInOutsideIt) {
  fakes::VirtualClockDispatcher clock;
  {
    ScopedBackends installed{fakes::recordingBackends(clock)};
    EXPECT_EQ(Dispatcher::current(), &clock);
    fakes::VirtualClockDispatcher other;
    EXPECT_THROW(ScopedBackends{fakes::recordingBackends(other)}, std::logic_error);
    EXPECT_EQ(Dispatcher::current(), &clock) << "the refused second installation changed nothing";
    EXPECT_EQ(AnalyticsInfo::VersionInfo().DeviceFamily, "Linux.Desktop");
  }
  EXPECT_EQ(Dispatcher::current(), nullptr);
  auto& controls = SystemMediaTransportControls::GetForCurrentView();
  const std::pair<const char*, std::function<void()>> uses[] = {
      {"a media element", [] { (void)std::make_shared<MediaElement>(); }},
      {"the window", [] { Window::Current().Activate(); }},
      {"a message box", [] { (void)MessageDialog::create("text")->ShowAsync(); }},
      {"the launcher", [] { (void)Launcher::LaunchUriAsync(Uri("https://example.org")); }},
      {"the view", [] { (void)ApplicationView::GetForCurrentView().IsFullScreenMode(); }},
      {"a display request", [] { DisplayRequest request; }},
      {"the local settings", [] { (void)ApplicationData::Current().LocalSettings(); }},
      {"the user's languages", [] { (void)GlobalizationPreferences::Languages(); }},
      {"the device family", [] { (void)AnalyticsInfo::VersionInfo(); }},
      {"the media controls", [&controls] { controls.IsPlayEnabled(true); }},
  };
  for (const auto& [what, use] : uses) EXPECT_THROW(use(), std::logic_error) << what;
  EXPECT_FALSE(controls.IsPlayEnabled()) << "a refused change leaves the model as it was";
  EXPECT_TRUE(Window::Current().activationCount() == 0);
}

struct Released {
  std::vector<std::string>* log;
  ~Released() { log->push_back("released"); }
};

FireAndForget waitForBox(std::vector<std::string>& log) {
  Released released{&log};
  const auto box = MessageDialog::create("feedback@example.org");
  (void)co_await box->ShowAsync();
  log.push_back("resumed");
}

TEST(ScopedBackends, ItsEndLeavesNothingOfWhatItMadeReachable) {
  std::vector<std::string> log;
  std::weak_ptr<UIElement> page;
  std::weak_ptr<MediaEngine> engine;
  std::vector<std::weak_ptr<void>> backendsHeld;
  {
    fakes::VirtualClockDispatcher clock;
    {
      Backends backends = fakes::recordingBackends(clock);
      backends.mediaEngines = [&engine] {
        auto made = std::make_shared<fakes::ScriptedMediaEngine>();
        engine = made;
        return made;
      };
      backendsHeld = {backends.window,         backends.dialogs,           backends.view,         backends.launcher,
                      backends.displayRequest, backends.transportControls, backends.localSettings};
      ScopedBackends installed{std::move(backends)};

      auto content = std::make_shared<StackPanel>();
      content->Children().Append(std::make_shared<MediaElement>());
      page = content;
      Window::Current().Content(std::move(content));
      Window::Current().Activate();
      ApplicationData::Current().LocalSettings().Values().Insert("key", std::int32_t{1});
      waitForBox(log);
      auto& controls = SystemMediaTransportControls::GetForCurrentView();
      controls.IsPlayEnabled(true);
      controls.ButtonPressed +=
          [](SystemMediaTransportControls&, const SystemMediaTransportControlsButtonPressedEventArgs&) {};
      ASSERT_FALSE(engine.expired());
    }
    EXPECT_TRUE(page.expired()) << "the window's content outlived the installation";
    EXPECT_TRUE(engine.expired()) << "a media engine outlived the installation";
    for (const auto& held : backendsHeld) EXPECT_TRUE(held.expired()) << "a backend outlived the installation";
    EXPECT_EQ(Window::Current().Content(), nullptr);
    EXPECT_FALSE(Window::Current().isActivated());
    EXPECT_TRUE(MessageDialog::openDialogs().empty());
    const auto& controls = SystemMediaTransportControls::GetForCurrentView();
    EXPECT_FALSE(controls.IsPlayEnabled());
    EXPECT_EQ(controls.ButtonPressed.subscriptionCount(), 0u);
    EXPECT_EQ(Dispatcher::current(), nullptr);
    // The method that waited on the box is abandoned onto the dispatcher, not resumed.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(clock.pendingCount(), 1u);
  }
  EXPECT_EQ(log, std::vector<std::string>{"released"}) << "the dispatcher dropped the abandoned method unrun";
}

}  // namespace
}  // namespace sonavel::platform
