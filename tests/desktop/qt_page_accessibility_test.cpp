// The program's page and its settings dialog as a screen reader meets them: the whole accessibility
// tree that Qt hands to the desktop's assistive technologies, walked from the window and from the
// open dialog, for an edition written left to right and one written right to left. Every control
// that can take the focus says what it is for, in words, and has a tooltip.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDialog>
#include <QWidget>
#include <set>
#include <string>
#include <vector>

#include "qt_program_support.hpp"
#include "tirsel/bible_language.hpp"

namespace sonavel::desktop {
namespace {

using testing::LaunchedPlayer;
using tirsel::bible_Language_Class;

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
    LaunchedPlayer player(edition.index);
    ASSERT_TRUE(player.waitForLists()) << "waited for the page's lists to be filled";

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
    ASSERT_NO_FATAL_FAILURE(player.openSettings());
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
