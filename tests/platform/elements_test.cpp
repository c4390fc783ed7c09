// Element events and state as the page relies on them: subscription counts, selection events,
// slider steps, check-box notifications, the media element's states and the storyboards' timing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sonavel/platform/animation.hpp"
#include "sonavel/platform/dispatcher.hpp"
#include "sonavel/platform/elements.hpp"
#include "sonavel/platform/media.hpp"
#include "sonavel/platform/transport.hpp"

namespace sonavel::platform {
namespace {

using namespace std::chrono_literals;

struct ClickCounter {
  int clicks = 0;
  void onClick(Object&, const RoutedEventArgs&) { ++clicks; }
  void onOther(Object&, const RoutedEventArgs&) { clicks += 100; }
};

TEST(EventSubscription, AttachAddsOneDetachRemovesOneIfPresent) {
  struct Case {
    const char* name;
    int attaches;
    int detaches;
    int expectedPerClick;
  };
  const Case cases[] = {
      {"attached once", 1, 0, 1},      {"attached twice runs twice", 2, 0, 2},
      {"attach then detach", 1, 1, 0}, {"detach without attach does nothing", 0, 1, 0},
      {"two attached, one detached", 2, 1, 1}, {"more detaches than attaches", 1, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto button = std::make_shared<Button>();
    ClickCounter counter;
    for (int i = 0; i < c.detaches && c.attaches == 0; ++i) button->Click -= bind(&counter, &ClickCounter::onClick);
    for (int i = 0; i < c.attaches; ++i) button->Click += bind(&counter, &ClickCounter::onClick);
    if (c.attaches > 0) {
      for (int i = 0; i < c.detaches; ++i) button->Click -= bind(&counter, &ClickCounter::onClick);
    }
    button->RaiseClick();
    EXPECT_EQ(counter.clicks, c.expectedPerClick);
  }
}

TEST(EventSubscription, DetachMatchesObjectAndMethodOnly) {
  auto button = std::make_shared<Button>();
  ClickCounter a;
  ClickCounter b;
  button->Click += bind(&a, &ClickCounter::onClick);
  button->Click += bind(&b, &ClickCounter::onClick);
  button->Click += bind(&a, &ClickCounter::onOther);
  button->Click -= bind(&b, &ClickCounter::onOther);  // never attached: nothing removed
  button->Click -= bind(&a, &ClickCounter::onClick);
  button->RaiseClick();
  EXPECT_EQ(a.clicks, 100);
  EXPECT_EQ(b.clicks, 1);

  int lambdaRuns = 0;
  const EventToken token = button->Click.add([&](Object&, const RoutedEventArgs&) { ++lambdaRuns; });
  button->Click -= Handler<Object&, const RoutedEventArgs&>([&](Object&, const RoutedEventArgs&) { ++lambdaRuns; });
  button->RaiseClick();
  EXPECT_EQ(lambdaRuns, 1) << "a different lambda does not detach this one";
  EXPECT_TRUE(button->Click.remove(token));
  EXPECT_FALSE(button->Click.remove(token));
}

TEST(EventSubscription, HandlerDetachingDuringRaiseDoesNotDisturbThatRaise) {
  auto button = std::make_shared<Button>();
  ClickCounter counter;
  button->Click += [&](Object&, const RoutedEventArgs&) { button->Click -= bind(&counter, &ClickCounter::onClick); };
  button->Click += bind(&counter, &ClickCounter::onClick);
  button->RaiseClick();
  button->RaiseClick();
  EXPECT_EQ(counter.clicks, 1);
}

// Records each SelectionChanged together with SelectedIndex as the handler saw it.
struct SelectionLog {
  std::vector<std::string> events;
  void attach(ComboBox& box) {
    box.SelectionChanged += [this, &box](Object&, const SelectionChangedEventArgs& e) {
      events.push_back("index " + std::to_string(box.SelectedIndex()) + " +" + std::to_string(e.AddedItems.size()) +
                       " -" + std::to_string(e.RemovedItems.size()));
    };
  }
};

std::shared_ptr<ComboBoxItem> entry(std::string text, bool selected = false) {
  auto item = std::make_shared<ComboBoxItem>();
  item->Content(std::move(text));
  item->IsSelected(selected);
  return item;
}

TEST(ComboBoxSelection, AppendedEntryMarkedSelectedSelectsItAndRaisesAfterIndexChanged) {
  ComboBox box;
  SelectionLog log;
  log.attach(box);
  box.Items().Append(entry("1"));
  box.Items().Append(entry("2", true));
  box.Items().Append(entry("3"));
  EXPECT_EQ(box.SelectedIndex(), 1);
  box.Items().Append(entry("4", true));  // moves the selection
  EXPECT_EQ(box.SelectedIndex(), 3);
  EXPECT_FALSE(box.Items().GetAt(1)->IsSelected());
  EXPECT_EQ(log.events, (std::vector<std::string>{"index 1 +1 -0", "index 3 +1 -1"}));
}

TEST(ComboBoxSelection, ClearingRaisesOnlyWhenSomethingWasSelected) {
  ComboBox box;
  SelectionLog log;
  box.Items().Append(entry("a"));
  box.Items().Append(entry("b", true));
  log.attach(box);
  box.Items().Clear();
  EXPECT_EQ(box.SelectedIndex(), -1);
  EXPECT_EQ(box.Items().Size(), 0u);
  box.Items().Append(entry("c"));
  box.Items().Clear();  // nothing selected: no event
  EXPECT_EQ(log.events, (std::vector<std::string>{"index -1 +0 -1"}));
}

TEST(ComboBoxSelection, IndexAssignmentMarkingAndRemoval) {
  ComboBox box;
  for (const char* text : {"a", "b", "c", "d"}) box.Items().Append(entry(text));
  SelectionLog log;
  log.attach(box);
  box.SelectedIndex(2);
  box.SelectedIndex(2);  // no change, no event
  box.Items().GetAt(0)->IsSelected(true);
  EXPECT_EQ(box.SelectedIndex(), 0);
  EXPECT_FALSE(box.Items().GetAt(2)->IsSelected());
  box.Items().RemoveAt(1);  // after the selection: index unchanged, no event
  box.SelectedIndex(2);     // "d"
  box.Items().RemoveAt(0);  // before the selection: same entry, new position, no event
  EXPECT_EQ(box.SelectedIndex(), 1);
  EXPECT_EQ(box.SelectedItem()->ContentText(), "d");
  box.Items().RemoveAt(1);  // the selected entry
  EXPECT_EQ(box.SelectedIndex(), -1);
  EXPECT_EQ(log.events, (std::vector<std::string>{"index 2 +1 -0", "index 0 +1 -1", "index 2 +1 -1", "index -1 +0 -1"}));
  EXPECT_THROW(box.SelectedIndex(1), std::out_of_range);
  EXPECT_THROW(box.SelectedIndex(-2), std::out_of_range);
}

TEST(SliderValue, TakesWholeStepsWithinRangeAndNotifiesOnRealChange) {
  Slider slider;
  slider.Minimum(0);
  slider.Maximum(10);
  std::vector<double> seen;
  slider.ValueChanged += [&](Object&, const RangeBaseValueChangedEventArgs& e) { seen.push_back(e.NewValue); };
  struct Case {
    double requested;
    double expected;
  };
  for (const Case c : {Case{3, 3}, Case{3.4, 3}, Case{3.6, 4}, Case{-5, 0}, Case{42, 10}, Case{10, 10}}) {
    slider.Value(c.requested);
    EXPECT_EQ(slider.Value(), c.expected) << c.requested;
  }
  EXPECT_EQ(seen, (std::vector<double>{3, 4, 0, 10}));
  slider.Maximum(7);  // the range moves the value, which notifies
  EXPECT_EQ(slider.Value(), 7);
  EXPECT_EQ(seen.back(), 7);
}

TEST(CheckBoxState, CheckedAndUncheckedOnlyOnRealChange) {
  CheckBox box;
  std::vector<std::string> log;
  box.Checked += [&](Object&, const RoutedEventArgs&) { log.emplace_back("checked"); };
  box.Unchecked += [&](Object&, const RoutedEventArgs&) { log.emplace_back("unchecked"); };
  box.IsChecked(false);  // the default already: nothing
  box.IsChecked(true);
  box.IsChecked(true);
  box.Toggle();
  box.Toggle();
  EXPECT_EQ(log, (std::vector<std::string>{"checked", "unchecked", "checked"}));
}

TEST(FocusMove, ProgrammaticFocusSucceedsOnlyForVisibleEnabledControls) {
  Button a;
  Button b;
  EXPECT_TRUE(a.Focus(FocusState::Programmatic));
  EXPECT_EQ(a.FocusState(), FocusState::Programmatic);
  b.Visibility(Visibility::Collapsed);
  EXPECT_FALSE(b.Focus(FocusState::Programmatic));
  EXPECT_EQ(Control::focusedControl(), &a);
  b.Visibility(Visibility::Visible);
  EXPECT_TRUE(b.Focus(FocusState::Programmatic));
  EXPECT_EQ(a.FocusState(), FocusState::Unfocused);
}

class MediaElementTest : public ::testing::Test {
 protected:
  MediaElementTest() {
    engine->calls.clear();  // the element's initial volume
    element.CurrentStateChanged += [this](Object&, const RoutedEventArgs&) {
      states.push_back(element.CurrentState());
    };
    element.MediaEnded += [this](Object&, const RoutedEventArgs&) { ++ended; };
    element.MediaFailed += [this](Object&, const ExceptionRoutedEventArgs& e) { failures.push_back(e.ErrorMessage); };
  }
  std::shared_ptr<ScriptedMediaEngine> engine = std::make_shared<ScriptedMediaEngine>();
  MediaElement element{engine};
  std::vector<MediaElementState> states;
  int ended = 0;
  std::vector<std::string> failures;
};

TEST_F(MediaElementTest, PlayWithoutSourceThenAutoPlayStartsAtDefaultRate) {
  // The page's play sequence: stop, clear the source, play, auto-play on, address set later.
  element.Stop();
  element.Source(std::nullopt);
  element.Play();
  element.AutoPlay(true);
  element.DefaultPlaybackRate(1.4);
  EXPECT_TRUE(engine->calls.empty());
  element.Source(Uri("https://audio.example:81/a/001.mp3"));
  engine->finishOpening();
  EXPECT_EQ(element.CurrentState(), MediaElementState::Playing);
  EXPECT_EQ(engine->calls, (std::vector<std::string>{"open https://audio.example:81/a/001.mp3", "play 1.4"}));
  EXPECT_EQ(states, (std::vector<MediaElementState>{MediaElementState::Opening, MediaElementState::Playing}));
}

TEST_F(MediaElementTest, WithoutAutoPlayAPlayRequestedWhileOpeningIsKept) {
  element.AutoPlay(false);
  element.Source(Uri("https://h/x.mp3"));
  engine->finishOpening();
  EXPECT_EQ(element.CurrentState(), MediaElementState::Stopped);
  element.Source(Uri("https://h/y.mp3"));
  element.Play();
  engine->finishOpening();
  EXPECT_EQ(element.CurrentState(), MediaElementState::Playing);
}

TEST_F(MediaElementTest, BufferingPauseEndAndFailure) {
  element.Source(Uri("https://h/x.mp3"));
  engine->finishOpening();
  engine->setBuffering(true);
  engine->setBuffering(false);
  element.Pause();
  element.Play();
  engine->finishPlaying();
  EXPECT_EQ(ended, 1);
  element.Source(Uri("https://h/missing.mp3"));
  engine->fail("404 Not Found");
  EXPECT_EQ(failures, (std::vector<std::string>{"404 Not Found"}));
  using S = MediaElementState;
  EXPECT_EQ(states, (std::vector<S>{S::Opening, S::Playing, S::Buffering, S::Playing, S::Paused, S::Playing, S::Stopped,
                                    S::Opening, S::Closed}));
  EXPECT_TRUE(element.Source().has_value()) << "a failed load keeps its address";
}

// The view's transport controls see the length once it is known, the rate in effect (told once per
// change) and the position as it is when read; a gone element reads as the start.
TEST_F(MediaElementTest, TheTransportControlsSeeTheLengthTheRateInEffectAndThePositionWhenRead) {
  auto& controls = SystemMediaTransportControls::GetForCurrentView();
  controls.reset();
  struct Sink final : TransportControlsSink {
    std::vector<std::pair<std::optional<Milliseconds>, double>> seen;
    void controlsChanged(const SystemMediaTransportControls& c) override {
      seen.emplace_back(c.EndTime(), c.PlaybackRate());
    }
  };
  auto sink = std::make_shared<Sink>();
  controls.setSink(sink);
  sink->seen.clear();

  element.DefaultPlaybackRate(1.2);
  element.Source(Uri("https://h/x.mp3"));
  EXPECT_EQ(controls.EndTime(), std::nullopt);
  engine->finishOpening(95'000ms);
  engine->setPosition(12'500ms);
  EXPECT_EQ(controls.Position(), 12'500ms);
  engine->setPosition(13'000ms);
  EXPECT_EQ(controls.Position(), 13'000ms) << "read when asked, not when told";
  element.Pause();
  element.DefaultPlaybackRate(1.6);
  element.Play();
  element.Play();
  element.Source(std::nullopt);
  EXPECT_EQ(controls.Position(), 0ms);
  using Seen = std::pair<std::optional<Milliseconds>, double>;
  EXPECT_EQ(sink->seen, (std::vector<Seen>{{95'000ms, 1.0}, {95'000ms, 1.2}, {95'000ms, 1.6}, {std::nullopt, 1.6}}));

  element.Source(Uri("https://h/z.mp3"));
  engine->finishOpening();
  engine->setPosition(5'000ms);
  {
    MediaElement other{std::make_shared<ScriptedMediaEngine>()};
    other.Source(Uri("https://h/y.mp3"));
  }
  EXPECT_EQ(controls.Position(), 0ms);
  controls.reset();
}

TEST(StoryboardTiming, CompletesAfterLongestChildAndRestartsOnBegin) {
  VirtualClockDispatcher clock;
  ScopedDispatcher installed{clock};
  auto storyboard = std::make_shared<Storyboard>();
  auto fadeIn = std::make_shared<FadeInThemeAnimation>();
  auto fadeOut = std::make_shared<FadeOutThemeAnimation>();
  fadeIn->Duration(30'000ms);
  storyboard->Children().push_back(fadeIn);
  storyboard->Children().push_back(fadeOut);  // natural length, shorter
  std::vector<Milliseconds> completions;
  storyboard->Completed += [&](Object&, const RoutedEventArgs&) { completions.push_back(clock.now()); };
  storyboard->Begin();
  clock.advance(10'000ms);
  storyboard->Begin();  // starts over: only this run completes
  clock.advance(60'000ms);
  EXPECT_EQ(completions, (std::vector<Milliseconds>{40'000ms}));
  storyboard->Begin();
  storyboard->Stop();
  clock.advance(60'000ms);
  EXPECT_EQ(completions.size(), 1u);
}

}  // namespace
}  // namespace sonavel::platform
