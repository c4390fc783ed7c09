// A hurried user on the virtual clock: thousands of random picks, plays, settings changes, media
// control presses from another thread and media engine outcomes, at random moments, many of them
// inside the lists' rebuild windows. When the input stops, every handler is attached once and the
// lists, the player and the store tell the same story.
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "editions_table.hpp"
#include "page_fixture.hpp"
#include "settings_keys.hpp"
#include "tirsel/bible_language.hpp"

namespace Sonavel {
namespace {

// Presses the transport buttons on a thread of its own, as the session bus delivers them, while
// the UI thread goes on with the user's next action.
class BusThread final {
 public:
  BusThread() : thread_([this] { run(); }) {}
  ~BusThread() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }
  BusThread(const BusThread&) = delete;
  BusThread& operator=(const BusThread&) = delete;

  void press(Button button) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(button);
    }
    changed_.notify_all();
  }

  // Waits until every press handed over has been raised (and so handed on to the UI thread).
  void drain() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && !pressing_; });
  }

 private:
  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return stop_ || !queue_.empty(); });
      if (queue_.empty()) return;
      const Button button = queue_.front();
      queue_.pop_front();
      pressing_ = true;
      lock.unlock();
      p::SystemMediaTransportControls::GetForCurrentView().PressButton(button);
      lock.lock();
      pressing_ = false;
      changed_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Button> queue_;
  bool pressing_ = false;
  bool stop_ = false;
  std::thread thread_;
};

// The seeds of the runs; SONAVEL_HURRIED_SEED replays one of them (or another).
std::vector<std::uint32_t> seeds() {
  if (const char* chosen = std::getenv("SONAVEL_HURRIED_SEED"); chosen != nullptr && *chosen != '\0')
    return {static_cast<std::uint32_t>(std::strtoul(chosen, nullptr, 10))};
  return {20240611u, 7u, 314159u};
}

class HurriedUserTest : public PageTest {
 protected:
  // One action of the user or the world: false when it cannot happen now (a list is empty, a
  // dialog covers the page), so that it is not counted.
  struct Action {
    const char* name;
    int weight;
    std::function<bool()> act;
  };

  std::vector<Action> actions(MainPage& page, std::mt19937& random, BusThread& bus) {
    auto chance = [&random](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
    // A dialog of the page is modal: while one is open the user reaches only the dialog.
    auto pageReachable = [] { return !p::ContentDialog::openDialog() && p::MessageDialog::openDialogs().empty(); };
    auto pickIn = [chance, pageReachable](p::ComboBox& list) {
      if (!pageReachable() || list.Items().Size() == 0) return false;
      pick(list, chance(static_cast<int>(list.Items().Size())));
      return true;
    };
    auto dialogChild = [](std::size_t position) -> std::shared_ptr<p::UIElement> {
      const auto dialog = p::ContentDialog::openDialog();
      if (!dialog) return nullptr;
      const auto panel =
          std::dynamic_pointer_cast<p::StackPanel>(std::get<std::shared_ptr<p::UIElement>>(dialog->Content()));
      if (!panel || position >= panel->Children().Size()) {
        ADD_FAILURE() << "the settings dialog lost its panel or child " << position;
        return nullptr;
      }
      return panel->Children().GetAt(position);
    };
    auto engine = [this] { return engines.back(); };
    return {
        {"edition pick", 5, [&page, pickIn] { return pickIn(Probe::editions(page)); }},
        {"book pick", 7, [&page, pickIn] { return pickIn(Probe::books(page)); }},
        {"chapter pick", 9, [&page, pickIn] { return pickIn(Probe::chapters(page)); }},
        {"play button", 6,
         [&page, pageReachable] {
           if (!pageReachable()) return false;
           buttonWithConnection(page, 94)->RaiseClick();
           return true;
         }},
        {"settings opened", 3,
         [&page, pageReachable] {
           if (!pageReachable()) return false;
           Probe::settings(page).RaiseClick();
           return true;
         }},
        {"speed slider moved", 6,
         [chance, dialogChild] {
           const auto slider = std::dynamic_pointer_cast<p::Slider>(dialogChild(1));
           if (!slider) return false;
           slider->Value(chance(15) - 2);  // the slider keeps a drag beyond its ends at 0 or 10
           return true;
         }},
        {"advance box toggled", 4,
         [dialogChild] {
           const auto box = std::dynamic_pointer_cast<p::CheckBox>(dialogChild(3));
           if (!box) return false;
           box->Toggle();
           return true;
         }},
        {"settings closed", 3,
         [] {
           const auto dialog = p::ContentDialog::openDialog();
           if (!dialog) return false;
           dialog->Hide();
           return true;
         }},
        {"error box closed", 4,
         [] {
           const auto boxes = p::MessageDialog::openDialogs();
           if (boxes.empty()) return false;
           boxes.front()->Close();
           return true;
         }},
        {"media control press", 12,
         [&bus, chance] {
           static constexpr Button buttons[] = {Button::Play, Button::Pause, Button::Next, Button::Previous,
                                                Button::Stop};
           // Handed over to the UI thread before the next step, whatever that step is, so that the
           // presses reach the page in the order of the script and a seed replays exactly.
           bus.press(buttons[chance(5)]);
           bus.drain();
           return true;
         }},
        {"chapter opened", 6, [engine] { return engine()->finishOpening(), true; }},
        {"chapter finished", 4, [engine] { return engine()->finishPlaying(), true; }},
        {"chapter failed", 2, [engine] { return engine()->fail("the server answered 500"), true; }},
        {"buffering", 2, [engine, chance] { return engine()->setBuffering(chance(2) == 0), true; }},
        {"time passes", 22,
         [this, chance] {
           // Mostly short waits, so that actions land inside the 100 ms steps of a rebuild.
           const int kind = chance(10);
           const int most = kind < 5 ? 120 : kind < 8 ? 400 : 1500;
           advance(chance(most + 1));
           return true;
         }},
        {"pause with a look", 2,
         [this, &page] {
           // Any pause is an end of input: the last rebuild ends within 300 ms.
           clock->runPending();
           advance(300);
           expectEachHandlerAttachedOnce(page);
           expectListsShowTheStoredChoice(page);
           return true;
         }},
    };
  }

  // Closes what the user left open, so that no waiting method outlives the clock.
  void closeDialogs() {
    if (const auto dialog = p::ContentDialog::openDialog()) dialog->Hide();
    for (const auto& box : p::MessageDialog::openDialogs()) box->Close();
    clock->runPending();
  }

  // A new page on a new clock, as after a restart of the program; the store is kept.
  MainPage& restart() {
    closeDialogs();
    installed.reset();
    clock.reset();  // drops the old page's queued work first
    page_.reset();
    clock = std::make_unique<fakes::VirtualClockDispatcher>();
    reinstall();
    return start();
  }

  void expectEachHandlerAttachedOnce(MainPage& page) {
    const std::pair<const char*, std::size_t> counts[] = {
        {"edition list", Probe::editions(page).SelectionChanged.subscriptionCount()},
        {"book list", Probe::books(page).SelectionChanged.subscriptionCount()},
        {"chapter list", Probe::chapters(page).SelectionChanged.subscriptionCount()},
        {"media ended", Probe::player(page).MediaEnded.subscriptionCount()},
        {"media failed", Probe::player(page).MediaFailed.subscriptionCount()},
        {"player state", Probe::player(page).CurrentStateChanged.subscriptionCount()},
        {"fade in done", Probe::enter(page).Completed.subscriptionCount()},
        {"fade out done", Probe::exit(page).Completed.subscriptionCount()},
        {"play button", buttonWithConnection(page, 94)->Click.subscriptionCount()},
        {"settings button", Probe::settings(page).Click.subscriptionCount()},
        {"media controls", p::SystemMediaTransportControls::GetForCurrentView().ButtonPressed.subscriptionCount()},
    };
    for (const auto& [what, count] : counts) EXPECT_EQ(count, 1u) << what;
  }

  // The lists show the stored edition, book and chapter, built for that edition, and the player
  // runs at the stored speed.
  void expectListsShowTheStoredChoice(MainPage& page) {
    const auto edition = parseInt32(stored("currentBibleInUse"));
    const auto book = parseInt32(stored("currentBook"));
    const auto chapter = parseInt32(stored("currentChapter"));
    const auto speed = parseDouble(stored("audioSpeed"));
    ASSERT_TRUE(edition && *edition >= 1 && *edition <= 54) << stored("currentBibleInUse");
    ASSERT_TRUE(speed && *speed >= 0 && *speed <= 10) << stored("audioSpeed");
    EXPECT_TRUE(stored("loadNextChapter") == "Yes" || stored("loadNextChapter") == "No") << stored("loadNextChapter");

    const tirsel::Text key = offeredEditions[static_cast<std::size_t>(*edition - 1)].key;
    const bible_Language_Class record(key);
    ASSERT_TRUE(bible_Language::current_Language);
    EXPECT_EQ(bible_Language::current_Language->get_xmlName(), record.get_xmlName());
    EXPECT_EQ(Probe::submit(page).Text(), record.get_submitText().str());
    const std::int32_t firstBook = bible_Language::getIfOldAndNewTestamentExsist(key) == "All" ? 1 : 40;
    ASSERT_TRUE(book && *book >= firstBook && *book <= 66) << stored("currentBook") << " in " << record.get_xmlName();
    ASSERT_TRUE(chapter && *chapter >= 1 && *chapter <= record.chapterCount[static_cast<std::size_t>(*book)])
        << "chapter " << stored("currentChapter") << " of book " << *book;

    EXPECT_EQ(Probe::editions(page).Items().Size(), 54u);
    EXPECT_EQ(Probe::editions(page).SelectedIndex(), *edition - 1);
    EXPECT_EQ(Probe::books(page).Items().Size(), static_cast<std::size_t>(67 - firstBook));
    EXPECT_EQ(Probe::books(page).SelectedIndex(), *book - firstBook);
    EXPECT_EQ(Probe::chapters(page).Items().Size(),
              static_cast<std::size_t>(record.chapterCount[static_cast<std::size_t>(*book)]));
    EXPECT_EQ(Probe::chapters(page).SelectedIndex(), *chapter - 1);
    const auto direction =
        bible_Language::isArabicTypeLanguage(key) ? p::FlowDirection::RightToLeft : p::FlowDirection::LeftToRight;
    EXPECT_EQ(Probe::chapters(page).FlowDirection(), direction);
    EXPECT_EQ(Probe::player(page).DefaultPlaybackRate(), playbackRate(*speed));
  }

  std::string storedChapterAddress() {
    const std::int32_t book = *parseInt32(stored("currentBook"));
    return chapterAddress(App::audioHost, bible_Language::current_Language->get_xmlName().str(),
                          bible_Language::getEnglishBibleName(book).view(), *parseInt32(stored("currentChapter")));
  }
};

TEST_F(HurriedUserTest, AFreshPageHasEachHandlerOnceAndShowsItsStore) {
  MainPage& page = start();
  advance(1000);
  expectEachHandlerAttachedOnce(page);
  expectListsShowTheStoredChoice(page);
  EXPECT_TRUE(unhandled.empty()) << unhandled.front();
}

// The moments the random runs found, replayed one by one: each ends with the lists showing the
// store, the choice the user saw stored, and nothing unhandled.
TEST_F(HurriedUserTest, ActionsInsideARebuildStoreWhatTheUserSaw) {
  struct Case {
    const char* what;
    std::int32_t edition, book, chapter;
    std::function<void(MainPage&)> script;
    std::int32_t storedBook, storedChapter;
  };
  auto press = [this](Button button) {
    {
      BusThread bus;
      bus.press(button);
      bus.drain();
    }
    clock->runPending();
  };
  const Case cases[] = {
      {"a book picked while the former edition's 66 books are still listed", 52, 1, 1,
       [this](MainPage& page) {
         advance(300);
         pick(Probe::editions(page), 20);  // German: the New Testament only
         advance(50);
         pick(Probe::books(page), 60);  // 2 Peter in the list still shown
       },
       61, 1},
      {"a book picked while the former edition's 27 books are still listed", 21, 40, 1,
       [this](MainPage& page) {
         advance(300);
         pick(Probe::editions(page), 51);  // English KJ: both testaments
         advance(50);
         pick(Probe::books(page), 4);  // Acts in the list still shown
       },
       44, 1},
      {"a chapter picked while the handlers are detached", 52, 40, 1,
       [this](MainPage& page) {
         advance(250);
         pick(Probe::chapters(page), 4);
       },
       40, 1},
      {"a chapter picked just after a book pick", 52, 40, 1,
       [this](MainPage& page) {
         advance(300);
         pick(Probe::books(page), 41);  // Luke
         advance(50);
         pick(Probe::chapters(page), 9);
       },
       42, 10},
      {"the raise to book 40 keeps a chapter Matthew does not have", 23, 1, 30,
       [this](MainPage& page) {
         advance(300);
         pick(Probe::editions(page), 20);
       },
       40, 1},
      {"a rebuild overtaken by a second edition pick", 23, 1, 30,
       [this](MainPage& page) {
         advance(300);
         pick(Probe::editions(page), 20);  // would raise the book to 40 ...
         advance(50);
         pick(Probe::editions(page), 51);  // ... but this edition has Genesis
       },
       1, 30},
      {"previous pressed before the lists are filled", 52, 40, 5,
       [this, press](MainPage&) {
         advance(50);
         press(Button::Previous);
       },
       40, 4},
      {"next pressed before the lists are filled", 52, 40, 5,
       [this, press](MainPage&) {
         advance(50);
         press(Button::Next);
       },
       40, 6},
      {"two quick next presses", 52, 40, 5,
       [this, press](MainPage&) {
         advance(1000);
         press(Button::Next);
         advance(50);  // the chapter list still shows chapter 5
         press(Button::Next);
       },
       40, 7},
      {"two quick previous presses across the wrap", 52, 40, 2,
       [this, press](MainPage&) {
         advance(1000);
         press(Button::Previous);
         press(Button::Previous);
       },
       40, 28},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    values().Insert("currentBibleInUse", c.edition);
    values().Insert("currentBook", c.book);
    values().Insert("currentChapter", c.chapter);
    MainPage& page = restart();
    c.script(page);
    EXPECT_TRUE(unhandled.empty()) << unhandled.front();
    unhandled.clear();
    advance(1300);
    EXPECT_EQ(stored("currentBook"), std::to_string(c.storedBook));
    EXPECT_EQ(stored("currentChapter"), std::to_string(c.storedChapter));
    expectEachHandlerAttachedOnce(page);
    expectListsShowTheStoredChoice(page);
  }
  closeDialogs();
}

TEST_F(HurriedUserTest, RandomActionsLeaveOneHandlerEachAndTheListsShowingTheStore) {
  constexpr int kActions = 2000;
  MainPage* page = &start();
  for (const std::uint32_t seed : seeds()) {
    SCOPED_TRACE("seed " + std::to_string(seed) + " (SONAVEL_HURRIED_SEED=" + std::to_string(seed) + " replays it)");
    std::cout << "[ hurried  ] seed " << seed << '\n';
    std::mt19937 random(seed);
    {
      BusThread bus;
      const std::vector<Action> table = actions(*page, random, bus);
      std::vector<double> weights;
      for (const Action& action : table) weights.push_back(action.weight);
      std::discrete_distribution<std::size_t> choose(weights.begin(), weights.end());
      std::map<std::string, int> done;
      for (int step = 0; step < kActions;) {
        const Action& action = table[choose(random)];
        if (!action.act()) continue;
        ++done[action.name];
        ++step;
        ASSERT_TRUE(unhandled.empty()) << "after " << step << " actions, the last a " << action.name << ": "
                                       << unhandled.front();
        ASSERT_FALSE(HasFailure()) << "after " << step << " actions";
      }
      for (const auto& [name, count] : done) std::cout << "[ hurried  ]   " << count << " x " << name << '\n';
      bus.drain();
    }

    // The input stops; the last rebuild ends within 300 ms.
    clock->runPending();
    advance(300);
    expectEachHandlerAttachedOnce(*page);
    expectListsShowTheStoredChoice(*page);
    advance(1000);
    expectListsShowTheStoredChoice(*page);
    EXPECT_TRUE(unhandled.empty()) << unhandled.front();

    // The page still answers: the next chapter of the stored book loads at once.
    closeDialogs();
    const std::int32_t chapters = static_cast<std::int32_t>(Probe::chapters(*page).Items().Size());
    const std::int32_t chapter = *parseInt32(stored("currentChapter"));
    {
      BusThread bus;
      bus.press(Button::Next);
      bus.drain();
    }
    clock->runPending();
    EXPECT_EQ(*parseInt32(stored("currentChapter")), chapter < chapters ? chapter + 1 : 1);
    advance(1000);
    ASSERT_TRUE(Probe::player(*page).Source());
    EXPECT_EQ(Probe::player(*page).Source()->AbsoluteUri(), storedChapterAddress());
    expectListsShowTheStoredChoice(*page);
    if (HasFailure()) return;

    // A restart shows what the hurried run stored.
    page = &restart();
    advance(1000);
    expectEachHandlerAttachedOnce(*page);
    expectListsShowTheStoredChoice(*page);
  }
  closeDialogs();
}

}  // namespace
}  // namespace Sonavel
