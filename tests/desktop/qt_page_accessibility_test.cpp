// The program's page and its settings dialog as a screen reader meets them: the whole accessibility
// tree that Qt hands to the desktop's assistive technologies, walked from the window and from the
// open dialog, for an edition written left to right and one written right to left. Every control
// that can take the focus says what it is for, in words, and has a tooltip.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QWidget>
#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "App.hpp"
#include "package_files.hpp"
#include "qt_test_support.hpp"
#include "sonavel/desktop/qt_dispatcher.hpp"
#include "sonavel/desktop/qt_presenter.hpp"
#include "sonavel/fakes/backends.hpp"
#include "sonavel/platform/backends.hpp"
#include "sonavel/platform/markup.hpp"
#include "sonavel/platform/settings.hpp"
#include "tirsel/bible_language.hpp"

namespace sonavel::desktop {
namespace {

namespace p = sonavel::platform;
using testing::pumpUntil;
using tirsel::bible_Language;
using tirsel::bible_Language_Class;

// The player as the program runs it, with the Qt window, dialogs and view, the stored choice of
// `edition` (its index in the edition list) and fakes for everything else.
class RunningPlayer {
 public:
  explicit RunningPlayer(int edition) {
    Sonavel::registerPackageFiles();
    Sonavel::App::isXBox = false;
    p::Backends backends = fakes::recordingBackends(dispatcher_);
    backends.window = window_;
    backends.dialogs = dialogs_;
    backends.view = std::make_shared<QtViewBackend>(window_->window());
    installed_.emplace(std::move(backends));
    auto& values = p::ApplicationData::Current().LocalSettings().Values();
    values.Insert("currentBibleInUse", std::to_string(edition));
    values.Insert("currentBook", std::string("40"));
    values.Insert("currentChapter", std::string("1"));
    values.Insert("audioSpeed", std::string("5"));
    values.Insert("loadNextChapter", std::string("No"));
    Sonavel::App app;
    app.OnLaunched({});
  }
  ~RunningPlayer() {
    installed_.reset();
    bible_Language::current_Language.reset();
    p::Package::Current().clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  RunningPlayer(const RunningPlayer&) = delete;
  RunningPlayer& operator=(const RunningPlayer&) = delete;

  QWidget& window() { return window_->window(); }
  QDialog* dialog() const { return dialogs_->contentDialogWindow(); }

 private:
  QtDispatcher dispatcher_;
  std::shared_ptr<QtWindowPresenter> window_ = std::make_shared<QtWindowPresenter>();
  std::shared_ptr<QtDialogPresenter> dialogs_ = std::make_shared<QtDialogPresenter>(*window_);
  std::optional<p::ScopedBackends> installed_;
};

// A control that can take the focus, as the accessibility tree describes it.
struct Reached {
  QString name;  // what a screen reader calls it: the label that names it, else its own name
  QString value;
  QString toolTip;
  QAccessible::Role role;
  QAccessibleInterface* node;
};

QString spokenName(QAccessibleInterface& node) {
  const auto labels = node.relations(QAccessible::Label);
  if (!labels.isEmpty() && labels.first().first != nullptr) return labels.first().first->text(QAccessible::Name);
  return node.text(QAccessible::Name);
}

void walk(QAccessibleInterface* node, std::vector<Reached>& reached) {
  if (node == nullptr || !node->isValid()) return;
  const QAccessible::State state = node->state();
  if (state.focusable && !state.invisible) {
    auto* widget = qobject_cast<QWidget*>(node->object());
    reached.push_back({spokenName(*node).trimmed(), node->text(QAccessible::Value).trimmed(),
                       widget != nullptr ? widget->toolTip() : QString(), node->role(), node});
  }
  for (int index = 0; index < node->childCount(); ++index) walk(node->child(index), reached);
}

std::vector<Reached> focusableIn(QWidget& top) {
  std::vector<Reached> reached;
  walk(QAccessible::queryAccessibleInterface(&top), reached);
  return reached;
}

// Says what is wrong with how a control is named, or nothing.
std::string fault(const Reached& control) {
  if (control.name.isEmpty()) return "has no name";
  bool words = false;
  for (const QChar ch : control.name) words = words || ch.isLetterOrNumber();
  if (!words) return "is named by a lone symbol";
  if (!control.value.isEmpty() && control.name == control.value) return "is named by the value it holds";
  // Windows are named by their title; a list's entries are its choices, not controls of their own.
  const bool control_ = control.role != QAccessible::Window && control.role != QAccessible::Dialog &&
                        control.role != QAccessible::ListItem;
  if (control_ && control.toolTip.isEmpty()) return "has no tooltip";
  return {};
}

void expectNamed(const std::vector<Reached>& controls) {
  for (const Reached& control : controls) {
    const std::string problem = fault(control);
    EXPECT_TRUE(problem.empty()) << "the control \"" << control.name.toStdString() << "\" (role "
                                 << static_cast<int>(control.role) << ", value \"" << control.value.toStdString()
                                 << "\") " << problem;
  }
}

std::set<std::string> namesOf(const std::vector<Reached>& controls) {
  std::set<std::string> names;
  for (const Reached& control : controls) names.insert(control.name.toStdString());
  return names;
}

TEST(PageAccessibility, EveryFocusableControlIsNamedInTheEditionsLanguage) {
  struct Edition {
    int index;
    const char* key;
  };
  for (const Edition edition : {Edition{21, "German"}, Edition{44, "Arabic"}}) {
    SCOPED_TRACE(edition.key);
    const bible_Language_Class record(edition.key);
    RunningPlayer player(edition.index);
    ASSERT_TRUE(pumpUntil([&] {
      const auto lists = player.window().findChildren<QComboBox*>();
      return lists.size() == 3 && lists[0]->count() == 54;
    })) << "waited for the page's lists to be filled";

    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&player.window());
    EXPECT_EQ(window->role(), QAccessible::Window) << "a screen reader announces a window by its title";
    EXPECT_EQ(window->text(QAccessible::Name), "Sonavel");
    const auto page = focusableIn(player.window());
    ASSERT_GE(page.size(), 12u) << "three lists, the play button, the transport bar and the page's buttons";
    expectNamed(page);
    const auto pageNames = namesOf(page);
    for (const tirsel::Text text :
         {record.get_languageText(), record.get_books(), record.get_feedback(), record.get_rateApp(),
          record.get_settings(), record.get_fullScreen(), record.get_homeText(), record.get_audioVolume()}) {
      EXPECT_TRUE(pageNames.contains(text.str())) << "no control of the page is named \"" << text.str() << "\"";
    }

    // The settings dialog, opened as a user opens it: with the button that shows a gear.
    QPushButton* settings = nullptr;
    for (auto* button : player.window().findChildren<QPushButton*>())
      if (button->text() == QStringLiteral("⚙")) settings = button;
    ASSERT_NE(settings, nullptr);
    settings->click();
    ASSERT_TRUE(pumpUntil([&] { return player.dialog() != nullptr && player.dialog()->isVisible(); }))
        << "waited for the settings dialog";
    const auto dialog = focusableIn(*player.dialog());
    expectNamed(dialog);
    const auto dialogNames = namesOf(dialog);
    for (const tirsel::Text text : {record.get_audioSpeedRateText(), record.get_reloadNextChapterAudio()})
      EXPECT_TRUE(dialogNames.contains(text.str())) << "no control of the dialog is named \"" << text.str() << "\"";

    // The speed slider's value reads as the speed it stands for, not as its step.
    const Reached* speed = nullptr;
    for (const Reached& control : dialog)
      if (control.role == QAccessible::Slider) speed = &control;
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->value.toStdString(), "1.0×");
    ASSERT_NE(speed->node->valueInterface(), nullptr);
    EXPECT_DOUBLE_EQ(speed->node->valueInterface()->currentValue().toDouble(), 1.0);
    player.dialog()->reject();
  }
}

}  // namespace
}  // namespace sonavel::desktop
