#include "sonavel/desktop/qt_presenter.hpp"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QSlider>
#include <QToolTip>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "demo_server_support.hpp"
#include "qt_test_support.hpp"
#include "sonavel/desktop/gst_media_engine.hpp"
#include "sonavel/desktop/qt_dispatcher.hpp"
#include "sonavel/fakes/backends.hpp"
#include "sonavel/platform/animation.hpp"
#include "sonavel/platform/backends.hpp"
#include "sonavel/platform/markup.hpp"
#include "sonavel/platform/media.hpp"
#include "sonavel/platform/services.hpp"

namespace sonavel::desktop {
namespace {

namespace p = sonavel::platform;
using namespace std::chrono_literals;
using testing::pumpFor;
using testing::pumpUntil;

// ---- Small builders for element trees

std::shared_ptr<p::Button> button(const std::string& text) {
  auto made = std::make_shared<p::Button>();
  made->Content(text);
  return made;
}

std::shared_ptr<p::ComboBox> list(const std::vector<std::string>& entries, int selected = -1) {
  auto made = std::make_shared<p::ComboBox>();
  for (const auto& entry : entries) {
    auto item = std::make_shared<p::ComboBoxItem>();
    item->Content(entry);
    made->Items().Append(item);
  }
  if (selected >= 0) made->SelectedIndex(selected);
  return made;
}

std::shared_ptr<p::TextBlock> text(const std::string& value) {
  auto made = std::make_shared<p::TextBlock>();
  made->Text(value);
  return made;
}

std::shared_ptr<p::StackPanel> stack(const std::vector<std::shared_ptr<p::UIElement>>& children) {
  auto made = std::make_shared<p::StackPanel>();
  for (const auto& child : children) made->Children().Append(child);
  return made;
}

std::shared_ptr<p::Page> pageWith(std::shared_ptr<p::UIElement> content) {
  auto page = std::make_shared<p::Page>();
  page->Content(std::move(content));
  return page;
}

// A solid-coloured picture, encoded as a PNG file would be.
std::string pngBytes(QColor colour, QSize size = QSize(64, 48)) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return bytes.toStdString();
}

void pressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QCoreApplication::sendEvent(target, &release);
}

// A left-button press, move or release at `fraction` of a horizontal slider's width.
void mouseAt(QSlider* slider, QEvent::Type type, double fraction) {
  const QPointF at(fraction * slider->width(), slider->height() / 2.0);
  QMouseEvent event(type, at, slider->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(slider, &event);
}

// The seek bar and the two time labels (elapsed, length) of a media element's transport bar.
struct TransportBar {
  QPushButton* play = nullptr;
  QLabel* elapsed = nullptr;
  QLabel* length = nullptr;
  QSlider* position = nullptr;
  QSlider* volume = nullptr;

  explicit TransportBar(QWidget* bar) {
    play = bar->findChild<QPushButton*>();
    const auto labels = bar->findChildren<QLabel*>();
    if (labels.size() == 2) {
      elapsed = labels[0];
      length = labels[1];
    }
    volume = bar->findChild<QSlider*>(QStringLiteral("volume"));
    position = bar->findChild<QSlider*>(QStringLiteral("position"));
  }
  bool complete() const { return play && elapsed && length && position && volume; }
};

// Counts the paint events a widget receives.
class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(QWidget* watched) { watched->installEventFilter(this); }
  int count = 0;
  std::vector<std::chrono::steady_clock::time_point> times;  // of each paint

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++count;
      times.push_back(std::chrono::steady_clock::now());
    }
    return QObject::eventFilter(watched, event);
  }
};

class QtPresenterTest : public ::testing::Test {
 protected:
  void SetUp() override { p::Package::Current().clear(); }
  void TearDown() override {
    p::Package::Current().clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Shows `content` in the window and lays it out.
  void show(const std::shared_ptr<p::UIElement>& content) {
    presenter.activated(content);
    presenter.window().resize(800, 600);
    pumpFor(20ms);
  }

  template <class W>
  W* widget(const p::UIElement& element) {
    auto* found = dynamic_cast<W*>(presenter.widgetFor(element));
    EXPECT_NE(found, nullptr) << "no widget of the expected type for a " << element.typeName();
    return found;
  }

  // The colour the picture shows at `probe` in the 800 x 600 window when stretched so.
  struct StretchCase {
    p::Stretch stretch;
    QPoint probe;
    std::optional<QColor> expected;  // none: not one of the picture's colours
  };

  // Shows the picture at `address` over the whole window and checks each case under each stretch.
  // A colour is seen when each of its channels is within `tolerance` of the one drawn; with 0 it
  // must be the very colour.
  void expectStretchShows(const char* address, std::span<const StretchCase> cases, std::span<const QColor> colours,
                          int tolerance);

  QtWindowPresenter presenter;
};

// ---- Rendering and the model-to-widget direction

TEST_F(QtPresenterTest, RendersEachElementWithItsState) {
  auto caption = text("Choose a chapter");
  caption->FontSize(28);
  caption->TextWrapping(p::TextWrapping::Wrap);
  auto play = button("Play");
  auto books = list({"Genesis", "Exodus", "Leviticus"}, 1);
  auto speed = std::make_shared<p::Slider>();
  speed->Maximum(10);
  speed->Value(4);
  auto advance = std::make_shared<p::CheckBox>();
  advance->Content(std::string("Next chapter"));
  advance->IsChecked(true);
  auto hidden = button("Hidden");
  hidden->Visibility(p::Visibility::Collapsed);
  auto fixed = button("Fixed");
  fixed->Width(120);
  fixed->Height(48);
  auto grid = std::make_shared<p::Grid>();
  grid->RowDefinitions() = {{1, p::GridLength::Unit::Star}, {0, p::GridLength::Unit::Auto}};
  auto panel = stack({caption, books, play, speed, advance, hidden});
  grid->Children().Append(panel);
  p::Grid::SetRow(*fixed, 1);
  grid->Children().Append(fixed);
  show(pageWith(grid));

  EXPECT_EQ(presenter.window().windowTitle(), "Sonavel");
  EXPECT_TRUE(presenter.window().isVisible());
  auto* label = widget<QLabel>(*caption);
  EXPECT_EQ(label->text(), "Choose a chapter");
  EXPECT_EQ(label->font().pixelSize(), 28);
  EXPECT_TRUE(label->wordWrap());
  EXPECT_EQ(widget<QPushButton>(*play)->text(), "Play");
  auto* combo = widget<QComboBox>(*books);
  ASSERT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->itemText(2), "Leviticus");
  EXPECT_EQ(combo->currentIndex(), 1);
  auto* slider = widget<QSlider>(*speed);
  EXPECT_EQ(slider->maximum(), 10);
  EXPECT_EQ(slider->value(), 4);
  auto* box = widget<QCheckBox>(*advance);
  EXPECT_EQ(box->text(), "Next chapter");
  EXPECT_TRUE(box->isChecked());
  EXPECT_FALSE(widget<QPushButton>(*hidden)->isVisibleTo(&presenter.window()));
  EXPECT_EQ(widget<QPushButton>(*fixed)->size(), QSize(120, 48));
  // The Auto row below the star row: the fixed button lies under the panel.
  EXPECT_GT(widget<QPushButton>(*fixed)->mapTo(&presenter.window(), QPoint(0, 0)).y(),
            label->mapTo(&presenter.window(), QPoint(0, 0)).y());
}

TEST_F(QtPresenterTest, ModelChangesUpdateTheWidgetsWithoutEchoingBack) {
  auto caption = text("old");
  auto books = list({"Genesis", "Exodus"}, 0);
  auto speed = std::make_shared<p::Slider>();
  speed->Maximum(10);
  auto advance = std::make_shared<p::CheckBox>();
  auto play = button("Play");
  show(pageWith(stack({caption, books, speed, advance, play})));
  int selectionChanges = 0, valueChanges = 0, checks = 0, unchecks = 0;
  books->SelectionChanged += [&](p::Object&, const p::SelectionChangedEventArgs&) { ++selectionChanges; };
  speed->ValueChanged += [&](p::Object&, const p::RangeBaseValueChangedEventArgs&) { ++valueChanges; };
  advance->Checked += [&](p::Object&, const p::RoutedEventArgs&) { ++checks; };
  advance->Unchecked += [&](p::Object&, const p::RoutedEventArgs&) { ++unchecks; };

  caption->Text("new");
  books->SelectedIndex(1);
  speed->Value(7);
  advance->IsChecked(true);
  play->Content(std::string("Pause"));
  play->IsEnabled(false);
  pumpFor(10ms);

  EXPECT_EQ(widget<QLabel>(*caption)->text(), "new");
  EXPECT_EQ(widget<QComboBox>(*books)->currentIndex(), 1);
  EXPECT_EQ(widget<QSlider>(*speed)->value(), 7);
  EXPECT_TRUE(widget<QCheckBox>(*advance)->isChecked());
  EXPECT_EQ(widget<QPushButton>(*play)->text(), "Pause");
  EXPECT_FALSE(widget<QPushButton>(*play)->isEnabled());
  // Each change was raised once, by the code that made it; none came back from the widgets.
  EXPECT_EQ(selectionChanges, 1);
  EXPECT_EQ(valueChanges, 1);
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(unchecks, 0);

  // A refilled list shows its new entries and selection, again without feedback.
  books->Items().Clear();
  auto item = std::make_shared<p::ComboBoxItem>();
  item->Content(std::string("Matthew"));
  item->IsSelected(true);
  books->Items().Append(item);
  auto* combo = widget<QComboBox>(*books);
  ASSERT_EQ(combo->count(), 1);
  EXPECT_EQ(combo->itemText(0), "Matthew");
  EXPECT_EQ(combo->currentIndex(), 0);
  EXPECT_EQ(books->SelectedIndex(), 0);
  EXPECT_EQ(selectionChanges, 3);  // cleared (lost selection), then the marked entry
  item->Content(std::string("Mark"));
  EXPECT_EQ(combo->itemText(0), "Mark");
}

TEST_F(QtPresenterTest, PanelChildrenAndVisibilityFollowTheModel) {
  auto first = button("first");
  auto panel = stack({first});
  show(pageWith(panel));
  ASSERT_NE(presenter.widgetFor(*first), nullptr);

  auto second = button("second");
  panel->Children().Append(second);
  EXPECT_EQ(widget<QPushButton>(*second)->text(), "second");
  EXPECT_NE(presenter.widgetFor(*first), nullptr);

  second->Visibility(p::Visibility::Collapsed);
  EXPECT_FALSE(presenter.widgetFor(*second)->isVisibleTo(&presenter.window()));
  second->Visibility(p::Visibility::Visible);
  EXPECT_TRUE(presenter.widgetFor(*second)->isVisibleTo(&presenter.window()));

  panel->Children().Clear();
  pumpFor(5ms);
  EXPECT_EQ(presenter.widgetFor(*first), nullptr);
  EXPECT_EQ(presenter.widgetFor(*second), nullptr);
  // Elements no longer shown are no longer followed: changing them touches no widget.
  first->Content(std::string("gone"));
}

TEST_F(QtPresenterTest, AFrameShowsThePageItNavigatesTo) {
  auto frame = std::make_shared<p::Frame>();
  auto first = button("on the first page");
  auto second = button("on the second page");
  ASSERT_TRUE(frame->Navigate([&] { return pageWith(stack({first})); }));
  show(frame);
  EXPECT_NE(presenter.widgetFor(*first), nullptr);

  ASSERT_TRUE(frame->Navigate([&] { return pageWith(stack({second})); }));
  pumpFor(5ms);
  EXPECT_EQ(presenter.widgetFor(*first), nullptr);
  EXPECT_TRUE(widget<QPushButton>(*second)->isVisibleTo(&presenter.window()));

  // Activating the window again with the same content keeps the widgets.
  QWidget* before = presenter.widgetFor(*second);
  presenter.activated(frame);
  EXPECT_EQ(presenter.widgetFor(*second), before);
}

// ---- User input back into the elements

TEST_F(QtPresenterTest, ButtonsRaiseClickFromMouseEnterAndSpace) {
  struct Case {
    const char* how;
    std::function<void(QPushButton*)> press;
  };
  const std::vector<Case> cases = {
      {"mouse", [](QPushButton* b) { b->click(); }},
      {"Enter", [](QPushButton* b) { pressKey(b, Qt::Key_Return); }},
      {"keypad Enter", [](QPushButton* b) { pressKey(b, Qt::Key_Enter, Qt::KeypadModifier); }},
      {"Space", [](QPushButton* b) { pressKey(b, Qt::Key_Space); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    auto play = button("Play");
    show(pageWith(stack({play})));
    int clicks = 0;
    play->Click += [&](p::Object&, const p::RoutedEventArgs&) { ++clicks; };
    c.press(widget<QPushButton>(*play));
    pumpFor(5ms);
    EXPECT_EQ(clicks, 1);

    play->IsEnabled(false);
    c.press(widget<QPushButton>(*play));
    pumpFor(5ms);
    EXPECT_EQ(clicks, 1) << "a disabled button raised Click";
  }
}

TEST_F(QtPresenterTest, APickInAListSetsSelectedIndexAndRaisesSelectionChangedOnce) {
  auto books = list({"Genesis", "Exodus", "Leviticus"}, 0);
  show(pageWith(stack({books})));
  std::vector<int> raised;
  books->SelectionChanged += [&](p::Object&, const p::SelectionChangedEventArgs& e) {
    raised.push_back(e.AddedItems.empty() ? -1 : books->SelectedIndex());
  };
  auto* combo = widget<QComboBox>(*books);

  pressKey(combo, Qt::Key_Down);
  EXPECT_EQ(books->SelectedIndex(), 1);
  EXPECT_EQ(raised, std::vector<int>{1});

  // Through the popup's activation, as a mouse pick does.
  emit combo->activated(2);
  EXPECT_EQ(books->SelectedIndex(), 2);
  EXPECT_EQ(raised, (std::vector<int>{1, 2}));
  // Picking the entry that is selected already changes nothing.
  emit combo->activated(2);
  EXPECT_EQ(raised.size(), 2u);
}

TEST_F(QtPresenterTest, AHandlerThatRefillsTheListItWasPickedFromIsSafe) {
  auto books = list({"Genesis", "Exodus"}, 0);
  show(pageWith(stack({books})));
  books->SelectionChanged += [&](p::Object&, const p::SelectionChangedEventArgs&) {
    if (books->SelectedIndex() != 1) return;
    books->Items().Clear();
    for (const char* name : {"Matthew", "Mark", "Luke"}) {
      auto item = std::make_shared<p::ComboBoxItem>();
      item->Content(std::string(name));
      books->Items().Append(item);
    }
    books->SelectedIndex(2);
  };
  pressKey(widget<QComboBox>(*books), Qt::Key_Down);
  auto* combo = widget<QComboBox>(*books);
  ASSERT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->currentIndex(), 2);
  EXPECT_EQ(books->SelectedIndex(), 2);
}

TEST_F(QtPresenterTest, SlidersAndCheckBoxesFeedTheirElements) {
  auto halves = std::make_shared<p::Slider>();
  halves->StepFrequency(0.5);
  halves->Minimum(1);
  halves->Maximum(3);
  auto advance = std::make_shared<p::CheckBox>();
  show(pageWith(stack({halves, advance})));
  std::vector<double> values;
  halves->ValueChanged += [&](p::Object&, const p::RangeBaseValueChangedEventArgs& e) { values.push_back(e.NewValue); };
  int checks = 0, unchecks = 0;
  advance->Checked += [&](p::Object&, const p::RoutedEventArgs&) { ++checks; };
  advance->Unchecked += [&](p::Object&, const p::RoutedEventArgs&) { ++unchecks; };

  auto* slider = widget<QSlider>(*halves);
  EXPECT_EQ(slider->maximum(), 4) << "four half steps from 1 to 3";
  pressKey(slider, Qt::Key_Right);
  pressKey(slider, Qt::Key_Right);
  EXPECT_EQ(halves->Value(), 2.0);
  EXPECT_EQ(values, (std::vector<double>{1.5, 2.0}));
  pressKey(slider, Qt::Key_End);
  EXPECT_EQ(halves->Value(), 3.0);

  auto* box = widget<QCheckBox>(*advance);
  box->click();
  EXPECT_EQ(advance->IsChecked(), std::optional<bool>(true));
  pressKey(box, Qt::Key_Space);
  EXPECT_EQ(advance->IsChecked(), std::optional<bool>(false));
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(unchecks, 1);
  EXPECT_FALSE(box->isChecked());
}

// ---- What assistive technologies see

// The name a screen reader gives the widget of `element`, and the text of its label where Qt names
// it by one (lists, on Linux).
QAccessibleInterface* accessibleOf(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }
QString labelOf(QWidget* widget) {
  const auto labels = accessibleOf(widget)->relations(QAccessible::Label);
  return labels.isEmpty() || labels.first().first == nullptr ? QString()
                                                             : labels.first().first->text(QAccessible::Name);
}

TEST_F(QtPresenterTest, NamesTooltipsAndIdsReachTheWidgetsAndFollowTheirElements) {
  QtDispatcher dispatcher;  // the media element shows its timeline to the installed media controls
  p::ScopedBackends installed{fakes::recordingBackends(dispatcher)};
  auto gear = button("⚙");
  p::AutomationProperties::SetName(*gear, "Settings");
  p::AutomationProperties::SetAutomationId(*gear, "settings");
  p::ToolTipService::SetToolTip(*gear, "Settings");
  auto books = list({"Genesis", "Exodus"}, 1);
  p::AutomationProperties::SetName(*books, "Books");
  auto engine = std::make_shared<fakes::ScriptedMediaEngine>();
  auto media = std::make_shared<p::MediaElement>(engine);
  media->AreTransportControlsEnabled(true);
  show(pageWith(stack({gear, books, media})));

  auto* gearWidget = widget<QPushButton>(*gear);
  EXPECT_EQ(accessibleOf(gearWidget)->text(QAccessible::Name), "Settings");
  EXPECT_EQ(gearWidget->toolTip(), "Settings");
  EXPECT_EQ(gearWidget->objectName(), "settings");
  auto* bookList = widget<QComboBox>(*books);
  EXPECT_EQ(labelOf(bookList), "Books");
  EXPECT_EQ(accessibleOf(bookList)->text(QAccessible::Value), "Exodus");

  // Renamed, as an edition change renames them; a name is a text, never a keyboard mnemonic.
  p::AutomationProperties::SetName(*gear, "Einstellungen");
  p::ToolTipService::SetToolTip(*gear, "Einstellungen");
  p::AutomationProperties::SetName(*books, "Bücher & Briefe");
  EXPECT_EQ(accessibleOf(gearWidget)->text(QAccessible::Name), "Einstellungen");
  EXPECT_EQ(gearWidget->toolTip(), "Einstellungen");
  EXPECT_EQ(labelOf(bookList), "Bücher & Briefe");
  p::AutomationProperties::SetName(*books, "");
  EXPECT_EQ(labelOf(bookList), "") << "no name, no label";

  // The transport bar's own controls, by the names the element gives them.
  TransportBar bar(presenter.widgetFor(*media));
  ASSERT_TRUE(bar.complete());
  EXPECT_EQ(accessibleOf(bar.volume)->text(QAccessible::Name), "Volume");
  p::TransportControlsNames names;
  names.Play = "Abspielen";
  names.Pause = "Anhalten";
  names.Position = "Stelle";
  names.Volume = "Lautstärke";
  media->TransportControlsNames(names);
  EXPECT_EQ(accessibleOf(bar.play)->text(QAccessible::Name), "Abspielen");
  EXPECT_EQ(bar.play->toolTip(), "Abspielen");
  EXPECT_EQ(accessibleOf(bar.position)->text(QAccessible::Name), "Stelle");
  EXPECT_EQ(bar.volume->toolTip(), "Lautstärke");
  media->Source(p::Uri("https://127.0.0.1/chapter.mp3"));
  engine->finishOpening(60'000ms);
  media->Play();
  EXPECT_EQ(accessibleOf(bar.play)->text(QAccessible::Name), "Anhalten");
}

// A speed as its rate: the steps 0 to 10 play at these rates.
class Rates final : public p::IValueConverter {
 public:
  std::string Convert(double step) const override {
    static const char* const rates[] = {"0.3", "0.4", "0.5", "0.6", "0.8", "1.0", "1.2", "1.4", "1.6", "1.8", "2.0"};
    return std::string(rates[static_cast<int>(step)]) + "×";
  }
};

TEST_F(QtPresenterTest, ASliderReadsOutItsValueAsItsConverterWritesIt) {
  auto speed = std::make_shared<p::Slider>();
  speed->Maximum(10);
  speed->Value(5);
  speed->ThumbToolTipValueConverter(std::make_shared<const Rates>());
  auto halves = std::make_shared<p::Slider>();
  halves->StepFrequency(0.5);
  halves->Minimum(1);
  halves->Maximum(3);
  halves->Value(1.5);
  show(pageWith(stack({speed, halves})));

  auto* speedWidget = widget<QSlider>(*speed);
  QAccessibleInterface* reader = accessibleOf(speedWidget);
  ASSERT_EQ(reader->role(), QAccessible::Slider);
  ASSERT_NE(reader->valueInterface(), nullptr);
  EXPECT_EQ(reader->text(QAccessible::Value), "1.0×");
  EXPECT_DOUBLE_EQ(reader->valueInterface()->currentValue().toDouble(), 1.0);
  EXPECT_DOUBLE_EQ(reader->valueInterface()->minimumValue().toDouble(), 0.3);
  EXPECT_DOUBLE_EQ(reader->valueInterface()->maximumValue().toDouble(), 2.0);
  EXPECT_DOUBLE_EQ(reader->valueInterface()->minimumStepSize().toDouble(), 0.1) << "read with one decimal";

  // Moved by the keys: the thumb shows the new speed; set by an assistive technology: the nearest step.
  pressKey(speedWidget, Qt::Key_Right);
  EXPECT_EQ(speed->Value(), 6);
  EXPECT_EQ(reader->text(QAccessible::Value), "1.2×");
  EXPECT_EQ(QToolTip::text(), "1.2×");
  reader->valueInterface()->setCurrentValue(0.45);
  EXPECT_EQ(speed->Value(), 1) << "0.4×";

  // Without a converter a slider reads as its element's value.
  QAccessibleInterface* plain = accessibleOf(widget<QSlider>(*halves));
  EXPECT_EQ(plain->text(QAccessible::Value), "1.5");
  EXPECT_DOUBLE_EQ(plain->valueInterface()->currentValue().toDouble(), 1.5);
  EXPECT_DOUBLE_EQ(plain->valueInterface()->minimumStepSize().toDouble(), 0.5);
  plain->valueInterface()->setCurrentValue(2.4);
  EXPECT_EQ(halves->Value(), 2.5);
}

TEST_F(QtPresenterTest, AClickHandlerMayTakeDownItsOwnButtonAndMayThrow) {
  auto panel = std::make_shared<p::StackPanel>();
  auto remove = button("Remove me");
  auto failing = button("Fail");
  panel->Children().Append(remove);
  panel->Children().Append(failing);
  show(pageWith(panel));
  remove->Click += [&](p::Object&, const p::RoutedEventArgs&) { panel->Children().Clear(); };
  failing->Click += [](p::Object&, const p::RoutedEventArgs&) { throw std::runtime_error("handler failed"); };
  std::vector<std::string> reports;
  QtDispatcher dispatcher;
  p::Backends backends = fakes::recordingBackends(dispatcher);
  backends.unhandledErrors = [&](std::string_view, std::exception_ptr error) {
    reports.push_back(p::describeException(error));
  };
  p::ScopedBackends installed{std::move(backends)};

  widget<QPushButton>(*failing)->click();
  widget<QPushButton>(*remove)->click();
  pumpFor(10ms);

  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("handler failed"), std::string::npos);
  EXPECT_EQ(presenter.widgetFor(*remove), nullptr);
}

// ---- Keyboard focus

TEST_F(QtPresenterTest, FocusMovesBothWaysAndTabFollowsTheDocumentOrder) {
  auto first = button("first");
  auto books = list({"Genesis", "Exodus"}, 0);
  auto last = button("last");
  show(pageWith(stack({first, books, last})));
  presenter.window().activateWindow();
  pumpUntil([&] { return QApplication::activeWindow() == &presenter.window(); }, 1000ms);

  ASSERT_TRUE(last->Focus(p::FocusState::Programmatic));
  EXPECT_EQ(presenter.window().focusWidget(), presenter.widgetFor(*last));

  ASSERT_TRUE(first->Focus(p::FocusState::Programmatic));
  EXPECT_EQ(presenter.window().focusWidget(), presenter.widgetFor(*first));
  if (QApplication::activeWindow() != &presenter.window()) GTEST_SKIP() << "the platform does not activate windows";
  // Tab, then Tab again: the next controls in document order, and the elements know it.
  pressKey(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), presenter.widgetFor(*books));
  EXPECT_EQ(p::Control::focusedControl(), books.get());
  pressKey(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), presenter.widgetFor(*last));
  EXPECT_EQ(p::Control::focusedControl(), last.get());
  pressKey(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(p::Control::focusedControl(), books.get());
}

// ---- Right-to-left lists

TEST_F(QtPresenterTest, ListsReadRightToLeftWhenAsked) {
  auto books = list({"א", "ב"}, 0);
  auto panel = stack({books});
  show(pageWith(panel));
  EXPECT_EQ(widget<QComboBox>(*books)->layoutDirection(), Qt::LeftToRight);

  presenter.setListsRightToLeft(true);
  EXPECT_EQ(widget<QComboBox>(*books)->layoutDirection(), Qt::RightToLeft);
  auto later = list({"ג"}, 0);
  panel->Children().Append(later);
  EXPECT_EQ(widget<QComboBox>(*later)->layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(widget<QComboBox>(*later)->view()->layoutDirection(), Qt::RightToLeft);

  presenter.setListsRightToLeft(false);
  EXPECT_EQ(widget<QComboBox>(*books)->layoutDirection(), Qt::LeftToRight);
}

TEST_F(QtPresenterTest, AListFollowsItsElementsFlowDirection) {
  auto books = list({"א", "ב"}, 0);
  show(pageWith(stack({books})));
  books->FlowDirection(p::FlowDirection::RightToLeft);
  EXPECT_EQ(widget<QComboBox>(*books)->layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(widget<QComboBox>(*books)->view()->layoutDirection(), Qt::RightToLeft);
  books->FlowDirection(p::FlowDirection::LeftToRight);
  EXPECT_EQ(widget<QComboBox>(*books)->layoutDirection(), Qt::LeftToRight);
}

// The open list reads as the closed one: a list that reads right to left shows its entries at the
// right, the others at the left, whether the element's FlowDirection or the presenter asks for it.
TEST_F(QtPresenterTest, AnOpenListFollowsItsDirection) {
  struct Case {
    const char* how;
    std::function<void(p::ComboBox&)> direct;
    bool rightToLeft;
  };
  const Case cases[] = {
      {"the element, right to left", [](p::ComboBox& l) { l.FlowDirection(p::FlowDirection::RightToLeft); }, true},
      {"the element, left to right", [](p::ComboBox& l) { l.FlowDirection(p::FlowDirection::LeftToRight); }, false},
      {"the presenter, right to left", [this](p::ComboBox&) { presenter.setListsRightToLeft(true); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    auto books = list({"בראשית", "שמות", "ויקרא"}, 0);
    show(pageWith(stack({books})));
    c.direct(*books);
    auto* combo = widget<QComboBox>(*books);
    combo->showPopup();
    pumpFor(20ms);
    QAbstractItemView* open = combo->view();
    ASSERT_TRUE(open->isVisible());
    // Where the dark pixels of an entry that is not selected lie across its row.
    const QRect row = open->visualRect(open->model()->index(1, 0));
    const QImage shot = open->viewport()->grab(row).toImage();
    double sum = 0;
    int ink = 0;
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = 0; x < shot.width(); ++x) {
        if (qGray(shot.pixel(x, y)) >= 128) continue;
        sum += x;
        ++ink;
      }
    }
    combo->hidePopup();
    presenter.setListsRightToLeft(false);
    ASSERT_GT(ink, 0);
    const double middle = sum / ink / shot.width();
    if (c.rightToLeft) {
      EXPECT_GT(middle, 0.75);
    } else {
      EXPECT_LT(middle, 0.25);
    }
  }
}

// ---- Pictures and fades

// A page with one picture named "picture" over the whole window, and two storyboards.
struct SlideshowPage {
  std::shared_ptr<p::Page> page = std::make_shared<p::Page>();
  std::shared_ptr<p::Image> image = std::make_shared<p::Image>();
  std::shared_ptr<p::Storyboard> enter = std::make_shared<p::Storyboard>();
  std::shared_ptr<p::Storyboard> exit = std::make_shared<p::Storyboard>();
  std::shared_ptr<p::FadeInThemeAnimation> fadeIn = std::make_shared<p::FadeInThemeAnimation>();
  std::shared_ptr<p::FadeOutThemeAnimation> fadeOut = std::make_shared<p::FadeOutThemeAnimation>();

  explicit SlideshowPage(p::Milliseconds inLength, p::Milliseconds outLength) {
    image->Name("picture");
    image->Stretch(p::Stretch::Fill);
    fadeIn->TargetName("picture");
    fadeIn->Duration(inLength);
    fadeOut->TargetName("picture");
    fadeOut->Duration(outLength);
    enter->Children().push_back(fadeIn);
    exit->Children().push_back(fadeOut);
    page->Resources() = {enter, exit};
    auto grid = std::make_shared<p::Grid>();
    grid->Children().Append(image);
    page->Content(grid);
  }
};

TEST_F(QtPresenterTest, PicturesLoadFromThePackageAndBadOnesDrawNothing) {
  p::Package::Current().addResource("images/red.png", pngBytes(Qt::red));
  p::Package::Current().addResource("images/broken.jpg", "not a picture at all");
  struct Case {
    const char* address;
    bool drawn;
  };
  const Case cases[] = {
      {"ms-appx:///images/red.png", true},
      {"ms-appx:///images/broken.jpg", false},
      {"ms-appx:///images/missing.jpg", false},
  };
  SlideshowPage slides(300ms, 300ms);
  show(slides.page);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    slides.image->Source(std::make_shared<p::BitmapImage>(p::Uri(c.address)));
    pumpFor(10ms);
    const QImage shot = presenter.window().grab().toImage();
    const QColor centre = shot.pixelColor(shot.width() / 2, shot.height() / 2);
    EXPECT_EQ(centre == QColor(Qt::red), c.drawn) << centre.name().toStdString();
  }
}

void QtPresenterTest::expectStretchShows(const char* address, std::span<const StretchCase> cases,
                                         std::span<const QColor> colours, int tolerance) {
  const auto seenAs = [tolerance](const QColor& seen, const QColor& colour) {
    if (tolerance == 0) return seen == colour;
    return std::abs(seen.red() - colour.red()) <= tolerance && std::abs(seen.green() - colour.green()) <= tolerance &&
           std::abs(seen.blue() - colour.blue()) <= tolerance;
  };
  SlideshowPage slides(300ms, 300ms);
  slides.image->Source(std::make_shared<p::BitmapImage>(p::Uri(address)));
  show(slides.page);
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.stretch));
    SCOPED_TRACE(c.probe.x());
    slides.image->Stretch(c.stretch);
    pumpFor(5ms);
    const QImage shot = presenter.window().grab().toImage();
    const QColor seen = shot.pixelColor(c.probe * shot.devicePixelRatio());
    if (c.expected) {
      EXPECT_TRUE(seenAs(seen, *c.expected))
          << "saw " << seen.name().toStdString() << ", not " << c.expected->name().toStdString();
    } else {
      for (const QColor& colour : colours)
        EXPECT_FALSE(seenAs(seen, colour)) << "saw " << seen.name().toStdString() << ", one of the picture's colours";
    }
  }
}

TEST_F(QtPresenterTest, PicturesStretchAsTheirModeSays) {
  // A wide picture (4:1), left half red, right half blue, in an 800 x 600 window.
  const QColor halves[] = {Qt::red, Qt::blue};
  QImage wide(400, 100, QImage::Format_RGB32);
  wide.fill(Qt::blue);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 200; ++x) wide.setPixelColor(x, y, Qt::red);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  wide.save(&buffer, "PNG");
  p::Package::Current().addResource("images/wide.png", bytes.toStdString());
  const StretchCase cases[] = {
      {p::Stretch::Fill, {5, 5}, QColor(Qt::red)},  // fills the whole window
      {p::Stretch::Fill, {795, 595}, QColor(Qt::blue)},
      {p::Stretch::Uniform, {200, 300 - 60}, QColor(Qt::red)},  // 800 x 200 band in the middle
      {p::Stretch::Uniform, {600, 300 + 60}, QColor(Qt::blue)},
      {p::Stretch::Uniform, {200, 20}, std::nullopt},           // nothing above the band
      {p::Stretch::UniformToFill, {200, 20}, QColor(Qt::red)},  // 2400 x 600: the middle third shows
      {p::Stretch::UniformToFill, {600, 580}, QColor(Qt::blue)},
      {p::Stretch::None, {400 - 150, 300}, QColor(Qt::red)},  // 400 x 100 at its own size
      {p::Stretch::None, {400 + 150, 300}, QColor(Qt::blue)},
      {p::Stretch::None, {100, 300}, std::nullopt},
  };
  // Drawn from a PNG file: exactly its colours.
  expectStretchShows("ms-appx:///images/wide.png", cases, halves, 0);
}

TEST_F(QtPresenterTest, LargeJpegPicturesShowThePartTheirModeSays) {
  // Larger than the 800 x 600 window, so that the decoder scales it down first: 4:1 pictures in four
  // bands of red, green, blue and yellow. At 3200 x 800 every eighth the decoder can give is whole
  // pixels both ways, and the decoder's step is drawn as it is or cut; at 3000 x 750 it is not, and
  // the picture is decoded at the drawn size.
  const QColor bands[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
  const StretchCase cases[] = {
      {p::Stretch::Fill, {100, 5}, QColor(Qt::red)},  // each band 200 wide, all of the window high
      {p::Stretch::Fill, {300, 300}, QColor(Qt::green)},
      {p::Stretch::Fill, {700, 595}, QColor(Qt::yellow)},
      {p::Stretch::Uniform, {100, 300}, QColor(Qt::red)},  // an 800 x 200 band in the middle
      {p::Stretch::Uniform, {500, 300}, QColor(Qt::blue)},
      {p::Stretch::Uniform, {700, 300}, QColor(Qt::yellow)},
      {p::Stretch::Uniform, {100, 20}, std::nullopt},
      {p::Stretch::UniformToFill, {5, 5}, QColor(Qt::green)},  // the middle third: green, then blue
      {p::Stretch::UniformToFill, {380, 300}, QColor(Qt::green)},
      {p::Stretch::UniformToFill, {420, 300}, QColor(Qt::blue)},
      {p::Stretch::UniformToFill, {795, 595}, QColor(Qt::blue)},
  };
  for (const QSize size : {QSize(3000, 750), QSize(3200, 800)}) {
    SCOPED_TRACE(size.width());
    QImage wide(size, QImage::Format_RGB32);
    const int band = size.width() / 4;
    for (int x = 0; x < wide.width(); ++x) {
      for (int y = 0; y < wide.height(); ++y) wide.setPixelColor(x, y, bands[x / band]);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(wide.save(&buffer, "JPEG", 95));
    const std::string name = "images/wide-" + std::to_string(size.width()) + ".jpg";
    p::Package::Current().addResource(name, bytes.toStdString());
    // Drawn from a JPEG file: its colours shifted a little.
    expectStretchShows(("ms-appx:///" + name).c_str(), cases, bands, 24);
  }
}

TEST_F(QtPresenterTest, StoryboardsFadeTheNamedElementOverTime) {
  QtDispatcher dispatcher;
  p::ScopedBackends installed{fakes::recordingBackends(dispatcher)};
  p::Package::Current().addResource("images/red.png", pngBytes(Qt::red));
  // Long enough that only a second without a turn of the event loop could skip the middle.
  SlideshowPage slides(1000ms, 1000ms);
  slides.image->Source(std::make_shared<p::BitmapImage>(p::Uri("ms-appx:///images/red.png")));
  show(slides.page);
  EXPECT_EQ(presenter.renderedOpacity(*slides.image), 1.0);
  const auto midway = [&] {
    const double opacity = presenter.renderedOpacity(*slides.image);
    return opacity > 0.0 && opacity < 1.0;
  };

  slides.exit->Begin();
  EXPECT_TRUE(pumpUntil(midway)) << "the fade-out did not pass through the middle";
  ASSERT_TRUE(pumpUntil([&] { return !slides.exit->isRunning(); }));
  EXPECT_EQ(presenter.renderedOpacity(*slides.image), 0.0);
  const QImage faded = presenter.window().grab().toImage();
  EXPECT_NE(faded.pixelColor(faded.width() / 2, faded.height() / 2), QColor(Qt::red));

  slides.enter->Begin();
  EXPECT_TRUE(pumpUntil(midway)) << "the fade-in did not pass through the middle";
  ASSERT_TRUE(pumpUntil([&] { return !slides.enter->isRunning(); }));
  EXPECT_EQ(presenter.renderedOpacity(*slides.image), 1.0);
  // The element's own Opacity is the page's; the fade is drawn, not written back.
  EXPECT_EQ(slides.image->Opacity(), 1.0);
}

TEST_F(QtPresenterTest, ALongFadeRepaintsRarelyAndAFinishedOneNotAtAll) {
  QtDispatcher dispatcher;
  p::ScopedBackends installed{fakes::recordingBackends(dispatcher)};
  p::Package::Current().addResource("images/red.png", pngBytes(Qt::red, QSize(640, 480)));
  SlideshowPage slides(30'000ms, 200ms);
  slides.image->Source(std::make_shared<p::BitmapImage>(p::Uri("ms-appx:///images/red.png")));
  show(slides.page);
  slides.exit->Begin();
  ASSERT_TRUE(pumpUntil([&] { return !slides.exit->isRunning(); }));
  PaintCounter paints(presenter.widgetFor(*slides.image));

  pumpFor(300ms);
  EXPECT_EQ(paints.count, 0) << "repainted with nothing changing";

  // Timed from before the fade begins, so that however late this thread runs, the fade can only
  // have had less time than `faded` counts: the bound below holds on a busy machine too.
  const auto began = std::chrono::steady_clock::now();
  slides.enter->Begin();
  pumpFor(1000ms);
  ASSERT_TRUE(pumpUntil([&] { return paints.count >= 1; }, 10'000ms)) << "the fade made no step";
  const double faded = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  const double levels = 255 * presenter.renderedOpacity(*slides.image);
  EXPECT_GT(levels, 0.0);
  EXPECT_LE(levels, 255 * faded / 30 + 2) << "the fade is ahead of its 30 s after " << faded << " s";
  // A second of a 30 s fade moves the alpha by about 8 of 255 levels, in steps of about 5 levels
  // each: a repaint a step, not one for every level or for every tick of the screen (60 a second).
  EXPECT_LE(paints.count, levels / 4 + 1) << paints.count << " repaints for " << levels << " levels";
  slides.enter->Stop();
}

TEST_F(QtPresenterTest, ALongFadeStepsInTheWindowsOtherRepaints) {
  QtDispatcher dispatcher;
  p::ScopedBackends installed{fakes::recordingBackends(dispatcher)};
  p::Package::Current().addResource("images/red.png", pngBytes(Qt::red, QSize(640, 480)));
  SlideshowPage slides(30'000ms, 200ms);
  auto caption = text("Genesis 1");
  static_cast<p::Grid&>(*slides.page->Content()).Children().Append(caption);
  slides.image->Source(std::make_shared<p::BitmapImage>(p::Uri("ms-appx:///images/red.png")));
  show(slides.page);
  // The fade steps by itself every 600 ms, on a coarse timer, which may fire 5 % early and a little
  // more: a whole interval is taken as 540 ms. (Without the shared step, the next would come 400 ms
  // after it.)
  constexpr auto kInterval = 540ms;

  // The caption changes 200 ms into the fade, before its first step of its own: the window repaints,
  // and the fade's step comes along in that one pass. A machine too busy to get there before the
  // fade's own step starts the fade again.
  std::optional<PaintCounter> paints;
  bool inTime = false;
  for (int attempt = 1; attempt <= 5 && !inTime; ++attempt) {
    SCOPED_TRACE("attempt " + std::to_string(attempt));
    slides.exit->Begin();
    ASSERT_TRUE(pumpUntil([&] { return !slides.exit->isRunning(); }));
    paints.emplace(presenter.widgetFor(*slides.image));
    slides.enter->Begin();
    const auto began = std::chrono::steady_clock::now();
    pumpFor(200ms);
    const double before = presenter.renderedOpacity(*slides.image);
    caption->Text("Genesis " + std::to_string(attempt + 1));
    ASSERT_TRUE(pumpUntil([&] { return paints->count >= 1; }, 10'000ms)) << "the picture was not repainted";
    inTime = before == 0.0 && paints->times[0] - began < kInterval;
    if (!inTime) slides.enter->Stop();
  }
  ASSERT_TRUE(inTime) << "the caption never changed before the fade's own first step";
  EXPECT_GT(presenter.renderedOpacity(*slides.image), 0.0);
  // The fade's own next step is a whole interval after that shared one.
  ASSERT_TRUE(pumpUntil([&] { return paints->count >= 2; }, 10'000ms)) << "the fade made no step of its own";
  EXPECT_GE(paints->times[1] - paints->times[0], kInterval)
      << "the fade stepped "
      << std::chrono::duration_cast<std::chrono::milliseconds>(paints->times[1] - paints->times[0]).count()
      << " ms after the step that came with the caption";
  slides.enter->Stop();
}

// Records, for every widget that paints, the part of the window it paints.
class PaintRecorder final : public QObject {
 public:
  explicit PaintRecorder(QWidget* window) : window_(window) { QCoreApplication::instance()->installEventFilter(this); }
  ~PaintRecorder() override { QCoreApplication::instance()->removeEventFilter(this); }
  std::vector<std::pair<QWidget*, QRect>> paints;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Paint && widget != nullptr && widget->window() == window_) {
      const QRect area = static_cast<QPaintEvent*>(event)->rect();
      paints.emplace_back(widget, QRect(widget->mapTo(window_, area.topLeft()), area.size()));
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* window_;
};

TEST_F(QtPresenterTest, AFadeStepRepaintsThePictureAloneAndThePositionTheTransportBarAlone) {
  QtDispatcher dispatcher;
  p::ScopedBackends installed{fakes::recordingBackends(dispatcher)};
  p::Package::Current().addResource("images/red.png", pngBytes(Qt::red, QSize(1920, 1080)));
  // As the player's page: the picture under everything, the transport bar in the second row.
  SlideshowPage slides(2'000ms, 200ms);
  auto engine = std::make_shared<fakes::ScriptedMediaEngine>();
  auto media = std::make_shared<p::MediaElement>(engine);
  media->AutoPlay(false);
  media->AreTransportControlsEnabled(true);
  auto& grid = static_cast<p::Grid&>(*slides.page->Content());
  grid.RowDefinitions() = {p::GridLength{1, p::GridLength::Unit::Star}, p::GridLength{0, p::GridLength::Unit::Auto}};
  p::Grid::SetRowSpan(*slides.image, 2);
  p::Grid::SetRow(*media, 1);
  grid.Children().Append(stack({text("Choose a chapter"), list({"Genesis", "Exodus"}, 0)}));
  grid.Children().Append(media);
  slides.image->Source(std::make_shared<p::BitmapImage>(p::Uri("ms-appx:///images/red.png")));
  show(slides.page);
  QWidget* picture = presenter.widgetFor(*slides.image);
  QWidget* bar = presenter.widgetFor(*media);
  ASSERT_NE(picture, nullptr);
  ASSERT_NE(bar, nullptr);
  const QRect barArea(bar->mapTo(&presenter.window(), QPoint(0, 0)), bar->size());

  // Fading: every repaint is the picture's, and the widgets it lies in draw nothing.
  {
    PaintRecorder recorder(&presenter.window());
    slides.exit->Begin();
    ASSERT_TRUE(pumpUntil([&] { return !slides.exit->isRunning(); }));
    slides.enter->Begin();
    EXPECT_TRUE(pumpUntil([&] { return !recorder.paints.empty(); }, 10'000ms)) << "the fade made no step";
    pumpFor(300ms);
    slides.enter->Stop();
    for (const auto& [widget, area] : recorder.paints) {
      EXPECT_FALSE(widget != picture && widget->isAncestorOf(picture))
          << "a fade step redrew the picture's container " << widget->metaObject()->className();
    }
  }
  // Playing: the position shown once a second redraws the transport bar's area and nothing else.
  media->Source(p::Uri("https://127.0.0.1/chapter.mp3"));
  engine->finishOpening(90'000ms);
  media->Play();
  pumpFor(100ms);
  PaintRecorder recorder(&presenter.window());
  engine->setPosition(42'000ms);
  EXPECT_TRUE(pumpUntil([&] { return !recorder.paints.empty(); }, 10'000ms)) << "the position was not shown";
  pumpFor(1200ms);
  for (const auto& [widget, area] : recorder.paints) {
    EXPECT_TRUE(barArea.contains(area)) << widget->metaObject()->className() << " painted outside the bar";
  }
}

// ---- The media element's transport bar

TEST_F(QtPresenterTest, TheTransportBarPlaysSeeksAndShowsTheTime) {
  // The media element shows its timeline to the installed backends' media controls.
  QtDispatcher dispatcher;
  p::ScopedBackends installed{fakes::recordingBackends(dispatcher)};
  auto engine = std::make_shared<fakes::ScriptedMediaEngine>();
  auto media = std::make_shared<p::MediaElement>(engine);
  media->AutoPlay(false);
  show(pageWith(stack({media})));
  QWidget* shown = presenter.widgetFor(*media);
  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(shown->isVisibleTo(&presenter.window())) << "shown without AreTransportControlsEnabled";

  media->AreTransportControlsEnabled(true);
  EXPECT_TRUE(shown->isVisibleTo(&presenter.window()));
  const TransportBar bar(shown);
  ASSERT_TRUE(bar.complete());
  EXPECT_FALSE(bar.play->isEnabled()) << "play without a source";

  media->Source(p::Uri("https://127.0.0.1/chapter.mp3"));
  engine->finishOpening(90'000ms);
  EXPECT_EQ(bar.length->text(), "1:30");
  EXPECT_EQ(bar.elapsed->text(), "0:00");
  EXPECT_EQ(bar.position->maximum(), 90'000);

  bar.play->click();
  EXPECT_EQ(media->CurrentState(), p::MediaElementState::Playing);
  engine->setPosition(42'000ms);
  ASSERT_TRUE(pumpUntil([&] { return bar.elapsed->text() == "0:42"; }, 10'000ms)) << "the time shown once a second";
  EXPECT_EQ(bar.position->value(), 42'000);

  bar.position->setValue(72'000);  // as a key does
  EXPECT_EQ(engine->calls.back(), "seek 72000");
  bar.volume->setValue(30);
  EXPECT_DOUBLE_EQ(media->Volume(), 0.3);
  EXPECT_DOUBLE_EQ(p::SystemMediaTransportControls::GetForCurrentView().Volume(), 0.3) << "the media controls' volume";

  // A click on the groove seeks to the point clicked (a quarter in: about 22 s), once, and not by a
  // page towards it.
  engine->calls.clear();
  mouseAt(bar.position, QEvent::MouseButtonPress, 0.25);
  mouseAt(bar.position, QEvent::MouseButtonRelease, 0.25);
  ASSERT_EQ(engine->calls.size(), 1u);
  EXPECT_NEAR(static_cast<double>(engine->position().count()), 22'500.0, 0.05 * 90'000) << engine->calls.front();

  bar.play->click();
  EXPECT_EQ(media->CurrentState(), p::MediaElementState::Paused);
  engine->setPosition(50'000ms);
  const QString pausedAt = bar.elapsed->text();
  pumpFor(600ms);
  EXPECT_EQ(bar.elapsed->text(), pausedAt) << "the position was read while paused";
}

// With the real engine: a chapter of the demo server, paused, and the thumb dragged. The bar shows
// the time the thumb was left at, which is where playing resumes, before and after the player gets
// there.
TEST_F(QtPresenterTest, AfterADragWhilePausedTheBarShowsWherePlayingResumes) {
  std::string problem;
  const auto server = test_support::DemoServer::start({}, problem);
  ASSERT_TRUE(server) << problem;
  QtDispatcher dispatcher;
  p::ScopedBackends installed{fakes::recordingBackends(dispatcher)};
  auto media = std::make_shared<p::MediaElement>(makeGstMediaEngine({server->caFile(), "fakesink sync=true"}));
  media->AutoPlay(false);
  media->AreTransportControlsEnabled(true);
  show(pageWith(stack({media})));
  const TransportBar bar(presenter.widgetFor(*media));
  ASSERT_TRUE(bar.complete());
  media->Source(p::Uri(server->url("/Harkwell/englishkj/john/003.mp3")));
  ASSERT_TRUE(pumpUntil([&] { return media->NaturalDuration().has_value(); }, 15'000ms));
  const auto length = media->NaturalDuration()->count();
  ASSERT_GT(length, 4000);
  media->Play();
  ASSERT_TRUE(pumpUntil([&] { return media->Position() >= 1000ms; }, 20'000ms)) << "playing to reach 1 s";
  bar.play->click();
  ASSERT_EQ(media->CurrentState(), p::MediaElementState::Paused);

  mouseAt(bar.position, QEvent::MouseButtonPress, 0.3);
  mouseAt(bar.position, QEvent::MouseMove, 0.5);
  mouseAt(bar.position, QEvent::MouseMove, 0.7);
  const int left = bar.position->value();
  const QString shownTime = bar.elapsed->text();
  EXPECT_NEAR(left, 0.7 * static_cast<double>(length), 0.05 * static_cast<double>(length));
  mouseAt(bar.position, QEvent::MouseButtonRelease, 0.7);
  EXPECT_EQ(bar.elapsed->text(), shownTime) << "right after the release";
  pumpFor(1000ms);
  EXPECT_EQ(bar.elapsed->text(), shownTime) << "once the player has got there";
  EXPECT_EQ(bar.position->value(), left);

  const auto resumed = std::chrono::steady_clock::now();
  media->Play();
  ASSERT_TRUE(pumpUntil([&] { return media->Position() > p::Milliseconds{left}; }, 20'000ms)) << "playing to resume";
  // From where the thumb was left, the position is no further on than the time played since (and
  // the 200 ms of sound the sink is handed at a time).
  const auto since = std::chrono::duration_cast<p::Milliseconds>(std::chrono::steady_clock::now() - resumed);
  EXPECT_LE(media->Position().count(), left + since.count() + 200)
      << "playing resumes where the thumb was left, " << left << " ms, not " << since.count() << " ms of playing on";
  media->Source(std::nullopt);
}

// ---- Dialogs

class QtDialogTest : public QtPresenterTest {
 protected:
  void SetUp() override {
    QtPresenterTest::SetUp();
    p::Backends backends = fakes::recordingBackends(dispatcher);
    backends.dialogs = dialogs;
    installed.emplace(std::move(backends));
    show(pageWith(stack({button("page")})));
  }
  void TearDown() override {
    installed.reset();
    QtPresenterTest::TearDown();
  }

  std::shared_ptr<QtDialogPresenter> dialogs = std::make_shared<QtDialogPresenter>(presenter);
  QtDispatcher dispatcher;
  std::optional<p::ScopedBackends> installed;
};

// The settings dialog: two wrapped captions, a slider of whole steps from 0 to 10, a check box.
struct SettingsDialog {
  std::shared_ptr<p::ContentDialog> dialog = std::make_shared<p::ContentDialog>();
  std::shared_ptr<p::Slider> speed = std::make_shared<p::Slider>();
  std::shared_ptr<p::CheckBox> advance = std::make_shared<p::CheckBox>();

  SettingsDialog() {
    dialog->CloseButtonText("Close");
    dialog->Width(500);
    auto first = text("Speed of the reading, from slow to fast");
    first->TextWrapping(p::TextWrapping::Wrap);
    auto second = text("Go on to the next chapter at the end");
    second->TextWrapping(p::TextWrapping::Wrap);
    speed->Minimum(0);
    speed->Maximum(10);
    speed->Value(3);
    dialog->Content(stack({first, speed, second, advance}));
  }
};

TEST_F(QtDialogTest, AContentDialogShowsItsContentAndCompletesWhenClosed) {
  struct Case {
    const char* how;
    std::function<void(SettingsDialog&, QDialog&)> close;
    p::ContentDialogResult result;
  };
  const std::vector<Case> cases = {
      {"close button",
       [](SettingsDialog&, QDialog& box) {
         for (auto* b : box.findChildren<QPushButton*>()) {
           if (b->text() == "Close") b->click();
         }
       },
       p::ContentDialogResult::None},
      {"Escape", [](SettingsDialog&, QDialog& box) { pressKey(&box, Qt::Key_Escape); }, p::ContentDialogResult::None},
      {"Hide from the code", [](SettingsDialog& s, QDialog&) { s.dialog->Hide(p::ContentDialogResult::Primary); },
       p::ContentDialogResult::Primary},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    SettingsDialog settings;
    auto shown = settings.dialog->ShowAsync();
    pumpFor(10ms);
    EXPECT_FALSE(shown.Completed()) << "ShowAsync must not wait for the dialog";
    QDialog* box = dialogs->contentDialogWindow();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->isModal());
    auto* slider = dynamic_cast<QSlider*>(presenter.widgetFor(*settings.speed));
    ASSERT_NE(slider, nullptr);
    EXPECT_TRUE(box->isAncestorOf(slider));
    EXPECT_EQ(slider->maximum(), 10);
    EXPECT_EQ(slider->value(), 3);
    int wrapped = 0;
    for (auto* label : box->findChildren<QLabel*>()) wrapped += label->wordWrap() ? 1 : 0;
    EXPECT_EQ(wrapped, 2);
    EXPECT_GE(box->width(), 500);

    pressKey(slider, Qt::Key_Right);
    EXPECT_EQ(settings.speed->Value(), 4);
    dynamic_cast<QCheckBox*>(presenter.widgetFor(*settings.advance))->click();
    EXPECT_EQ(settings.advance->IsChecked(), std::optional<bool>(true));

    c.close(settings, *box);
    pumpFor(10ms);
    ASSERT_TRUE(shown.Completed());
    EXPECT_EQ(shown.GetResults(), c.result);
    EXPECT_FALSE(settings.dialog->isOpen());
    EXPECT_EQ(dialogs->contentDialogWindow(), nullptr);
    EXPECT_EQ(presenter.widgetFor(*settings.speed), nullptr);
  }
}

// The dialog's Width (500) is the width of the whole dialog: it fits the smallest window (500 wide),
// a narrower window still holds it, and every part of its content is inside, texts unclipped.
TEST_F(QtDialogTest, ADialogIsAsWideAsItsWidthAsFarAsTheWindowHasRoom) {
  for (const int windowWidth : {800, 500, 440}) {
    SCOPED_TRACE(windowWidth);
    presenter.window().resize(windowWidth, 500);
    pumpFor(10ms);
    SettingsDialog settings;
    auto shown = settings.dialog->ShowAsync();
    pumpFor(20ms);
    QDialog* box = dialogs->contentDialogWindow();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->width(), std::min(500, windowWidth));
    for (QWidget* part : box->findChildren<QWidget*>()) {
      if (!part->isVisible()) continue;
      const QRect inBox(part->mapTo(box, QPoint(0, 0)), part->size());
      EXPECT_TRUE(box->rect().contains(inBox)) << part->metaObject()->className();
      if (auto* label = qobject_cast<QLabel*>(part); label && label->wordWrap()) {
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
      }
    }
    settings.dialog->Hide();
    pumpFor(10ms);
  }
}

TEST_F(QtDialogTest, ADialogOpensAgainAfterItClosed) {
  SettingsDialog settings;
  auto first = settings.dialog->ShowAsync();
  settings.dialog->Hide();
  pumpFor(5ms);
  auto second = settings.dialog->ShowAsync();
  pumpFor(5ms);
  ASSERT_NE(dialogs->contentDialogWindow(), nullptr);
  EXPECT_TRUE(first.Completed());
  EXPECT_FALSE(second.Completed());
  settings.speed->Value(8);
  EXPECT_EQ(dynamic_cast<QSlider*>(presenter.widgetFor(*settings.speed))->value(), 8);
  settings.dialog->Hide();
  pumpFor(5ms);
  EXPECT_TRUE(second.Completed());
}

TEST_F(QtDialogTest, AMessageBoxShowsItsTextAndCompletesOnOk) {
  auto message = p::MessageDialog::create("feedback@example.org", "Write to us");
  auto shown = message->ShowAsync();
  pumpFor(10ms);
  EXPECT_FALSE(shown.Completed());
  auto boxes = dialogs->messageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->text(), "feedback@example.org");
  EXPECT_EQ(boxes[0]->windowTitle(), "Write to us");
  ASSERT_NE(boxes[0]->button(QMessageBox::Ok), nullptr);

  boxes[0]->button(QMessageBox::Ok)->click();
  pumpFor(10ms);
  ASSERT_TRUE(shown.Completed());
  EXPECT_EQ(shown.GetResults(), "Close");
  EXPECT_TRUE(dialogs->messageBoxes().empty());
  EXPECT_TRUE(p::MessageDialog::openDialogs().empty());
}

// ---- Application view

TEST_F(QtPresenterTest, TheViewGoesFullScreenAndBackAndKeepsItsMinimumSize) {
  show(pageWith(stack({button("page")})));
  QtDispatcher dispatcher;
  p::Backends backends = fakes::recordingBackends(dispatcher);
  backends.view = std::make_shared<QtViewBackend>(presenter.window());
  p::ScopedBackends installed{std::move(backends)};
  auto& view = p::ApplicationView::GetForCurrentView();

  view.SetPreferredMinSize({500, 500});
  EXPECT_EQ(presenter.window().minimumSize(), QSize(500, 500));
  EXPECT_TRUE(view.SetDesiredBoundsMode(p::ApplicationViewBoundsMode::UseCoreWindow));
  EXPECT_FALSE(view.IsFullScreenMode());
  EXPECT_TRUE(view.TryEnterFullScreenMode());
  pumpFor(10ms);
  EXPECT_TRUE(view.IsFullScreenMode());
  EXPECT_TRUE(presenter.window().windowState().testFlag(Qt::WindowFullScreen));
  view.ExitFullScreenMode();
  pumpFor(10ms);
  EXPECT_FALSE(view.IsFullScreenMode());
}

// F11 switches full screen on and off and Escape leaves it, through the application view; a key the
// focused control takes for itself stays with it, and on a console neither key does anything.
TEST_F(QtPresenterTest, F11TogglesFullScreenAndEscapeLeavesItButNotOnAConsole) {
  auto play = button("Play");
  auto books = list({"Genesis", "Exodus"}, 0);
  show(pageWith(stack({play, books})));
  for (const char* family : {"Linux.Desktop", "Windows.Xbox"}) {
    SCOPED_TRACE(family);
    const bool console = std::string(family) == "Windows.Xbox";
    QtDispatcher dispatcher;
    p::Backends backends = fakes::recordingBackends(dispatcher);
    backends.view = std::make_shared<QtViewBackend>(presenter.window());
    backends.deviceFamily = family;
    p::ScopedBackends installed{std::move(backends)};
    const auto fullScreen = [&] { return presenter.window().windowState().testFlag(Qt::WindowFullScreen); };
    auto* button = widget<QPushButton>(*play);
    auto* bookList = widget<QComboBox>(*books);

    pressKey(button, Qt::Key_F11);
    pumpFor(10ms);
    EXPECT_EQ(fullScreen(), !console);
    if (!console) {
      // Escape in an open list closes the list and leaves full screen as it is.
      bookList->showPopup();
      pumpFor(20ms);
      ASSERT_TRUE(bookList->view()->isVisible());
      pressKey(bookList->view(), Qt::Key_Escape);
      pumpFor(10ms);
      EXPECT_FALSE(bookList->view()->isVisible());
      EXPECT_TRUE(fullScreen());
    }
    pressKey(bookList, Qt::Key_Escape);
    pumpFor(10ms);
    EXPECT_FALSE(fullScreen());
    pressKey(bookList, Qt::Key_Escape);  // windowed: nothing to leave
    pumpFor(10ms);
    EXPECT_FALSE(fullScreen());
    pressKey(button, Qt::Key_F11);
    pressKey(button, Qt::Key_F11);
    pumpFor(10ms);
    EXPECT_FALSE(fullScreen());
    pressKey(button, Qt::Key_F11, Qt::ControlModifier);  // another key
    pumpFor(10ms);
    EXPECT_FALSE(fullScreen());
    presenter.window().showNormal();
  }
}

// ---- A screenshot of a sample page, kept in the build folder

TEST_F(QtPresenterTest, SamplePageScreenshot) {
  // The media element shows its timeline to the installed backends' media controls.
  QtDispatcher dispatcher;
  p::ScopedBackends installed{fakes::recordingBackends(dispatcher)};
  p::Package::Current().addResource("images/sky.png", [] {
    QImage sky(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < sky.height(); ++y) {
      for (int x = 0; x < sky.width(); ++x) sky.setPixelColor(x, y, QColor(30 + x / 4, 80 + y / 3, 170));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    sky.save(&buffer, "PNG");
    return bytes.toStdString();
  }());
  auto page = std::make_shared<p::Page>();
  auto grid = std::make_shared<p::Grid>();
  grid->RowDefinitions() = {{1, p::GridLength::Unit::Star}, {0, p::GridLength::Unit::Auto}};
  auto image = std::make_shared<p::Image>();
  image->Stretch(p::Stretch::UniformToFill);
  image->Source(std::make_shared<p::BitmapImage>(p::Uri("ms-appx:///images/sky.png")));
  p::Grid::SetRowSpan(*image, 2);
  auto caption = text("Choose the book and the chapter");
  caption->FontSize(24);
  caption->HorizontalAlignment(p::HorizontalAlignment::Center);
  auto lists = stack({caption, list({"English (KJV)", "Deutsch"}, 0), list({"Genesis", "Exodus"}, 1),
                      list({"1", "2", "3"}, 2), button("Play")});
  lists->Width(420);
  lists->HorizontalAlignment(p::HorizontalAlignment::Center);
  lists->VerticalAlignment(p::VerticalAlignment::Center);
  auto engine = std::make_shared<fakes::ScriptedMediaEngine>();
  auto media = std::make_shared<p::MediaElement>(engine);
  media->AreTransportControlsEnabled(true);
  media->Source(p::Uri("https://127.0.0.1/chapter.mp3"));
  engine->finishOpening(185'000ms);
  media->Margin({20, 0, 20, 8});
  p::Grid::SetRow(*media, 1);
  grid->Children().Append(image);
  grid->Children().Append(lists);
  grid->Children().Append(media);
  page->Content(grid);
  show(page);

  const QImage shot = presenter.window().grab().toImage();
  ASSERT_FALSE(shot.isNull());
  EXPECT_EQ(shot.size(), QSize(800, 600) * shot.devicePixelRatio());
  const QString file = QDir::current().absoluteFilePath("qt_sample_page.png");
  ASSERT_TRUE(shot.save(file, "PNG")) << file.toStdString();
  // The picture is drawn behind the controls: the corners show the sky, not the window colour.
  EXPECT_NE(shot.pixelColor(2, 2), presenter.window().palette().color(QPalette::Window));
}

}  // namespace
}  // namespace sonavel::desktop
