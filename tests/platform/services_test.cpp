// Transport-control presses from another thread, the user's languages and their display names,
// culture-aware lower-casing, and the services and dialogs over the installed backends.
#include <gtest/gtest.h>

#include <map>
#include <thread>

#include "sonavel/fakes/backends.hpp"
#include "sonavel/platform/async.hpp"
#include "sonavel/platform/backends.hpp"
#include "sonavel/platform/globalization.hpp"
#include "sonavel/platform/services.hpp"
#include "sonavel/platform/transport.hpp"
#include "sonavel/platform/uri.hpp"

namespace sonavel::platform {
namespace {

using Button = SystemMediaTransportControlsButton;

// A page-like receiver: hands handled presses to the UI dispatcher and records them there.
struct PressReceiver {
  std::vector<Button> ran;
  std::thread::id uiThread = std::this_thread::get_id();
  bool offUiThread = true;

  FireAndForget systemControls_ButtonPressed(SystemMediaTransportControls&,
                                             const SystemMediaTransportControlsButtonPressedEventArgs& args) {
    offUiThread = offUiThread && std::this_thread::get_id() != uiThread;
    const Button button = args.Button;
    if (button != Button::Play && button != Button::Pause && button != Button::Next && button != Button::Previous)
      co_return;
    co_await Dispatcher::current()->RunAsync(CoreDispatcherPriority::Normal, [this, button] { ran.push_back(button); });
  }
};

TEST(TransportControls, PressesFromAnotherThreadRunOnTheUiThreadInOrder) {
  fakes::VirtualClockDispatcher clock;
  ScopedBackends installed{fakes::recordingBackends(clock)};
  auto& controls = SystemMediaTransportControls::GetForCurrentView();
  PressReceiver receiver;
  controls.ButtonPressed += bind(&receiver, &PressReceiver::systemControls_ButtonPressed);
  std::thread bus([&] {
    for (Button b : {Button::Next, Button::Stop, Button::Next, Button::ChannelUp, Button::Pause, Button::Next})
      controls.PressButton(b);
  });
  bus.join();
  EXPECT_TRUE(receiver.ran.empty()) << "nothing runs before the UI thread takes its queue";
  clock.runPending();
  EXPECT_EQ(receiver.ran, (std::vector<Button>{Button::Next, Button::Next, Button::Pause, Button::Next}));
  EXPECT_TRUE(receiver.offUiThread);
  EXPECT_EQ(clock.pendingCount(), 0u);
}

TEST(TransportControls, SinkSeesStatusEveryTimeAndTextsOnlyAfterUpdate) {
  struct Sink final : TransportControlsSink {
    std::vector<MediaPlaybackStatus> statuses;
    std::vector<std::string> titles;
    void controlsChanged(const SystemMediaTransportControls& c) override {
      statuses.push_back(c.PlaybackStatus());
      titles.push_back(const_cast<SystemMediaTransportControls&>(c).DisplayUpdater().shown().Title);
    }
  };
  fakes::VirtualClockDispatcher clock;
  auto sink = std::make_shared<Sink>();
  Backends backends = fakes::recordingBackends(clock);
  backends.transportControls = sink;
  ScopedBackends installed{std::move(backends)};
  EXPECT_EQ(sink->statuses, std::vector<MediaPlaybackStatus>{MediaPlaybackStatus::Closed})
      << "the sink is shown the model as it stands when it is installed";
  auto& controls = SystemMediaTransportControls::GetForCurrentView();
  controls.PlaybackStatus(MediaPlaybackStatus::Paused);
  controls.PlaybackStatus(MediaPlaybackStatus::Paused);
  auto& updater = controls.DisplayUpdater();
  updater.Type = MediaPlaybackType::Music;
  updater.MusicProperties().Title = "Matthew 5";
  EXPECT_EQ(updater.shown().Title, "");
  updater.Update();
  EXPECT_EQ(updater.shownType(), MediaPlaybackType::Music);
  EXPECT_EQ(sink->titles.back(), "Matthew 5");
  EXPECT_EQ(std::count(sink->statuses.begin(), sink->statuses.end(), MediaPlaybackStatus::Paused), 3);
}

TEST(UserLanguages, FromPosixLocaleVariables) {
  struct Case {
    std::map<std::string, std::string> env;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {{{"LANG", "de_DE.UTF-8"}}, {"de-DE"}},
      {{{"LANG", "en_GB.UTF-8"}, {"LC_ALL", "tr_TR.UTF-8"}}, {"tr-TR"}},
      {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "sr_RS@latin"}}, {"sr-RS"}},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "zh_TW:en"}}, {"zh-TW", "en"}},
      {{{"LANG", "C"}, {"LANGUAGE", "de"}}, {"en-US"}},  // LANGUAGE does not count under C
      {{}, {"en-US"}},
  };
  for (const Case& c : cases) {
    fakes::VirtualClockDispatcher clock;
    Backends backends = fakes::recordingBackends(clock);
    backends.environment = [&c](const char* name) -> std::optional<std::string> {
      const auto it = c.env.find(name);
      return it == c.env.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    ScopedBackends installed{std::move(backends)};
    EXPECT_EQ(GlobalizationPreferences::Languages(), c.expected);
  }
}

TEST(LanguageNames, EnglishDisplayNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"de-DE", "German (Germany)"},
      {"zh-Hant-TW", "Chinese (Traditional, Taiwan)"},
      {"ru", "Russian"},
      {"pt-BR", "Portuguese (Brazil)"},
  };
  for (const auto& [tag, name] : cases) EXPECT_EQ(Language(tag).DisplayName(), name) << tag;
  EXPECT_THROW(Language("not a tag!"), std::invalid_argument);
}

TEST(CultureCasing, LowerCasingFollowsTheCulture) {
  struct Case {
    const char* culture;
    const char* text;
    const char* lowered;
  };
  const Case cases[] = {
      {"en-US", "Italian", "italian"},
      {"tr-TR", "Italian", "\xC4\xB1talian"},  // dotless i
      {"az-AZ", "Isaiah", "\xC4\xB1saiah"},
      {"tr-TR", "\xC4\xB0stanbul", "istanbul"},  // dotted capital I to plain i
      {"de-DE", "SONG OF SOLOMON", "song of solomon"},
  };
  for (const Case& c : cases) EXPECT_EQ(TextInfo(c.culture).ToLower(c.text), c.lowered) << c.culture << " " << c.text;

  TextInfo::setCurrentCulture("tr-TR");
  EXPECT_EQ(TextInfo::CurrentCulture().ToLower("I"), "\xC4\xB1");
  TextInfo::setCurrentCulture("");
}

TEST(AbsoluteUri, ParsesPartsAndRejectsMalformedAddresses) {
  const Uri chapter("https://audio.example:81/Harkwell/german/matthew/005.mp3");
  EXPECT_EQ(chapter.SchemeName(), "https");
  EXPECT_EQ(chapter.Host(), "audio.example");
  EXPECT_EQ(chapter.Port(), 81);
  EXPECT_EQ(chapter.Path(), "/Harkwell/german/matthew/005.mp3");
  EXPECT_EQ(Uri("ms-appx:///images/3.jpg").Path(), "/images/3.jpg");
  EXPECT_EQ(Uri("mailto:someone@example.org").Path(), "someone@example.org");
  for (const char* bad : {"", "relative/path", "://no-scheme", "https://", "https://host:99999/", "https://host:8x/",
                          "https://ho st/", "1http://host/", "https://host/%zz"}) {
    EXPECT_THROW(Uri{bad}, UriFormatError) << bad;
  }
}

TEST(SystemServices, CallsReachTheInstalledBackendsWhichAnswerAndRefuseWhenTold) {
  fakes::VirtualClockDispatcher clock;
  auto launcher = std::make_shared<fakes::RecordingLauncher>();
  auto display = std::make_shared<fakes::RecordingDisplayRequest>();
  auto recording = std::make_shared<fakes::RecordingView>();
  Backends backends = fakes::recordingBackends(clock);
  backends.launcher = launcher;
  backends.email = launcher;
  backends.displayRequest = display;
  backends.view = recording;
  ScopedBackends installed{std::move(backends)};

  launcher->answer = false;
  EXPECT_FALSE(Launcher::LaunchUriAsync(Uri("https://example.org")).GetResults());
  EmailMessage message;
  message.To.push_back({"feedback@example.org", ""});
  message.Subject = "Feedback";
  EXPECT_TRUE(EmailManager::ShowComposeNewEmailAsync(message).Completed());
  EXPECT_THROW(EmailManager::ShowComposeNewEmailAsync(EmailMessage{}), std::invalid_argument);
  EXPECT_EQ(launcher->launched, (std::vector<std::string>{"https://example.org"}));
  ASSERT_EQ(launcher->composed.size(), 1u);
  EXPECT_EQ(launcher->composed[0].Subject, "Feedback");

  display->refuse = true;
  EXPECT_THROW(DisplayRequest().RequestActive(), DisplayRequestRefused);
  display->refuse = false;
  DisplayRequest request;
  request.RequestActive();
  EXPECT_EQ(display->active, 1);

  auto& view = ApplicationView::GetForCurrentView();
  recording->refuseFullScreen = true;
  EXPECT_FALSE(view.TryEnterFullScreenMode());
  EXPECT_FALSE(view.IsFullScreenMode());
  recording->refuseFullScreen = false;
  EXPECT_TRUE(view.TryEnterFullScreenMode());
  view.ExitFullScreenMode();
  EXPECT_FALSE(view.IsFullScreenMode());
}

FireAndForget showAndRecord(std::shared_ptr<ContentDialog> dialog, std::vector<std::string>& log) {
  log.emplace_back("shown");
  const ContentDialogResult result = co_await dialog->ShowAsync();
  log.push_back("closed " + std::to_string(static_cast<int>(result)));
}

TEST(Dialogs, ShowAsyncWaitsUntilClosedAndOnlyOneContentDialogAtATime) {
  fakes::VirtualClockDispatcher clock;
  auto presenter = std::make_shared<fakes::RecordingDialogs>();
  Backends backends = fakes::recordingBackends(clock);
  backends.dialogs = presenter;
  ScopedBackends installed{std::move(backends)};
  std::vector<std::string> log;
  auto dialog = std::make_shared<ContentDialog>();
  showAndRecord(dialog, log);
  EXPECT_EQ(ContentDialog::openDialog(), dialog);
  EXPECT_EQ(presenter->contentDialogs, 1);
  EXPECT_THROW(std::make_shared<ContentDialog>()->ShowAsync(), std::logic_error);
  EXPECT_EQ(presenter->contentDialogs, 1);
  clock.runPending();
  EXPECT_EQ(log, (std::vector<std::string>{"shown"}));
  dialog->Hide();
  clock.runPending();
  EXPECT_EQ(log, (std::vector<std::string>{"shown", "closed 0"}));
  EXPECT_EQ(ContentDialog::openDialog(), nullptr);

  auto box = MessageDialog::create("feedback@example.org");
  auto shown = box->ShowAsync();
  ASSERT_EQ(MessageDialog::openDialogs().size(), 1u);
  EXPECT_EQ(presenter->messageBoxes, 1);
  box->Close();
  EXPECT_EQ(shown.GetResults(), "Close");
  EXPECT_TRUE(MessageDialog::openDialogs().empty());
}

}  // namespace
}  // namespace sonavel::platform
