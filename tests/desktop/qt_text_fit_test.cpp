// The program's page and its settings dialog, drawn by the Qt renderer, in each offered edition at
// the smallest window (500 by 500) and at the window of the start (960 by 720): every text is shown
// whole. A text widget holds the room its text needs (laid out at the widget's width where the
// text wraps), the widget lies inside its window, not cut off by any widget around it, and the
// dialog is no larger than the window it opens over. The lists' texts count too: the entry shown
// in the closed list and every entry of the open list. The page and the dialog of each edition at
// 500 by 500 are kept as screenshots in the build folder (text_fit/).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "editions_table.hpp"
#include "qt_program_support.hpp"
#include "sonavel/desktop/qt_dispatcher.hpp"
#include "sonavel/desktop/qt_presenter.hpp"
#include "sonavel/fakes/backends.hpp"
#include "sonavel/platform/backends.hpp"
#include "sonavel/platform/elements.hpp"
#include "sonavel/platform/services.hpp"

namespace sonavel::desktop {
namespace {

namespace p = sonavel::platform;
using namespace std::chrono_literals;
using testing::LaunchedPlayer;
using testing::named;
using testing::pumpFor;
using testing::pumpUntil;

std::string utf8(const QString& text) { return text.toStdString(); }

std::string sizeText(QSize size) { return std::to_string(size.width()) + "x" + std::to_string(size.height()); }

// The part of `widget` that its window shows: its rectangle cut by every widget around it, in the
// widget's own coordinates.
QRect shownPart(const QWidget& widget) {
  QRect part = widget.rect();
  QPoint offset(0, 0);  // of `widget` in `around`
  for (const QWidget* around = &widget; !around->isWindow(); around = around->parentWidget()) {
    offset += around->pos();
    part &= around->parentWidget()->rect().translated(-offset);
  }
  return part;
}

// Each way a text widget's text can be cut, said in `faults`.
class TextCheck {
 public:
  explicit TextCheck(std::string where) : where_(std::move(where)) {}

  void widgetsOf(QWidget& root) {
    for (auto* label : root.findChildren<QLabel*>()) {
      if (label->isVisible() && !label->text().isEmpty()) this->label(*label);
    }
    for (auto* button : root.findChildren<QAbstractButton*>()) {
      if (button->isVisible() && !button->text().isEmpty()) this->button(*button);
    }
    for (auto* list : root.findChildren<QComboBox*>()) {
      if (list->isVisible()) this->list(*list);
    }
  }

  // A window inside the window it opens over.
  void windowInside(const QWidget& window, const QWidget& over) {
    if (window.width() > over.width() || window.height() > over.height()) {
      fault("the dialog", window.windowTitle(), window.size(), over.size(), "is larger than the window");
    }
  }

  const std::vector<std::string>& faults() const { return faults_; }

 private:
  void label(const QLabel& label) {
    const QRect room = label.contentsRect();
    // Laid out from the top of a room of any height, as the label's own size is found.
    const int flags = int(label.alignment() & Qt::AlignHorizontal_Mask) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QSize needs =
        label.fontMetrics().boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, label.text()).size();
    fits("a text", label, label.text(), needs, room.size());
  }

  void button(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const bool check = qobject_cast<const QCheckBox*>(&button) != nullptr;
    const QRect room = button.style()->subElementRect(
        check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, &button);
    fits("a button", button, button.text(), button.fontMetrics().size(Qt::TextShowMnemonic, button.text()),
         room.size());
  }

  void list(QComboBox& list) {
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = false;
    option.frame = list.hasFrame();
    option.currentText = list.currentText();
    const QRect room = list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list);
    // The label is drawn one pixel in from each side of that field.
    fits("a closed list", list, list.currentText(),
         list.fontMetrics().size(Qt::TextSingleLine, list.currentText()) + QSize(2, 0), room.size());
    if (list.count() == 0) return;

    list.showPopup();
    QAbstractItemView* entries = list.view();
    if (!pumpUntil([&] { return entries->isVisible(); }, 2000ms)) {
      fault("an open list", list.currentText(), {}, {}, "did not open");
      return;
    }
    const QRect viewport = entries->viewport()->rect();
    const QWidget* popup = entries->window();
    const QRect screen = list.screen()->availableGeometry();
    if (!screen.contains(popup->frameGeometry())) {
      fault("an open list", list.currentText(), popup->size(), screen.size(), "is not inside the screen");
    }
    for (int row = 0; row < list.count(); ++row) {
      const QString text = list.itemText(row);
      const QRect entry = entries->visualRect(list.model()->index(row, list.modelColumn()));
      if (entry.left() < viewport.left() || entry.right() > viewport.right()) {
        fault("an entry", text, entry.size(), viewport.size(), "reaches past the open list");
      }
      // Room for the text inside the entry's margins, as wide as it wants or wrapped in its height.
      const int width = entry.width() - 2 * kEntryMargin;
      const QSize needs =
          entries->fontMetrics().boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text).size();
      if (needs.width() > width || needs.height() > entry.height()) {
        fault("an entry", text, needs, entry.size() - QSize(2 * kEntryMargin, 0), "is cut");
      }
    }
    list.hidePopup();
    pumpUntil([&] { return !entries->isVisible(); }, 2000ms);
  }

  void fits(const char* kind, const QWidget& widget, const QString& text, QSize needs, QSize room) {
    if (needs.width() > room.width() || needs.height() > room.height()) fault(kind, text, needs, room, "is cut");
    if (shownPart(widget) != widget.rect()) {
      fault(kind, text, widget.size(), shownPart(widget).size(), "lies partly outside its window");
    }
  }

  void fault(const char* kind, const QString& text, QSize needs, QSize room, const char* what) {
    std::ostringstream said;
    said << where_ << ": " << kind << " \"" << utf8(text) << "\" " << what << " (needs " << sizeText(needs) << ", has "
         << sizeText(room) << ")";
    faults_.push_back(said.str());
  }

  // The margin on each side of an open list's entry text.
  static constexpr int kEntryMargin = 5;

  std::string where_;
  std::vector<std::string> faults_;
};

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) all += line + "\n";
  return all;
}

// A wrapping text in a column narrower than the text: scripts written without spaces between
// words break between their words as well as those with spaces. Each takes several lines, each
// line inside the column, and reads as written: what is drawn differs from the text at most by
// zero-width spaces, and a text of another script is drawn exactly as it stands.
TEST(TextWrap, EveryScriptBreaksBetweenWordsInANarrowColumn) {
  struct Case {
    const char* script;
    const char* text;
    bool drawnAsItStands;
  };
  const Case cases[] = {
      {"Khmer", "នៅចុងបញ្ចប់នៃជំពូកអូឌីយ៉ូដោយស្វ័យប្រវត្តិជំពូកបន្ទាប់?", false},
      {"Lao", "ເມື່ອສິ້ນສຸດບົດສຽງຈະຫຼິ້ນບົດຕໍ່ໄປໂດຍອັດຕະໂນມັດບໍ?", false},
      {"Myanmar", "အသံမြန်နှုန်းနှင့်နောက်အခန်းကိုအလိုအလျောက်ဖွင့်မည်", false},
      {"Thai", "ในตอนท้ายของบทเสียงจะเล่นบทต่อไปโดยอัตโนมัติหรือไม่?", false},
      {"Han", "在音频章节结束时自动播放下一章？", true},
      {"Latin", "At the end of the audio chapter automatically play the next chapter?", true},
      {"Arabic", "في نهاية الفصل الصوتي تلعب تلقائيا الفصل التالي؟", true},
  };
  QtDispatcher dispatcher;
  p::ScopedBackends installed{fakes::recordingBackends(dispatcher)};
  QtWindowPresenter presenter;
  auto caption = std::make_shared<p::TextBlock>();
  caption->TextWrapping(p::TextWrapping::Wrap);
  caption->FontSize(25);
  auto column = std::make_shared<p::StackPanel>();
  column->Width(200);
  column->Children().Append(caption);
  auto page = std::make_shared<p::Page>();
  page->Content(column);
  presenter.activated(page);

  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    const QString text = QString::fromUtf8(c.text);
    caption->Text(c.text);
    pumpFor(20ms);
    auto* label = qobject_cast<QLabel*>(presenter.widgetFor(*caption));
    ASSERT_NE(label, nullptr);
    if (c.drawnAsItStands) {
      EXPECT_EQ(label->text(), text);
    } else {
      EXPECT_EQ(QString(label->text()).remove(QChar(0x200B)), text);
    }
    EXPECT_GE(label->height(), 2 * label->fontMetrics().lineSpacing()) << "the text takes several lines";
    TextCheck check(c.script);
    check.widgetsOf(presenter.window());
    EXPECT_TRUE(check.faults().empty()) << joined(check.faults());
  }
}

// The program as it starts, with nothing stored.
class TextFit : public ::testing::Test {
 protected:
  std::shared_ptr<p::UIElement> element(const std::string& name) {
    auto found = named(p::Window::Current().Content(), name);
    EXPECT_TRUE(found) << "the page has no " << name;
    return found;
  }

  // Makes edition `index` (1-54) the edition in use, as a pick in the edition list does, and waits
  // until the page has rebuilt its lists in it.
  void useEdition(int index) {
    auto editions = p::as<p::ComboBox>(element("languageComboBox"));
    if (editions->SelectedIndex() == index - 1) return;
    const auto before = editions->Items().Size() > 0 ? editions->Items().GetAt(0) : nullptr;
    const auto rebuilt = [&] { return editions->Items().Size() == 54 && editions->Items().GetAt(0) != before; };
    // The page listens to the lists again a moment after it refilled them; on a busy machine that
    // moment can come after the pick, which then goes unheard and is made again.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    bool done = false;
    while (!done && std::chrono::steady_clock::now() < deadline) {
      editions->SelectedIndex(-1);
      editions->SelectedIndex(index - 1);
      done = pumpUntil(rebuilt, 2s);
    }
    ASSERT_TRUE(done) << "the lists were rebuilt for edition " << index << " within 30 s of picks";
    pumpFor(400ms);
  }

  void resize(QSize size) {
    player.window().resize(size);
    ASSERT_TRUE(pumpUntil([&] { return player.window().size() == size; })) << "the window took " << sizeText(size);
    pumpFor(20ms);  // the layouts settle
  }

  void closeSettings(QDialog& box) {
    for (auto* close : box.findChild<QDialogButtonBox*>()->buttons()) close->click();
    ASSERT_TRUE(pumpUntil([&] { return player.dialog() == nullptr; })) << "the settings dialog closed";
  }

  LaunchedPlayer player;
};

TEST_F(TextFit, EveryTextOfThePageAndTheSettingsDialogIsShownWholeInEveryEdition) {
  ASSERT_TRUE(player.waitForLists()) << "the page filled its lists";
  pumpFor(400ms);

  QDir().mkpath(QStringLiteral("text_fit"));
  std::vector<std::string> faults;
  for (int index = 1; index <= 54; ++index) {
    const std::string key = Sonavel::offeredEditions[index - 1].key.str();
    ASSERT_NO_FATAL_FAILURE(useEdition(index));
    for (const QSize size : {QSize(500, 500), QSize(960, 720)}) {
      ASSERT_NO_FATAL_FAILURE(resize(size));
      const std::string where = key + " at " + sizeText(size);
      const bool smallest = size == QSize(500, 500);
      if (smallest) player.window().grab().save(QString::fromStdString("text_fit/" + key + "-page.png"));
      TextCheck page(where + ", the page");
      page.widgetsOf(player.window());
      ASSERT_NO_FATAL_FAILURE(player.openSettings()) << where << ": the settings dialog did not open";
      QDialog* box = player.dialog();
      if (smallest) box->grab().save(QString::fromStdString("text_fit/" + key + "-settings.png"));
      TextCheck dialog(where + ", the settings dialog");
      dialog.widgetsOf(*box);
      dialog.windowInside(*box, player.window());
      ASSERT_NO_FATAL_FAILURE(closeSettings(*box));
      for (const auto* check : {&page, &dialog})
        faults.insert(faults.end(), check->faults().begin(), check->faults().end());
    }
  }
  EXPECT_TRUE(faults.empty()) << joined(faults);
}

}  // namespace
}  // namespace sonavel::desktop
