// What one chapter load asks the server for and what it shows: the address, the media controls'
// texts and the stored book name a book that the edition holds and come from one choice; a pause
// before the chapter opens holds; the first-start guess reads the platform's English names.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "editions_table.hpp"
#include "page_fixture.hpp"
#include "tirsel/bible_language.hpp"

namespace Sonavel {
namespace {

constexpr std::int32_t kGermanPosition = 20;  // edition 21: the New Testament only

class ChapterLoadTest : public PageTest {
 protected:
  // The stored chapter playing, loaded by the play button.
  MainPage& startPlaying() {
    MainPage& page = start();
    advance(1000);
    buttonWithConnection(page, 94)->RaiseClick();
    advance(1000);
    engine().finishOpening();
    return page;
  }
  static const p::MusicDisplayProperties& shown() {
    return p::SystemMediaTransportControls::GetForCurrentView().DisplayUpdater().shown();
  }
  static std::string artistOf(const bible_Language_Class& record) {
    return record.get_bibleNameInOwnLanguage().str() + " [" + record.get_bibleVersion().str() + "]";
  }
  std::size_t opens() {
    return static_cast<std::size_t>(std::count_if(engine().calls.begin(), engine().calls.end(),
                                                  [](const std::string& call) { return call.starts_with("open"); }));
  }
};

// The start loads Matthew, not a book the server does not hold for the edition, and stores it.
TEST_F(ChapterLoadTest, AStartWithAnOldTestamentBookOfANewTestamentEditionLoadsMatthew) {
  struct Case {
    std::int32_t book, chapter;
    std::int32_t loaded;  // chapter of Matthew
  };
  const Case cases[] = {{1, 1, 1}, {39, 4, 4}, {1, 30, 1}};  // Matthew has 28 chapters
  for (const Case& c : cases) {
    SCOPED_TRACE("book " + std::to_string(c.book) + " chapter " + std::to_string(c.chapter));
    page_.reset();
    storeChoice(21, c.book, c.chapter);
    MainPage& page = start();
    EXPECT_EQ(stored("currentBook"), "40");
    EXPECT_EQ(stored("currentChapter"), std::to_string(c.loaded));
    advance(1000);
    EXPECT_EQ(source(page), "https://audio.test:81/Harkwell/german/matthew/" + chapterText(c.loaded) + ".mp3");
    EXPECT_EQ(shown().Title, bible_Language::current_Language->bookName[40].str() + " " + std::to_string(c.loaded));
    for (const std::string& call : engine().calls) {
      if (call.starts_with("open")) {
        EXPECT_NE(call.find("/german/matthew/"), std::string::npos) << call;
      }
    }
    EXPECT_EQ(Probe::books(page).SelectedIndex(), 0);
    EXPECT_EQ(Probe::chapters(page).SelectedIndex(), c.loaded - 1);
    EXPECT_TRUE(p::MessageDialog::openDialogs().empty());
    EXPECT_TRUE(unhandled.empty()) << unhandled.front();
  }
}

// Right after a pick of a New-Testament-only edition, while the lists still show Genesis, every
// way of loading a chapter counts in Matthew and loads a chapter of Matthew.
TEST_F(ChapterLoadTest, ALoadRightAfterANewTestamentEditionPickCountsInMatthew) {
  struct Case {
    const char* what;
    std::int32_t chapter;  // of Genesis, stored in the edition with both testaments
    std::function<void(MainPage&)> act;
    std::int32_t loaded;  // chapter of Matthew
  };
  const Case cases[] = {
      {"next", 5, [this](MainPage&) { pressFromAnotherThread(Button::Next); }, 6},
      {"previous", 5, [this](MainPage&) { pressFromAnotherThread(Button::Previous); }, 4},
      {"automatic advance", 5, [this](MainPage&) { engine().finishPlaying(); }, 6},
      {"play button", 5, [](MainPage& page) { buttonWithConnection(page, 94)->RaiseClick(); }, 5},
      // Matthew lacks chapter 30: it starts over at 1, and next goes on from there.
      {"next from a chapter Matthew lacks", 30, [this](MainPage&) { pressFromAnotherThread(Button::Next); }, 2},
      {"play from a chapter Matthew lacks", 30, [](MainPage& page) { buttonWithConnection(page, 94)->RaiseClick(); },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    page_.reset();
    storeChoice(23, 1, c.chapter, "Yes");  // Italian holds both testaments
    MainPage& page = startPlaying();
    pick(Probe::editions(page), kGermanPosition);
    c.act(page);
    EXPECT_EQ(stored("currentBook"), "40");
    advance(1000);
    EXPECT_EQ(source(page), "https://audio.test:81/Harkwell/german/matthew/" + chapterText(c.loaded) + ".mp3");
    EXPECT_EQ(shown().Title, bible_Language::current_Language->bookName[40].str() + " " + std::to_string(c.loaded));
    EXPECT_EQ(stored("currentChapter"), std::to_string(c.loaded));
    EXPECT_EQ(Probe::chapters(page).SelectedIndex(), c.loaded - 1);
    EXPECT_TRUE(unhandled.empty()) << unhandled.front();
    unhandled.clear();
  }
}

// A pause from the media controls before the chapter has opened is kept: the chapter opens
// paused, the media controls say so, and the next play starts it without loading it again.
TEST_F(ChapterLoadTest, APauseDuringALoadLeavesTheChapterLoadedAndPaused) {
  struct Case {
    const char* what;
    int pauseAfter;  // ms after the play button; the address is set at 1000
  };
  const Case cases[] = {{"while the source is cleared", 500}, {"while the chapter opens", 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    page_.reset();
    storeChoice(52, 43, 3);
    MainPage& page = startPlaying();
    buttonWithConnection(page, 94)->RaiseClick();
    advance(c.pauseAfter);
    pressFromAnotherThread(Button::Pause);
    advance(1000 - c.pauseAfter);
    ASSERT_EQ(source(page), "https://audio.test:81/Harkwell/englishkj/john/003.mp3");
    const auto callsBeforeOpening = engine().calls.size();
    engine().finishOpening();
    EXPECT_EQ(Probe::player(page).CurrentState(), p::MediaElementState::Paused);
    EXPECT_EQ(p::SystemMediaTransportControls::GetForCurrentView().PlaybackStatus(), p::MediaPlaybackStatus::Paused);
    EXPECT_TRUE(std::none_of(engine().calls.begin() + static_cast<std::ptrdiff_t>(callsBeforeOpening),
                             engine().calls.end(), [](const std::string& call) { return call.starts_with("play"); }));
    const auto opensBefore = opens();
    pressFromAnotherThread(Button::Play);
    EXPECT_EQ(Probe::player(page).CurrentState(), p::MediaElementState::Playing);
    EXPECT_EQ(opens(), opensBefore) << "the paused chapter plays without a new load";
    // The next play sequence starts its chapter by itself again.
    buttonWithConnection(page, 94)->RaiseClick();
    advance(1000);
    engine().finishOpening();
    EXPECT_EQ(Probe::player(page).CurrentState(), p::MediaElementState::Playing);
  }
}

// The media controls name the chapter whose address the load set, also when the choice changed
// while the load waited; an overlapping load shows its own chapter when it sets its own address.
TEST_F(ChapterLoadTest, TheMediaControlsNameTheChapterThatTheLoadSet) {
  struct Case {
    const char* what;
    std::function<void(MainPage&)> change;  // 500 ms into the load of Matthew 5
    std::int32_t laterChapter;              // of Matthew, loaded and shown 500 ms after that load
  };
  const Case cases[] = {
      {"a chapter pick", [](MainPage& page) { pick(Probe::chapters(page), 8); }, 5},
      {"a book pick", [](MainPage& page) { pick(Probe::books(page), 42); }, 5},
      {"an edition pick", [](MainPage& page) { pick(Probe::editions(page), kGermanPosition); }, 5},
      {"a next press", [this](MainPage&) { pressFromAnotherThread(Button::Next); }, 6},
  };
  const bible_Language_Class english("EnglishKJ");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    page_.reset();
    storeChoice(52, 40, 5);
    MainPage& page = startPlaying();
    buttonWithConnection(page, 94)->RaiseClick();
    advance(500);
    c.change(page);
    advance(500);
    EXPECT_EQ(source(page), "https://audio.test:81/Harkwell/englishkj/matthew/005.mp3");
    EXPECT_EQ(shown().Title, "Matthew 5");
    EXPECT_EQ(shown().Artist, artistOf(english));
    advance(500);
    EXPECT_EQ(source(page), "https://audio.test:81/Harkwell/englishkj/matthew/" + chapterText(c.laterChapter) + ".mp3");
    EXPECT_EQ(shown().Title, "Matthew " + std::to_string(c.laterChapter));
    EXPECT_TRUE(unhandled.empty()) << unhandled.front();
  }
}

// Every load publishes its texts as music, the one that the start makes without playing too, and
// sets the type itself each time rather than trusting what the overlay held before.
TEST_F(ChapterLoadTest, EveryLoadPublishesItsTextsAsMusic) {
  auto& updater = p::SystemMediaTransportControls::GetForCurrentView().DisplayUpdater();
  storeChoice(52, 43, 3);
  MainPage& page = start();
  advance(1000);
  EXPECT_EQ(updater.shownType(), p::MediaPlaybackType::Music);
  EXPECT_EQ(shown().Title, "John 3");
  updater.Type = p::MediaPlaybackType::Video;
  updater.Update();
  pick(Probe::chapters(page), 6);
  buttonWithConnection(page, 94)->RaiseClick();
  advance(1000);
  EXPECT_EQ(updater.shownType(), p::MediaPlaybackType::Music);
  EXPECT_EQ(shown().Title, "John 7");
}

// Until the rebuild of a book pick refills the lists, they show the former book, and the next
// and previous chapters count in it from the chapter in use there; a chapter beyond the new book
// starts that book over. Once the lists show the new book, and after each move, the count goes on
// from the stored chapter, so that no press is lost.
TEST_F(ChapterLoadTest, AMoveRightAfterABookPickCountsInTheBookTheListsShow) {
  struct Case {
    const char* what;
    std::int32_t book, chapter;  // in use when Matthew (28 chapters) is picked
    int wait;                    // ms from the pick to the move; the lists show Matthew after 200
    std::function<void()> move;
    std::int32_t loaded;  // chapter of Matthew
  };
  const auto end = [this] { engine().finishPlaying(); };
  const auto next = [this] { pressFromAnotherThread(Button::Next); };
  const auto previous = [this] { pressFromAnotherThread(Button::Previous); };
  const auto twoNexts = [this] {
    pressFromAnotherThread(Button::Next);
    advance(50);
    pressFromAnotherThread(Button::Next);
  };
  const Case cases[] = {
      {"the chapter ends, Genesis 30", 1, 30, 150, end, 1},
      {"next, Genesis 30", 1, 30, 150, next, 1},
      {"previous, Genesis 30", 1, 30, 150, previous, 1},
      {"previous, Genesis 29", 1, 29, 150, previous, 28},
      {"next, Genesis 10", 1, 10, 150, next, 11},
      {"next, the last chapter of Ruth", 8, 4, 150, next, 1},
      {"next once the lists show Matthew", 1, 30, 200, next, 2},
      {"the chapter ends once the lists show Matthew, Ruth 4", 8, 4, 200, end, 5},
      {"two quick nexts, Genesis 30", 1, 30, 0, twoNexts, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    page_.reset();
    storeChoice(52, c.book, c.chapter, "Yes");
    MainPage& page = startPlaying();
    pick(Probe::books(page), 39);
    advance(c.wait);
    c.move();
    advance(1000);
    EXPECT_EQ(source(page), "https://audio.test:81/Harkwell/englishkj/matthew/" + chapterText(c.loaded) + ".mp3");
    EXPECT_EQ(stored("currentBook"), "40");
    EXPECT_EQ(stored("currentChapter"), std::to_string(c.loaded));
    EXPECT_EQ(Probe::chapters(page).SelectedIndex(), c.loaded - 1);
    EXPECT_TRUE(unhandled.empty()) << unhandled.front();
  }
}

// The platform's English name of K'iche' writes its apostrophes as U+02BC.
TEST_F(ChapterLoadTest, AFirstStartInKicheGuessesTheKicheEdition) {
  userLanguage = "quc_GT.UTF-8";
  MainPage& page = start();
  ASSERT_EQ(Probe::userLang(page), "K\u02BCiche\u02BC (Guatemala)");
  EXPECT_EQ(stored("currentBibleInUse"), "26");
  EXPECT_EQ(bible_Language::current_Language->get_xmlName(), "Kiche");
}

}  // namespace
}  // namespace Sonavel
