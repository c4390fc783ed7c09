// The program as it starts, for the tests that look at its page and settings dialog in the Qt
// renderer: the application launched on the Qt window, dialogs and view, with in-memory settings and
// fakes for everything else.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QPushButton>
#include <QWidget>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "App.hpp"
#include "package_files.hpp"
#include "qt_test_support.hpp"
#include "sonavel/desktop/qt_dispatcher.hpp"
#include "sonavel/desktop/qt_presenter.hpp"
#include "sonavel/fakes/backends.hpp"
#include "sonavel/platform/backends.hpp"
#include "sonavel/platform/elements.hpp"
#include "sonavel/platform/markup.hpp"
#include "sonavel/platform/services.hpp"
#include "sonavel/platform/settings.hpp"
#include "tirsel/bible_language.hpp"

namespace sonavel::desktop::testing {

// The element called `name` in the tree under `root`: frames, pages, panels and content controls.
inline std::shared_ptr<platform::UIElement> named(const std::shared_ptr<platform::UIElement>& root,
                                                  const std::string& name) {
  namespace p = platform;
  if (!root) return nullptr;
  if (const auto* framework = dynamic_cast<const p::FrameworkElement*>(root.get());
      framework != nullptr && framework->Name() == name)
    return root;
  std::vector<std::shared_ptr<p::UIElement>> children;
  if (auto* frame = dynamic_cast<p::Frame*>(root.get())) children.push_back(frame->Content());
  if (auto* page = dynamic_cast<p::Page*>(root.get())) children.push_back(page->Content());
  if (auto* panel = dynamic_cast<p::Panel*>(root.get()))
    for (const auto& child : panel->Children()) children.push_back(child);
  if (auto* control = dynamic_cast<p::ContentControl*>(root.get())) {
    if (const auto* child = std::get_if<std::shared_ptr<p::UIElement>>(&control->Content())) children.push_back(*child);
  }
  for (const auto& child : children) {
    if (auto found = named(child, name)) return found;
  }
  return nullptr;
}

// The launched player. With a stored `edition` (its index in the edition list) it starts as after
// a run that chose that edition; without one, as at the first start, with nothing stored. On
// teardown the edition in use and the registered package files are forgotten, so the next test
// starts afresh.
class LaunchedPlayer {
 public:
  explicit LaunchedPlayer(std::optional<int> edition = std::nullopt) {
    namespace p = platform;
    Sonavel::registerPackageFiles();
    Sonavel::App::isXBox = false;
    tirsel::bible_Language::current_Language.reset();
    p::Backends backends = fakes::recordingBackends(dispatcher_);
    backends.window = window_;
    backends.dialogs = dialogs_;
    backends.view = std::make_shared<QtViewBackend>(window_->window());
    installed_.emplace(std::move(backends));
    if (edition) {
      auto& values = p::ApplicationData::Current().LocalSettings().Values();
      values.Insert("currentBibleInUse", std::to_string(*edition));
      values.Insert("currentBook", std::string("40"));
      values.Insert("currentChapter", std::string("1"));
      values.Insert("audioSpeed", std::string("5"));
      values.Insert("loadNextChapter", std::string("No"));
    }
    Sonavel::App app;
    app.OnLaunched({});
  }
  ~LaunchedPlayer() {
    installed_.reset();
    tirsel::bible_Language::current_Language.reset();
    platform::Package::Current().clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  LaunchedPlayer(const LaunchedPlayer&) = delete;
  LaunchedPlayer& operator=(const LaunchedPlayer&) = delete;

  QWidget& window() { return window_->window(); }
  QDialog* dialog() const { return dialogs_->contentDialogWindow(); }

  // Waits until the page has filled its lists: the edition list holds the 54 editions, on the
  // page and in the Qt window, which shows the page's three lists. Returns whether it did.
  bool waitForLists() {
    return pumpUntil([&] {
      const auto editions =
          platform::as<platform::ComboBox>(named(platform::Window::Current().Content(), "languageComboBox"));
      const auto lists = window().findChildren<QComboBox*>();
      return editions && editions->Items().Size() == 54 && lists.size() == 3 && lists[0]->count() == 54;
    });
  }

  // Opens the settings dialog as a user opens it, with the page's button that shows a gear, and
  // waits until it shows; dialog() is then its window.
  void openSettings() {
    using namespace std::chrono_literals;
    QPushButton* settings = nullptr;
    for (auto* button : window().findChildren<QPushButton*>())
      if (button->text() == QStringLiteral("⚙")) settings = button;
    ASSERT_NE(settings, nullptr) << "the page has no button that shows a gear";
    settings->click();
    ASSERT_TRUE(pumpUntil([&] { return dialog() != nullptr && dialog()->isVisible(); }))
        << "the settings dialog did not open";
    pumpFor(20ms);  // the layouts settle
  }

 private:
  QtDispatcher dispatcher_;
  std::shared_ptr<QtWindowPresenter> window_ = std::make_shared<QtWindowPresenter>();
  std::shared_ptr<QtDialogPresenter> dialogs_ = std::make_shared<QtDialogPresenter>(*window_);
  std::optional<platform::ScopedBackends> installed_;
};

}  // namespace sonavel::desktop::testing
