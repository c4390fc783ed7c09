#include "page_fixture.hpp"

#include <thread>

#include "tirsel/bible_language.hpp"

namespace Sonavel {

std::shared_ptr<p::Button> buttonWithConnection(p::Page& page, std::int32_t id) {
  // The markup's unnamed buttons: feedback 86, review 87, web site 90, play 94, in that order below
  // the lists and in the bottom row.
  std::vector<std::shared_ptr<p::Button>> found;
  std::function<void(const std::shared_ptr<p::UIElement>&)> walk = [&](const std::shared_ptr<p::UIElement>& element) {
    if (auto button = std::dynamic_pointer_cast<p::Button>(element)) found.push_back(button);
    if (auto panel = std::dynamic_pointer_cast<p::Panel>(element))
      for (const auto& child : panel->Children()) walk(child);
  };
  walk(page.Content());
  // Document order: play (94), feedback (86), review (87), settings (88), full screen (89), web site (90), focus (85).
  const std::map<std::int32_t, std::size_t> order = {{94, 0}, {86, 1}, {87, 2}, {88, 3}, {89, 4}, {90, 5}, {85, 6}};
  return found.at(order.at(id));
}

PageTest::PageTest() {
  registerPackageFiles();
  App::isXBox = false;
  App::audioHost = "audio.test";
  tirsel::bible_Language::current_Language.reset();
  reinstall();
}

PageTest::~PageTest() {
  installed.reset();
  clock.reset();
  page_.reset();
  App::isXBox = false;
  App::audioHost = fixed::defaultAudioHost;
  tirsel::bible_Language::current_Language.reset();
}

void PageTest::reinstall() {
  installed.reset();
  p::Backends backends = fakes::recordingBackends(*clock);
  backends.mediaEngines = [this] {
    engines.push_back(std::make_shared<fakes::ScriptedMediaEngine>());
    return engines.back();
  };
  backends.view = view;
  backends.displayRequest = displayRequest;
  backends.deviceFamily = deviceFamily;
  backends.launcher = launcher;
  backends.email = launcher;
  backends.localSettings = settings;
  backends.environment = [this](const char* name) -> std::optional<std::string> {
    if (std::string(name) == "LANG" && !userLanguage.empty()) return userLanguage;
    return std::nullopt;
  };
  backends.unhandledErrors = [this](std::string_view method, std::exception_ptr error) {
    unhandled.push_back(std::string(method) + ": " + p::describeException(error));
  };
  installed.emplace(std::move(backends));
}

MainPage& PageTest::start() {
  page_ = std::make_shared<MainPage>();
  return *page_;
}

void PageTest::storeChoice(p::PropertyValue edition, p::PropertyValue book, p::PropertyValue chapter,
                           std::string advance, p::PropertyValue speed) {
  values().Insert("currentBibleInUse", std::move(edition));
  values().Insert("currentBook", std::move(book));
  values().Insert("currentChapter", std::move(chapter));
  values().Insert("audioSpeed", std::move(speed));
  values().Insert("loadNextChapter", std::move(advance));
}

void PageTest::pressFromAnotherThread(Button button) {
  std::thread bus([button] { p::SystemMediaTransportControls::GetForCurrentView().PressButton(button); });
  bus.join();
  clock->runPending();
}

std::string PageTest::source(MainPage& page) {
  const auto& address = Probe::player(page).Source();
  return address ? address->AbsoluteUri() : "(none)";
}

std::string PageTest::stored(const std::string& key) {
  const auto value = values().TryLookup(key);
  return value ? p::toText(*value) : "(missing)";
}

std::string PageTest::selectedText(p::ComboBox& list) {
  const auto item = list.SelectedItem();
  return item ? item->ContentText() : "";
}

}  // namespace Sonavel
