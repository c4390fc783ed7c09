// A player page on the virtual clock: in-memory settings, a scripted media engine, recording
// services, the compiled-in markup, all installed as the platform's backends for the test and
// torn down after it. Tests reach the page's state through MainPageProbe.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "App.hpp"
#include "MainPage.hpp"
#include "package_files.hpp"
#include "sonavel/fakes/backends.hpp"
#include "sonavel/platform/backends.hpp"
#include "tirsel/bible_language.hpp"

namespace Sonavel {

namespace p = sonavel::platform;
namespace fakes = sonavel::fakes;
using tirsel::bible_Language;
using tirsel::bible_Language_Class;
using Button = p::SystemMediaTransportControlsButton;

struct MainPageProbe {
  static p::ComboBox& editions(MainPage& page) { return *page.languageComboBox; }
  static p::ComboBox& books(MainPage& page) { return *page.bookComboBox; }
  static p::ComboBox& chapters(MainPage& page) { return *page.chapterComboBox; }
  static p::MediaElement& player(MainPage& page) { return *page.mediaElementName; }
  static p::TextBlock& submit(MainPage& page) { return *page.submitButton; }
  static p::Image& picture(MainPage& page) { return *page.imageName; }
  static p::Button& focusTarget(MainPage& page) { return *page.focusDiversion; }
  static p::Button& settings(MainPage& page) { return *page.settingsButton; }
  static p::Button& fullScreen(MainPage& page) { return *page.fullScreenButton; }
  static p::Storyboard& enter(MainPage& page) { return *page.EnterStoryboard; }
  static p::Storyboard& exit(MainPage& page) { return *page.ExitStoryboard; }
  static p::FadeInThemeAnimation& fadeIn(MainPage& page) { return *page.fadeInAnimation; }
  static p::FadeOutThemeAnimation& fadeOut(MainPage& page) { return *page.fadeOutAnimation; }
  static std::int32_t& imageCount(MainPage& page) { return page.imageCount; }
  static const std::array<tirsel::Text, 60>& languageList(MainPage& page) { return page.languageList; }
  static const std::optional<std::string>& userLang(MainPage& page) { return page.userLang; }
  static void connect(MainPage& page, std::int32_t id, const std::shared_ptr<p::Object>& target) {
    page.Connect(id, target);
  }
  static void initializeComponent(MainPage& page) { page.InitializeComponent(); }
};
using Probe = MainPageProbe;

// The buttons of the markup that the page reaches only through their clicks.
std::shared_ptr<p::Button> buttonWithConnection(p::Page& page, std::int32_t id);

// Installs the backends below for the test; its end restores everything the test changed, the
// application's values included.
class PageTest : public ::testing::Test {
 protected:
  PageTest();
  ~PageTest() override;

  // Builds the page, as the application does on its first launch.
  MainPage& start();
  // Installs the backends anew, on the clock and the settings the fixture holds now (a restart,
  // another settings store); no page may be alive.
  void reinstall();
  p::PropertySet& values() { return p::ApplicationData::Current().LocalSettings().Values(); }
  std::string stored(const std::string& key);
  void advance(int milliseconds) { clock->advance(p::Milliseconds{milliseconds}); }
  fakes::ScriptedMediaEngine& engine() { return *engines.back(); }
  // Stores the five settings as an earlier run of the page would have left them.
  void storeChoice(p::PropertyValue edition, p::PropertyValue book, p::PropertyValue chapter,
                   std::string advance = "No", p::PropertyValue speed = std::string("5"));
  // A press as the desktop delivers it: on a thread of its own, handed to the UI thread.
  void pressFromAnotherThread(Button button);
  // The player's source address, or "(none)".
  static std::string source(MainPage& page);
  // The selected entry's text of a list, or "" when none is selected.
  static std::string selectedText(p::ComboBox& list);
  // Picks an entry as the user does.
  static void pick(p::ComboBox& list, std::int32_t position) { list.SelectedIndex(position); }

  // The LANG that the environment reader reports (none when empty); no other variable is set.
  std::string userLanguage = "de_DE.UTF-8";
  std::shared_ptr<p::SettingsBacking> settings = std::make_shared<p::MemorySettingsBacking>();
  std::shared_ptr<fakes::RecordingLauncher> launcher = std::make_shared<fakes::RecordingLauncher>();
  std::shared_ptr<fakes::RecordingView> view = std::make_shared<fakes::RecordingView>();
  std::shared_ptr<p::DisplayRequestBackend> displayRequest = std::make_shared<fakes::RecordingDisplayRequest>();
  std::string deviceFamily = "Linux.Desktop";
  // Every engine the page made, the newest last.
  std::vector<std::shared_ptr<fakes::ScriptedMediaEngine>> engines;
  std::vector<std::string> unhandled;
  std::shared_ptr<MainPage> page_;
  // Declared after page_: destroyed first, so that no queued work outlives the page.
  std::unique_ptr<fakes::VirtualClockDispatcher> clock = std::make_unique<fakes::VirtualClockDispatcher>();
  std::optional<p::ScopedBackends> installed;
};

}  // namespace Sonavel
