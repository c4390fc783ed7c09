// The rest of the page: the transport controls, the failure message, the slideshow, the settings
// dialog and the page's other buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "editions_table.hpp"
#include "page_fixture.hpp"
#include "sonavel/platform/media.hpp"
#include "tirsel/bible_language.hpp"

namespace Sonavel {
namespace {

class ControlsTest : public PageTest {
 protected:
  MainPage& startAt(std::int32_t edition, std::int32_t book, std::int32_t chapter, std::string advanceSetting = "No") {
    storeChoice(edition, book, chapter, std::move(advanceSetting));
    MainPage& page = start();
    advance(1000);
    return page;
  }
};

TEST_F(ControlsTest, NextAndPreviousStayInTheBookAndWrapAround) {
  struct Case {
    std::int32_t chapter;
    Button button;
    std::int32_t expected;
  };
  const Case cases[] = {
      {1, Button::Previous, 28}, {7, Button::Previous, 6}, {28, Button::Next, 1}, {3, Button::Next, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.chapter) + (c.button == Button::Next ? " next" : " previous"));
    page_.reset();
    MainPage& page = startAt(52, 40, c.chapter);
    pressFromAnotherThread(c.button);
    EXPECT_EQ(values().Lookup("currentChapter"), p::PropertyValue(c.expected));
    EXPECT_EQ(stored("currentBook"), "40");
    advance(1000);
    EXPECT_EQ(source(page), "https://audio.test:81/Harkwell/englishkj/matthew/" + chapterText(c.expected) + ".mp3");
    EXPECT_TRUE(Probe::player(page).AutoPlay());
  }
}

TEST_F(ControlsTest, APressIsHandledOnTheUiThreadOnly) {
  MainPage& page = startAt(52, 40, 3);
  std::thread bus([] { p::SystemMediaTransportControls::GetForCurrentView().PressButton(Button::Next); });
  bus.join();
  EXPECT_EQ(values().Lookup("currentChapter"), p::PropertyValue(3)) << "nothing may change before the UI thread runs";
  clock->runPending();
  EXPECT_EQ(values().Lookup("currentChapter"), p::PropertyValue(4));
  pressFromAnotherThread(Button::Stop);  // not one of the page's buttons
  EXPECT_EQ(values().Lookup("currentChapter"), p::PropertyValue(4));
  EXPECT_FALSE(source(page).empty());
}

// Of the buttons the desktop may report, only play, pause, next and previous are the page's: a
// press of one of them queues one action on the UI thread, a press of any other queues nothing
// and so changes nothing, whatever plays.
TEST_F(ControlsTest, OnlyPlayPauseNextAndPreviousQueueAnAction) {
  struct Case {
    Button button;
    std::size_t queued;
  };
  const Case cases[] = {
      {Button::Play, 1},
      {Button::Pause, 1},
      {Button::Next, 1},
      {Button::Previous, 1},
      {Button::Stop, 0},
      {Button::Record, 0},
      {Button::FastForward, 0},
      {Button::Rewind, 0},
      {Button::ChannelUp, 0},
      {Button::ChannelDown, 0},
      {static_cast<Button>(10), 0},
      {static_cast<Button>(-1), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("button " + std::to_string(static_cast<int>(c.button)));
    page_.reset();
    MainPage& page = startAt(52, 40, 3);
    buttonWithConnection(page, 94)->RaiseClick();
    advance(1000);
    engine().finishOpening();
    ASSERT_EQ(Probe::player(page).CurrentState(), p::MediaElementState::Playing);
    const auto callsBefore = engine().calls.size();
    const std::size_t pendingBefore = clock->pendingCount();
    std::thread bus([&c] { p::SystemMediaTransportControls::GetForCurrentView().PressButton(c.button); });
    bus.join();
    EXPECT_EQ(clock->pendingCount() - pendingBefore, c.queued);
    clock->runPending();
    if (c.queued != 0) continue;
    EXPECT_EQ(Probe::player(page).CurrentState(), p::MediaElementState::Playing);
    EXPECT_TRUE(Probe::player(page).AutoPlay());
    EXPECT_EQ(engine().calls.size(), callsBefore);
    EXPECT_EQ(values().Lookup("currentChapter"), p::PropertyValue(3));
  }
}

TEST_F(ControlsTest, PlayResumesALoadedChapterAndLoadsOneWithoutSource) {
  MainPage& page = startAt(52, 43, 1);
  engine().finishOpening();
  pressFromAnotherThread(Button::Play);
  EXPECT_EQ(Probe::player(page).CurrentState(), p::MediaElementState::Playing);
  pressFromAnotherThread(Button::Pause);
  EXPECT_EQ(Probe::player(page).CurrentState(), p::MediaElementState::Paused);
  const auto opens = std::count_if(engine().calls.begin(), engine().calls.end(),
                                   [](const std::string& call) { return call.starts_with("open"); });
  pressFromAnotherThread(Button::Play);
  EXPECT_EQ(Probe::player(page).CurrentState(), p::MediaElementState::Playing);
  EXPECT_EQ(std::count_if(engine().calls.begin(), engine().calls.end(),
                          [](const std::string& call) { return call.starts_with("open"); }),
            opens)
      << "resuming reloads nothing";
  buttonWithConnection(page, 94)->RaiseClick();  // the play button clears the source...
  pressFromAnotherThread(Button::Play);          // ...so a press within the pause loads again
  advance(1000);
  EXPECT_EQ(source(page), "https://audio.test:81/Harkwell/englishkj/john/001.mp3");
}

// After a failed load, whether at start or while playing, the media controls' play does what the
// page's play button does: it loads the stored chapter again and plays it.
TEST_F(ControlsTest, PlayAfterAFailedLoadLoadsTheChapterAgainAndPlays) {
  struct Case {
    const char* what;
    std::function<void(MainPage&)> beforeTheFailure;
  };
  const Case cases[] = {
      {"the load at start", [](MainPage&) {}},
      {"a chapter that was playing",
       [this](MainPage& page) {
         buttonWithConnection(page, 94)->RaiseClick();
         advance(1000);
         engine().finishOpening();
       }},
  };
  const auto opens = [this] {
    return std::count_if(engine().calls.begin(), engine().calls.end(),
                         [](const std::string& call) { return call.starts_with("open"); });
  };
  auto& controls = p::SystemMediaTransportControls::GetForCurrentView();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    page_.reset();
    MainPage& page = startAt(52, 43, 1);
    c.beforeTheFailure(page);
    engine().fail("the server could not be reached");
    ASSERT_EQ(Probe::player(page).CurrentState(), p::MediaElementState::Closed);
    for (const auto& box : p::MessageDialog::openDialogs()) box->Close();
    clock->runPending();
    const auto opensBefore = opens();
    pressFromAnotherThread(Button::Play);
    advance(1000);
    EXPECT_EQ(opens(), opensBefore + 1) << "the chapter is loaded again";
    EXPECT_EQ(source(page), "https://audio.test:81/Harkwell/englishkj/john/001.mp3");
    engine().finishOpening();
    EXPECT_EQ(Probe::player(page).CurrentState(), p::MediaElementState::Playing);
    EXPECT_EQ(controls.PlaybackStatus(), p::MediaPlaybackStatus::Playing);
    EXPECT_TRUE(unhandled.empty()) << unhandled.front();
  }
}

TEST_F(ControlsTest, PlaybackStatusFollowsThePlayer) {
  MainPage& page = startAt(52, 43, 1);
  auto& controls = p::SystemMediaTransportControls::GetForCurrentView();
  EXPECT_EQ(Probe::player(page).CurrentState(), p::MediaElementState::Opening);
  EXPECT_EQ(controls.PlaybackStatus(), p::MediaPlaybackStatus::Paused);
  engine().finishOpening();
  Probe::player(page).Play();
  EXPECT_EQ(controls.PlaybackStatus(), p::MediaPlaybackStatus::Playing);
  engine().setBuffering(true);
  EXPECT_EQ(controls.PlaybackStatus(), p::MediaPlaybackStatus::Paused);
  engine().setBuffering(false);
  Probe::player(page).Stop();
  EXPECT_EQ(controls.PlaybackStatus(), p::MediaPlaybackStatus::Stopped);
  Probe::player(page).Source(std::nullopt);
  EXPECT_EQ(controls.PlaybackStatus(), p::MediaPlaybackStatus::Closed);
  EXPECT_TRUE(controls.IsPlayEnabled() && controls.IsPauseEnabled() && controls.IsNextEnabled() &&
              controls.IsPreviousEnabled());
}

TEST_F(ControlsTest, AFailedLoadShowsTheEditionsErrorTextOnce) {
  MainPage& page = startAt(1, 40, 1);
  engine().fail("404 Not Found");
  auto boxes = p::MessageDialog::openDialogs();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->Content(), "Ошибка");
  EXPECT_TRUE(boxes[0]->Title().empty());
  boxes[0]->Close();
  clock->runPending();
  EXPECT_TRUE(p::MessageDialog::openDialogs().empty());
  // The page stays usable: the next play loads the chapter again.
  buttonWithConnection(page, 94)->RaiseClick();
  advance(1000);
  EXPECT_EQ(source(page), "https://audio.test:81/Harkwell/russiansynodal/matthew/001.mp3");
  EXPECT_TRUE(unhandled.empty()) << unhandled.front();
}

TEST_F(ControlsTest, TheSlideshowCyclesThroughTenPictures) {
  for (const std::int32_t first : {1, 9}) {
    SCOPED_TRACE(first);
    page_.reset();
    MainPage& page = startAt(52, 40, 1);
    EXPECT_EQ(Probe::fadeIn(page).Duration(), p::Milliseconds{30'000});
    EXPECT_EQ(Probe::fadeOut(page).Duration(), p::Milliseconds{200});
    ASSERT_TRUE(Probe::picture(page).Source());
    const std::string shownFirst = Probe::picture(page).Source()->UriSource().AbsoluteUri();
    EXPECT_GE(Probe::imageCount(page), 1);
    EXPECT_LE(Probe::imageCount(page), 9);
    EXPECT_EQ(shownFirst, "ms-appx:///images/" + std::to_string(Probe::imageCount(page)) + ".jpg");

    Probe::imageCount(page) = first;
    std::vector<std::string> shown;
    for (int cycle = 0; cycle < 3; ++cycle) {
      advance(30'200);  // one fade in and one fade out
      ASSERT_TRUE(Probe::picture(page).Source()) << "cycle " << cycle;
      shown.push_back(Probe::picture(page).Source()->UriSource().AbsoluteUri());
    }
    const std::vector<std::string> expected =
        first == 1
            ? std::vector<std::string>{"ms-appx:///images/2.jpg", "ms-appx:///images/3.jpg", "ms-appx:///images/4.jpg"}
            : std::vector<std::string>{"ms-appx:///images/10.jpg", "ms-appx:///images/1.jpg",
                                       "ms-appx:///images/2.jpg"};
    EXPECT_EQ(shown, expected);
    EXPECT_LE(Probe::imageCount(page), 9);
  }
}

TEST_F(ControlsTest, TheSettingsDialogShowsTheStoredChoiceWithoutStoringIt) {
  for (const char* advanceSetting : {"No", "Yes", "YES"}) {
    SCOPED_TRACE(advanceSetting);
    page_.reset();
    MainPage& page = startAt(31, 40, 1);
    values().Insert("audioSpeed", 3.0);
    values().Insert("loadNextChapter", std::string(advanceSetting));
    const auto opens = engine().calls.size();
    Probe::settings(page).RaiseClick();
    auto dialog = p::ContentDialog::openDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->CloseButtonText(), bible_Language::current_Language->get_close().str());
    EXPECT_EQ(dialog->Width(), 500);
    auto panel = std::dynamic_pointer_cast<p::StackPanel>(std::get<std::shared_ptr<p::UIElement>>(dialog->Content()));
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->Children().Size(), 4u);
    auto caption = std::dynamic_pointer_cast<p::TextBlock>(panel->Children().GetAt(0));
    auto slider = std::dynamic_pointer_cast<p::Slider>(panel->Children().GetAt(1));
    auto box = std::dynamic_pointer_cast<p::CheckBox>(panel->Children().GetAt(3));
    ASSERT_TRUE(caption && slider && box) << "the dialog holds a caption, a slider, a caption and a check box";
    EXPECT_EQ(caption->Text(), bible_Language::current_Language->get_audioSpeedRateText().str());
    EXPECT_EQ(slider->Value(), 3);
    EXPECT_EQ(box->IsChecked(), std::string(advanceSetting) == "Yes");
    EXPECT_EQ(values().Lookup("audioSpeed"), p::PropertyValue(3.0)) << "building the dialog stores no speed";
    EXPECT_EQ(stored("loadNextChapter"), advanceSetting);
    EXPECT_EQ(engine().calls.size(), opens) << "opening the dialog restarts nothing";

    // A move of the slider stores the step and restarts the chapter at its rate.
    slider->Value(8);
    EXPECT_EQ(values().Lookup("audioSpeed"), p::PropertyValue(8.0));
    EXPECT_EQ(Probe::player(page).DefaultPlaybackRate(), 1.6);
    EXPECT_FALSE(Probe::player(page).Source());
    box->Toggle();
    EXPECT_EQ(stored("loadNextChapter"), box->IsChecked().value() ? "Yes" : "No");
    dialog->Hide();
    advance(1000);
    EXPECT_FALSE(p::ContentDialog::openDialog());
    EXPECT_EQ(source(page), "https://audio.test:81/Harkwell/hindi/matthew/001.mp3");
  }
}

// The application's fixed addresses, as a deployment sets them in fixed_values.hpp; written out
// here so that a changed or mangled value shows.
constexpr const char* kReviewAddress = "ms-windows-store://review/?ProductId=9SNVL0PLAYER";
constexpr const char* kWebSite = "https://sonavel.example";
constexpr const char* kFeedbackAddress = "feedback@sonavel.example";

// Sets an application-wide value for one test and puts the old one back.
class ValueGuard final {
 public:
  ValueGuard(std::string& value, std::string replacement) : value_(value), saved_(std::exchange(value, replacement)) {}
  ~ValueGuard() { value_ = saved_; }
  ValueGuard(const ValueGuard&) = delete;
  ValueGuard& operator=(const ValueGuard&) = delete;

 private:
  std::string& value_;
  std::string saved_;
};

TEST_F(ControlsTest, LinksOpenTheReviewPageAndTheWebSite) {
  MainPage& page = startAt(52, 40, 1);
  buttonWithConnection(page, 87)->RaiseClick();
  buttonWithConnection(page, 90)->RaiseClick();
  buttonWithConnection(page, 90)->RaiseClick();  // a second press launches again at once
  EXPECT_EQ(launcher->launched, (std::vector<std::string>{kReviewAddress, kWebSite, kWebSite}));
  {
    // The product id is read at each press; an empty one launches the bare prefix all the same.
    const ValueGuard noId(App::storeLink, "");
    buttonWithConnection(page, 87)->RaiseClick();
  }
  EXPECT_EQ(launcher->launched.back(), "ms-windows-store://review/?ProductId=");
  launcher->answer = false;  // a refused launch changes and shows nothing
  buttonWithConnection(page, 90)->RaiseClick();
  clock->runPending();
  EXPECT_EQ(launcher->launched.size(), 5u);
  EXPECT_TRUE(p::MessageDialog::openDialogs().empty());
  EXPECT_TRUE(unhandled.empty()) << unhandled.front();
}

TEST_F(ControlsTest, FeedbackDraftsAnEmailOrShowsTheAddressOnAConsole) {
  MainPage& page = startAt(52, 40, 1);
  buttonWithConnection(page, 86)->RaiseClick();
  clock->runPending();
  ASSERT_EQ(launcher->composed.size(), 1u);
  EXPECT_EQ(launcher->composed[0].Subject, "W11: Harkwell");
  ASSERT_EQ(launcher->composed[0].To.size(), 1u);
  EXPECT_EQ(launcher->composed[0].To[0].Address, kFeedbackAddress);
  EXPECT_TRUE(launcher->composed[0].To[0].Name.empty());
  EXPECT_TRUE(launcher->composed[0].Body.empty());

  App::isXBox = true;
  buttonWithConnection(page, 86)->RaiseClick();
  auto boxes = p::MessageDialog::openDialogs();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->Content(), kFeedbackAddress);
  EXPECT_TRUE(boxes[0]->Title().empty());
  boxes[0]->Close();
  clock->runPending();
  EXPECT_EQ(launcher->composed.size(), 1u);
  {
    // The address is read at each press.
    const ValueGuard other(App::emailAddress, "other@sonavel.example");
    buttonWithConnection(page, 86)->RaiseClick();
  }
  boxes = p::MessageDialog::openDialogs();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->Content(), "other@sonavel.example");
  boxes[0]->Close();
  clock->runPending();
}

TEST_F(ControlsTest, FullScreenToggles) {
  MainPage& page = startAt(52, 40, 1);
  Probe::fullScreen(page).RaiseClick();
  EXPECT_TRUE(view->fullScreen);
  Probe::fullScreen(page).RaiseClick();
  EXPECT_FALSE(view->fullScreen);
  view->refuseFullScreen = true;
  Probe::fullScreen(page).RaiseClick();
  EXPECT_FALSE(view->fullScreen);
}

TEST_F(ControlsTest, AConsoleLayoutHidesFullScreenAndMovesThePlayer) {
  App::isXBox = true;
  MainPage& page = startAt(52, 40, 1);
  EXPECT_EQ(Probe::fullScreen(page).Visibility(), p::Visibility::Collapsed);
  EXPECT_EQ(Probe::player(page).Margin(), (p::Thickness{0, -5, 0, -28}));
  EXPECT_EQ(Probe::player(page).Height(), 115);
  EXPECT_EQ(Probe::player(page).Width(), 500);
  EXPECT_EQ(Probe::settings(page).Margin(), (p::Thickness{10, 90, 0, 0}));
}

// A page let go while its runs wait (the window closed during a rebuild, a load, a press, a dialog):
// each run that uses the page holds it until the run ends, and the runs go on as they would have.
// Under AddressSanitizer a run that reached a freed page is reported.
TEST_F(ControlsTest, APageLetGoLivesUntilItsWaitingRunsEnd) {
  MainPage& page = startAt(52, 40, 3);
  engine().finishOpening();
  pick(Probe::editions(page), 0);                // a rebuild of the lists: three pauses
  buttonWithConnection(page, 94)->RaiseClick();  // a load: a pause of a second
  std::thread bus([] { p::SystemMediaTransportControls::GetForCurrentView().PressButton(Button::Next); });
  bus.join();                                // a press handed to the UI thread, not yet carried out
  Probe::settings(page).RaiseClick();        // the settings dialog, waiting to be closed
  engine().fail("the server answered 500");  // a message box, waiting to be closed
  const std::weak_ptr<MainPage> watched = page_;
  page_.reset();
  EXPECT_FALSE(watched.expired()) << "the page went while its runs were waiting";

  advance(2000);
  EXPECT_EQ(values().Lookup("currentChapter"), p::PropertyValue(4)) << "the press was not carried out";
  EXPECT_EQ(bible_Language::current_Language->get_xmlName(), "RussianSynodal");
  ASSERT_FALSE(watched.expired()) << "the dialogs still wait on the page";
  EXPECT_EQ(source(*watched.lock()), "https://audio.test:81/Harkwell/russiansynodal/matthew/004.mp3");
  ASSERT_TRUE(p::ContentDialog::openDialog());
  p::ContentDialog::openDialog()->Hide();
  for (const auto& box : p::MessageDialog::openDialogs()) box->Close();
  clock->runPending();
  EXPECT_TRUE(watched.expired()) << "the page outlived its last run";
  EXPECT_TRUE(unhandled.empty()) << unhandled.front();
}

// A page let go before the runs that its construction started have first resumed: it has no owner
// for them to hold before its constructor returns, so they end there, touching nothing of it (the
// rebuild stores no raise of the book to the German edition's first book).
TEST_F(ControlsTest, APageLetGoAtOnceEndsTheRunsItsConstructionStarted) {
  values().Insert("currentBibleInUse", 52);
  MainPage& page = start();
  const void* neutralButton = &Probe::focusTarget(page);
  page_.reset();
  advance(2000);
  // The focus move due after 100 ms would have reached the freed button.
  EXPECT_NE(p::Control::focusedControl(), neutralButton);
  EXPECT_TRUE(unhandled.empty()) << unhandled.front();
}

TEST_F(ControlsTest, FocusMovesToTheNeutralButtonAfterStart) {
  page_.reset();
  values().Insert("currentBibleInUse", 52);
  MainPage& page = start();
  EXPECT_NE(p::Control::focusedControl(), &Probe::focusTarget(page));
  advance(100);
  EXPECT_EQ(p::Control::focusedControl(), &Probe::focusTarget(page));
}

// Every control is named for screen readers, with the same text as its tooltip, in the language of
// the edition in use where the edition has a word for it, and renamed as soon as another edition
// is picked; the settings dialog speaks the edition of the moment it opens.
TEST_F(ControlsTest, ControlsAreNamedInTheEditionsLanguageAndRenamedOnAPick) {
  MainPage& page = startAt(21, 40, 1);  // German
  struct Control {
    const char* what;
    std::function<p::UIElement&()> element;
    const char* german;
    const char* arabic;
  };
  const Control controls[] = {
      {"edition list", [&]() -> p::UIElement& { return Probe::editions(page); }, "Sprache", "اللغة"},
      {"book list", [&]() -> p::UIElement& { return Probe::books(page); }, "Bücher", "الأسفار"},
      {"chapter list", [&]() -> p::UIElement& { return Probe::chapters(page); }, "Chapter", "Chapter"},
      {"play", [&]() -> p::UIElement& { return *buttonWithConnection(page, 94); }, "Play", "Play"},
      {"feedback", [&]() -> p::UIElement& { return *buttonWithConnection(page, 86); }, "Rückmeldung", "ملاحظات"},
      {"review", [&]() -> p::UIElement& { return *buttonWithConnection(page, 87); }, "App bewerten", "قيّم التطبيق"},
      {"settings", [&]() -> p::UIElement& { return Probe::settings(page); }, "Einstellungen", "الإعدادات"},
      {"full screen", [&]() -> p::UIElement& { return Probe::fullScreen(page); }, "Vollbild", "ملء الشاشة"},
      {"web site", [&]() -> p::UIElement& { return *buttonWithConnection(page, 90); }, "Startseite", "الرئيسية"},
      {"focus holder", [&]() -> p::UIElement& { return Probe::focusTarget(page); }, "Bibelauswahl",
       "اختيار الكتاب المقدس"},
  };
  const auto expectNames = [&](bool arabic) {
    for (const Control& control : controls) {
      SCOPED_TRACE(control.what);
      const std::string expected = arabic ? control.arabic : control.german;
      EXPECT_EQ(p::AutomationProperties::GetName(control.element()), expected);
      EXPECT_EQ(p::ToolTipService::GetToolTip(control.element()), expected);
    }
    const p::TransportControlsNames& bar = Probe::player(page).TransportControlsNames();
    EXPECT_EQ(bar.Volume, arabic ? "مستوى الصوت" : "Lautstärke");
    EXPECT_EQ(bar.Play, "Play");
    EXPECT_EQ(bar.Position, "Position");
  };
  expectNames(false);

  pick(Probe::editions(page), 43);  // Arabic
  expectNames(true);
  advance(1000);  // the lists rebuilt
  expectNames(true);

  Probe::settings(page).RaiseClick();
  auto dialog = p::ContentDialog::openDialog();
  ASSERT_TRUE(dialog);
  auto panel = std::dynamic_pointer_cast<p::StackPanel>(std::get<std::shared_ptr<p::UIElement>>(dialog->Content()));
  ASSERT_TRUE(panel);
  auto slider = std::dynamic_pointer_cast<p::Slider>(panel->Children().GetAt(1));
  auto box = std::dynamic_pointer_cast<p::CheckBox>(panel->Children().GetAt(3));
  ASSERT_TRUE(slider && box);
  EXPECT_EQ(p::AutomationProperties::GetName(*slider), "سرعة الصوت");
  EXPECT_EQ(p::ToolTipService::GetToolTip(*slider), "سرعة الصوت");
  EXPECT_EQ(p::AutomationProperties::GetName(*box), "في نهاية الفصل الصوتي تلعب تلقائيا الفصل التالي؟");
  ASSERT_TRUE(slider->ThumbToolTipValueConverter());
  const auto& speed = *slider->ThumbToolTipValueConverter();
  EXPECT_EQ(speed.Convert(0), "0.3×");
  EXPECT_EQ(speed.Convert(5), "1.0×");
  EXPECT_EQ(speed.Convert(10), "2.0×");
  dialog->Hide();
  clock->runPending();
}

}  // namespace
}  // namespace Sonavel
