// Element events and state as the page relies on them: subscription counts, property change
// notifications, selection events, slider steps, check-box notifications, the media element's
// states and the storyboards' timing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sonavel/fakes/backends.hpp"
#include "sonavel/platform/animation.hpp"
#include "sonavel/platform/backends.hpp"
#include "sonavel/platform/dispatcher.hpp"
#include "sonavel/platform/elements.hpp"
#include "sonavel/platform/media.hpp"
#include "sonavel/platform/services.hpp"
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
      {"attached once", 1, 0, 1},
      {"attached twice runs twice", 2, 0, 2},
      {"attach then detach", 1, 1, 0},
      {"detach without attach does nothing", 0, 1, 0},
      {"two attached, one detached", 2, 1, 1},
      {"more detaches than attaches", 1, 3, 0},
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

// One setter of a property: a fresh T, and a change of it away from its default.
struct PropertySetter {
  Property property;
  std::function<std::shared_ptr<DependencyObject>()> make;
  std::function<void(DependencyObject&)> set;
};

template <class T>
PropertySetter setterOf(Property property, std::function<void(T&)> set) {
  return {property, [] { return std::make_shared<T>(); },
          [set](DependencyObject& target) { set(static_cast<T&>(target)); }};
}

// A renderer redraws what PropertyChanged names: each setter must name its own property, once,
// and only when the value really changes.
TEST(PropertyChange, EachSetterNamesItsOwnPropertyOnlyOnARealChange) {
  const auto picture = std::make_shared<BitmapImage>(Uri("ms-appx:///images/1.jpg"));
  struct Percent final : IValueConverter {
    std::string Convert(double value) const override { return std::to_string(value * 100) + " %"; }
  };
  const auto converter = std::make_shared<const Percent>();
  const std::vector<PropertySetter> setters = {
      setterOf<TextBlock>(Property::Visibility, [](TextBlock& e) { e.Visibility(Visibility::Collapsed); }),
      setterOf<TextBlock>(Property::Opacity, [](TextBlock& e) { e.Opacity(0.5); }),
      setterOf<TextBlock>(Property::Name, [](TextBlock& e) { e.Name("title"); }),
      setterOf<TextBlock>(Property::Margin,
                          [](TextBlock& e) {
                            e.Margin(Thickness{1, 2, 3, 4});
                          }),
      setterOf<TextBlock>(Property::Width, [](TextBlock& e) { e.Width(10); }),
      setterOf<TextBlock>(Property::Height, [](TextBlock& e) { e.Height(10); }),
      setterOf<TextBlock>(Property::HorizontalAlignment,
                          [](TextBlock& e) { e.HorizontalAlignment(HorizontalAlignment::Left); }),
      setterOf<TextBlock>(Property::VerticalAlignment,
                          [](TextBlock& e) { e.VerticalAlignment(VerticalAlignment::Top); }),
      setterOf<TextBlock>(Property::FlowDirection, [](TextBlock& e) { e.FlowDirection(FlowDirection::RightToLeft); }),
      setterOf<Button>(Property::AutomationName, [](Button& e) { AutomationProperties::SetName(e, "Settings"); }),
      setterOf<Button>(Property::AutomationId, [](Button& e) { AutomationProperties::SetAutomationId(e, "settings"); }),
      setterOf<Button>(Property::ToolTip, [](Button& e) { ToolTipService::SetToolTip(e, "Settings"); }),
      setterOf<TextBlock>(Property::Text, [](TextBlock& e) { e.Text("Genesis"); }),
      setterOf<TextBlock>(Property::FontSize, [](TextBlock& e) { e.FontSize(20); }),
      setterOf<TextBlock>(Property::TextWrapping, [](TextBlock& e) { e.TextWrapping(TextWrapping::Wrap); }),
      setterOf<Button>(Property::IsEnabled, [](Button& e) { e.IsEnabled(false); }),
      setterOf<Button>(Property::Content, [](Button& e) { e.Content(std::string("Play")); }),
      setterOf<StackPanel>(Property::Orientation, [](StackPanel& e) { e.Orientation(Orientation::Horizontal); }),
      setterOf<Image>(Property::Source, [picture](Image& e) { e.Source(picture); }),
      setterOf<Image>(Property::Stretch, [](Image& e) { e.Stretch(Stretch::Fill); }),
      setterOf<Slider>(Property::Minimum, [](Slider& e) { e.Minimum(-1); }),
      setterOf<Slider>(Property::Maximum, [](Slider& e) { e.Maximum(5); }),
      setterOf<Slider>(Property::Value, [](Slider& e) { e.Value(3); }),
      setterOf<Slider>(Property::StepFrequency, [](Slider& e) { e.StepFrequency(0.5); }),
      setterOf<Slider>(Property::ThumbToolTipValueConverter,
                       [converter](Slider& e) { e.ThumbToolTipValueConverter(converter); }),
      setterOf<CheckBox>(Property::IsChecked, [](CheckBox& e) { e.IsChecked(true); }),
      setterOf<ComboBoxItem>(Property::IsSelected, [](ComboBoxItem& e) { e.IsSelected(true); }),
      setterOf<Storyboard>(Property::Name, [](Storyboard& e) { e.Name("enter"); }),
      setterOf<Storyboard>(Property::Duration, [](Storyboard& e) { e.Duration(2s); }),
      setterOf<FadeInThemeAnimation>(Property::TargetName, [](FadeInThemeAnimation& e) { e.TargetName("picture"); }),
      setterOf<ContentDialog>(Property::Title, [](ContentDialog& e) { e.Title("Settings"); }),
      setterOf<ContentDialog>(Property::CloseButtonText, [](ContentDialog& e) { e.CloseButtonText("Close"); }),
  };
  for (const PropertySetter& setter : setters) {
    const auto target = setter.make();
    std::vector<std::string_view> seen;
    target->PropertyChanged +=
        [&seen](DependencyObject&, Property property) { seen.push_back(propertyName(property)); };
    setter.set(*target);
    setter.set(*target);  // the same value again: no change, no notification
    EXPECT_EQ(seen, std::vector<std::string_view>{propertyName(setter.property)});
  }
}

TEST(PropertyChange, EveryPropertyIsFoundByItsOwnName) {
  std::vector<std::string_view> names;
  for (int index = 0; !propertyName(static_cast<Property>(index)).empty(); ++index) {
    const auto property = static_cast<Property>(index);
    names.push_back(propertyName(property));
    EXPECT_EQ(propertyNamed(propertyName(property)), property) << propertyName(property);
  }
  EXPECT_EQ(names.size(), static_cast<std::size_t>(Property::IsOpen) + 1);
  EXPECT_EQ(propertyNamed("SelectedIndex"), Property::SelectedIndex);
  for (std::string_view unknown : {"", "text", "Grid.Row", "Storyboard.TargetName", "Click"})
    EXPECT_EQ(propertyNamed(unknown), std::nullopt) << unknown;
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
  EXPECT_EQ(log.events,
            (std::vector<std::string>{"index 2 +1 -0", "index 0 +1 -1", "index 2 +1 -1", "index -1 +0 -1"}));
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

// What the transport controls showed of the timeline at each change: the length and the rate.
struct TimelineSink final : TransportControlsSink {
  std::vector<std::pair<std::optional<Milliseconds>, double>> seen;
  void controlsChanged(const SystemMediaTransportControls& c) override {
    seen.emplace_back(c.EndTime(), c.PlaybackRate());
  }
};

Backends withControlsSink(Dispatcher& ui, std::shared_ptr<TransportControlsSink> sink) {
  Backends backends = fakes::recordingBackends(ui);
  backends.transportControls = std::move(sink);
  return backends;
}

class MediaElementTest : public ::testing::Test {
 protected:
  MediaElementTest() {
    engine->calls.clear();  // the element's initial volume
    element.CurrentStateChanged +=
        [this](Object&, const RoutedEventArgs&) { states.push_back(element.CurrentState()); };
    element.MediaEnded += [this](Object&, const RoutedEventArgs&) { ++ended; };
    element.MediaFailed += [this](Object&, const ExceptionRoutedEventArgs& e) { failures.push_back(e.ErrorMessage); };
  }
  fakes::VirtualClockDispatcher clock;
  std::shared_ptr<TimelineSink> controlsSink = std::make_shared<TimelineSink>();
  ScopedBackends installed{withControlsSink(clock, controlsSink)};
  std::shared_ptr<fakes::ScriptedMediaEngine> engine = std::make_shared<fakes::ScriptedMediaEngine>();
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

// While the source opens, the last of Play, Pause and Stop is what happens once it has opened,
// whatever AutoPlay says; a new source forgets it.
TEST_F(MediaElementTest, TheLastRequestWhileOpeningIsCarriedOutOnceOpened) {
  using S = MediaElementState;
  struct Case {
    const char* what;
    bool autoPlay;
    std::function<void(MediaElement&)> whileOpening;
    S opened;
  };
  const Case cases[] = {
      {"nothing, auto-play on", true, [](MediaElement&) {}, S::Playing},
      {"nothing, auto-play off", false, [](MediaElement&) {}, S::Stopped},
      {"pause, auto-play on", true, [](MediaElement& e) { e.Pause(); }, S::Paused},
      {"pause, auto-play off", false, [](MediaElement& e) { e.Pause(); }, S::Paused},
      {"play then pause", false,
       [](MediaElement& e) {
         e.Play();
         e.Pause();
       },
       S::Paused},
      {"pause then play", true,
       [](MediaElement& e) {
         e.Pause();
         e.Play();
       },
       S::Playing},
      {"stop, auto-play on", true, [](MediaElement& e) { e.Stop(); }, S::Stopped},
      {"pause, then another source", true,
       [](MediaElement& e) {
         e.Pause();
         e.Source(Uri("https://h/other.mp3"));
       },
       S::Playing},
  };
  int serial = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    element.AutoPlay(c.autoPlay);
    element.Source(Uri("https://h/" + std::to_string(++serial) + ".mp3"));
    c.whileOpening(element);
    EXPECT_EQ(element.CurrentState(), S::Opening);
    engine->calls.clear();
    engine->finishOpening();
    EXPECT_EQ(element.CurrentState(), c.opened);
    const bool played = std::any_of(engine->calls.begin(), engine->calls.end(),
                                    [](const std::string& call) { return call.starts_with("play"); });
    EXPECT_EQ(played, c.opened == S::Playing);
  }
}

// The transport controls show the element's volume from its making on, as it is after each change.
TEST_F(MediaElementTest, TheTransportControlsShowTheVolume) {
  auto& controls = SystemMediaTransportControls::GetForCurrentView();
  EXPECT_DOUBLE_EQ(controls.Volume(), 0.5);
  const struct { double set, shown; } cases[] = {{0.0, 0.0}, {0.35, 0.35}, {1.7, 1.0}, {-0.2, 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    element.Volume(c.set);
    EXPECT_DOUBLE_EQ(controls.Volume(), c.shown);
    EXPECT_DOUBLE_EQ(element.Volume(), c.shown);
  }
  const auto told = controlsSink->seen.size();
  element.Volume(0.0);  // as before
  EXPECT_EQ(controlsSink->seen.size(), told);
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
  controlsSink->seen.clear();  // the model shown to its sink at installation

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
  EXPECT_EQ(controlsSink->seen,
            (std::vector<Seen>{{95'000ms, 1.0}, {95'000ms, 1.2}, {95'000ms, 1.6}, {std::nullopt, 1.6}}));

  element.Source(Uri("https://h/z.mp3"));
  engine->finishOpening();
  engine->setPosition(5'000ms);
  {
    MediaElement other{std::make_shared<fakes::ScriptedMediaEngine>()};
    other.Source(Uri("https://h/y.mp3"));
  }
  EXPECT_EQ(controls.Position(), 0ms);
}

TEST(StoryboardTiming, CompletesAfterLongestChildAndRestartsOnBegin) {
  fakes::VirtualClockDispatcher clock;
  ScopedBackends installed{fakes::recordingBackends(clock)};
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
