// The program's page as the renderer draws it, over each of the slideshow's pictures at both ends of
// a fade: every text keeps a contrast of at least 4.5:1 (WCAG 2 relative luminance) against what
// lies under it, and the focused control is ringed by pixels that differ by at least 3:1 from the
// same pixels unfocused. Measured on screenshots: each text's pixels are found by drawing the window
// a second time with the texts made transparent, and the text's colour is compared with the
// background under each of them; the ring by drawing the window with the control focused and not.
// The screenshots are kept in the build folder (page_contrast/).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qt_test_support.hpp"
#include "sonavel/desktop/qt_dispatcher.hpp"
#include "sonavel/desktop/qt_presenter.hpp"
#include "sonavel/fakes/backends.hpp"
#include "sonavel/platform/backends.hpp"
#include "sonavel/platform/markup.hpp"
#include "sonavel/platform/media.hpp"

namespace sonavel::desktop {
namespace {

namespace p = sonavel::platform;
using namespace std::chrono_literals;
using testing::pumpFor;
using testing::pumpUntil;

constexpr double kLeastContrast = 4.5;
// A focus indicator against its unfocused look (WCAG 2.2, focus appearance), within this many
// pixels outside the control.
constexpr double kLeastRingContrast = 3.0;
constexpr int kRingSearch = 6;

// WCAG 2: the relative luminance of an sRGB colour, and the contrast ratio of two luminances.
double luminance(QColor colour) {
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}
double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The page of the program's markup, with what its logic would put in: a heading, the three lists,
// and a chapter of 3:05 in the media element.
class ProgramPage final : public p::Page, public p::IComponentConnector {
 public:
  void Connect(std::int32_t connectionId, const std::shared_ptr<p::Object>& target) override {
    switch (connectionId) {
      case 84: image = p::as<p::Image>(target); break;
      case 96: heading = p::as<p::TextBlock>(target); break;
      case 91:
      case 92:
      case 93: lists.push_back(p::as<p::ComboBox>(target)); break;
      case 95: media = p::as<p::MediaElement>(target); break;
      default: break;
    }
  }

  std::shared_ptr<p::Image> image;
  std::shared_ptr<p::TextBlock> heading;
  std::vector<std::shared_ptr<p::ComboBox>> lists;
  std::shared_ptr<p::MediaElement> media;
};

// A text of the window: its widget, the palette role it is drawn in and a name for the report.
struct ShownText {
  QWidget* widget;
  QPalette::ColorRole role;
  std::string name;
};

std::vector<ShownText> textsOf(QWidget& window) {
  std::vector<ShownText> texts;
  for (auto* label : window.findChildren<QLabel*>()) {
    if (label->isVisible() && !label->text().isEmpty())
      texts.push_back({label, QPalette::WindowText, "text \"" + label->text().toStdString() + "\""});
  }
  for (auto* list : window.findChildren<QComboBox*>()) {
    if (list->isVisible())
      texts.push_back({list, QPalette::ButtonText, "list \"" + list->currentText().toStdString() + "\""});
  }
  for (auto* button : window.findChildren<QPushButton*>()) {
    if (button->isVisible() && !button->text().isEmpty())
      texts.push_back({button, QPalette::ButtonText, "button \"" + button->text().toStdString() + "\""});
  }
  return texts;
}

struct Worst {
  double ratio = 1e9;
  std::string where;
};

class PageContrast : public ::testing::Test {
 protected:
  void SetUp() override {
    p::Package::Current().clear();
    p::Package::Current().addFolder(SONAVEL_SOURCE_DIR);
    QFile markup(QStringLiteral(SONAVEL_SOURCE_DIR "/app/MainPage.xaml"));
    ASSERT_TRUE(markup.open(QIODevice::ReadOnly));
    p::Application::LoadComponentFromText(*page, markup.readAll().toStdString(), "ms-appx:///MainPage.xaml");
    ASSERT_TRUE(page->image && page->heading && page->media);
    ASSERT_EQ(page->lists.size(), 3u);
    page->heading->Text("Choose the book and the chapter");
    const char* entries[3] = {"Deutsche [German]", "Matthäus", "12"};
    for (std::size_t i = 0; i < 3; ++i) {
      auto item = std::make_shared<p::ComboBoxItem>();
      item->Content(entries[i]);
      page->lists[i]->Items().Append(item);
      page->lists[i]->SelectedIndex(0);
    }
    engine = dynamic_cast<fakes::ScriptedMediaEngine*>(&page->media->engine());
    ASSERT_NE(engine, nullptr) << "the page's media element has the scripted engine";
    page->media->Source(p::Uri("https://127.0.0.1/chapter.mp3"));
    engine->finishOpening(185'000ms);
    presenter.activated(page);
  }
  void TearDown() override {
    p::Package::Current().clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The window drawn as it is, and drawn again with every text transparent.
  std::pair<QImage, QImage> shots(const std::vector<ShownText>& texts) {
    const QImage drawn = presenter.window().grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::vector<QPalette> kept;
    for (const auto& text : texts) {
      kept.push_back(text.widget->palette());
      QPalette hidden = text.widget->palette();
      hidden.setColor(text.role, Qt::transparent);
      text.widget->setPalette(hidden);
    }
    const QImage bare = presenter.window().grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i].widget->setPalette(kept[i]);
    return {drawn, bare};
  }

  QtDispatcher dispatcher;
  p::ScopedBackends installed{fakes::recordingBackends(dispatcher)};
  std::shared_ptr<ProgramPage> page = std::make_shared<ProgramPage>();
  fakes::ScriptedMediaEngine* engine = nullptr;
  QtWindowPresenter presenter;
};

TEST_F(PageContrast, EveryTextReadsOnEveryPictureAtBothEndsOfAFade) {
  QDir().mkpath(QStringLiteral("page_contrast"));
  std::map<std::string, Worst> worst;
  const QSize sizes[] = {{960, 720}, {500, 500}};  // the window at start, and the smallest it may be
  for (const QSize size : sizes) {
    presenter.window().resize(size);
    pumpFor(30ms);
    for (int picture = 1; picture <= 10; ++picture) {
      page->image->Source(
          std::make_shared<p::BitmapImage>(p::Uri("ms-appx:///images/" + std::to_string(picture) + ".jpg")));
      for (const double opacity : {1.0, 0.0}) {
        const std::string where = "picture " + std::to_string(picture) + " at opacity " +
                                  std::to_string(static_cast<int>(opacity)) + ", " + std::to_string(size.width()) +
                                  "x" + std::to_string(size.height());
        SCOPED_TRACE(where);
        page->image->Opacity(opacity);
        const QColor window = presenter.window().palette().color(QPalette::Window);
        // Drawn once the picture is in (a corner shows it, or the bare window at opacity 0).
        ASSERT_TRUE(pumpUntil([&] {
          const QImage shot = presenter.window().grab().toImage();
          return (shot.pixelColor(1, 1) != window) == (opacity > 0);
        }));
        const auto texts = textsOf(presenter.window());
        ASSERT_GE(texts.size(), 10u) << "the heading, two times, three lists and the page's buttons";
        const auto [drawn, bare] = shots(texts);
        drawn.save(QStringLiteral("page_contrast/%1x%2-%3-%4.png")
                       .arg(size.width())
                       .arg(size.height())
                       .arg(picture)
                       .arg(static_cast<int>(opacity)));

        for (const auto& text : texts) {
          const QRect area(text.widget->mapTo(&presenter.window(), QPoint(0, 0)), text.widget->size());
          const double ink = luminance(text.widget->palette().color(text.role));
          double least = 1e9;
          int glyphPixels = 0;
          for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
              if (drawn.pixel(x, y) == bare.pixel(x, y)) continue;
              ++glyphPixels;
              // The background under the pixel and right around it.
              for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                  const QPoint at(x + dx, y + dy);
                  if (area.contains(at)) least = std::min(least, contrast(ink, luminance(bare.pixelColor(at))));
                }
              }
            }
          }
          EXPECT_GT(glyphPixels, 0) << text.name << " draws nothing";
          EXPECT_GE(least, kLeastContrast) << text.name;
          if (least < worst[text.name].ratio) worst[text.name] = {least, where};
        }
      }
    }
  }
  for (const auto& [name, found] : worst)
    std::cout << "contrast " << name << ": worst " << found.ratio << ":1 (" << found.where << ")\n";
}

// Every control that takes the focus, focused over every picture and over the bare window: all
// around it, just outside it, some pixel differs from the unfocused look by at least 3:1.
TEST_F(PageContrast, TheFocusRingStandsOutAroundEveryControlOnEveryPicture) {
  QDir().mkpath(QStringLiteral("page_contrast"));
  QWidget& window = presenter.window();
  window.resize(960, 720);
  window.activateWindow();
  ASSERT_TRUE(pumpUntil([&] { return QApplication::activeWindow() == &window; })) << "waited for the window";
  std::vector<QWidget*> controls;
  for (auto* widget : window.findChildren<QWidget*>()) {
    // Not the page's focus holder, a point that shows nothing.
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled() && widget->width() > 4)
      controls.push_back(widget);
  }
  ASSERT_GE(controls.size(), 11u) << "three lists, the play button, the transport bar and the page's buttons";

  const QRect inside = window.rect();
  Worst worst;
  for (int background = 1; background <= 11; ++background) {
    const bool bare = background == 11;  // the window without a picture
    const std::string where = bare ? "the bare window" : "picture " + std::to_string(background);
    SCOPED_TRACE(where);
    page->image->Source(std::make_shared<p::BitmapImage>(
        p::Uri("ms-appx:///images/" + std::to_string(bare ? 1 : background) + ".jpg")));
    page->image->Opacity(bare ? 0.0 : 1.0);
    const QColor plain = window.palette().color(QPalette::Window);
    ASSERT_TRUE(pumpUntil([&] { return (window.grab().toImage().pixelColor(1, 1) != plain) == !bare; }));
    for (QWidget* control : controls) {
      control->setFocus(Qt::TabFocusReason);
      pumpFor(5ms);
      const QImage focused = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
      control->clearFocus();
      pumpFor(5ms);
      const QImage unfocused = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
      if (control == controls.front())
        focused.save(QStringLiteral("page_contrast/focus-%1.png").arg(QString::fromStdString(where).replace(' ', '-')));

      // Along each side, the strongest change among the pixels just outside it.
      const QRect area(control->mapTo(&window, QPoint(0, 0)), control->size());
      const auto strongest = [&](QPoint from, QPoint outward) {
        double best = 0;
        for (int step = 1; step <= kRingSearch; ++step) {
          const QPoint at = from + outward * step;
          if (inside.contains(at))
            best = std::max(best, contrast(luminance(focused.pixelColor(at)), luminance(unfocused.pixelColor(at))));
        }
        return best;
      };
      QString label = control->accessibleName();
      if (const auto* button = qobject_cast<QPushButton*>(control); button && label.isEmpty()) label = button->text();
      if (label.isEmpty()) label = control->objectName();
      const std::string name = control->metaObject()->className() + (" \"" + label.toStdString() + "\"");
      int weak = 0;
      double least = 1e9;
      for (int x = area.left(); x <= area.right(); ++x) {
        for (const auto& [from, outward] :
             {std::pair{QPoint(x, area.top()), QPoint(0, -1)}, std::pair{QPoint(x, area.bottom()), QPoint(0, 1)}}) {
          const double found = strongest(from, outward);
          least = std::min(least, found);
          weak += found < kLeastRingContrast;
        }
      }
      for (int y = area.top(); y <= area.bottom(); ++y) {
        for (const auto& [from, outward] :
             {std::pair{QPoint(area.left(), y), QPoint(-1, 0)}, std::pair{QPoint(area.right(), y), QPoint(1, 0)}}) {
          const double found = strongest(from, outward);
          least = std::min(least, found);
          weak += found < kLeastRingContrast;
        }
      }
      EXPECT_EQ(weak, 0) << name << ": " << weak << " places around it change by less than " << kLeastRingContrast
                         << ":1 (least " << least << ":1)";
      if (least < worst.ratio) worst = {least, name + " over " + where};
    }
  }
  std::cout << "focus ring: worst " << worst.ratio << ":1 (" << worst.where << ")\n";
}

}  // namespace
}  // namespace sonavel::desktop
