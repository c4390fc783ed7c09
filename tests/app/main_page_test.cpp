// The player page on the virtual clock: start-up, the lists, choices, loading, speed, advance.
#include <gtest/gtest.h>

#include <functional>

#include "editions_table.hpp"
#include "page_fixture.hpp"
#include "tirsel/bible_language.hpp"

namespace Sonavel {
namespace {

TEST_F(PageTest, FirstStartGuessesTheEditionAndPreparesChapterOneOfBookForty) {
  MainPage& page = start();
  // Everything stored at once, as text.
  EXPECT_EQ(stored("currentBibleInUse"), "21");
  EXPECT_EQ(stored("currentBook"), "40");
  EXPECT_EQ(stored("currentChapter"), "1");
  EXPECT_EQ(stored("audioSpeed"), "5");
  EXPECT_EQ(stored("loadNextChapter"), "No");
  EXPECT_EQ(Probe::userLang(page), "German (Germany)");
  ASSERT_TRUE(bible_Language::current_Language);
  EXPECT_EQ(bible_Language::current_Language->get_xmlName(), "German");
  EXPECT_EQ(Probe::submit(page).Text(), bible_Language::current_Language->get_submitText().str());
  // The offered editions by index; slot 0 and the slots after 54 stay empty.
  const auto& offered = Probe::languageList(page);
  for (std::size_t index = 0; index < offered.size(); ++index) {
    if (index >= 1 && index <= 54)
      EXPECT_EQ(offered[index], offeredEditions[index - 1].key) << index;
    else
      EXPECT_TRUE(offered[index].is_null()) << index;
  }
  // Nothing plays and nothing is loaded while the page starts.
  EXPECT_FALSE(Probe::player(page).Source());
  EXPECT_EQ(Probe::editions(page).Items().Size(), 0u);

  advance(199);
  EXPECT_EQ(Probe::editions(page).Items().Size(), 0u);
  advance(1);
  ASSERT_EQ(Probe::editions(page).Items().Size(), 54u);
  EXPECT_EQ(Probe::editions(page).SelectedIndex(), 20);
  EXPECT_EQ(Probe::books(page).Items().Size(), 27u);  // the German edition holds the New Testament only
  EXPECT_EQ(Probe::books(page).SelectedIndex(), 0);
  EXPECT_EQ(Probe::chapters(page).Items().Size(), 28u);
  EXPECT_EQ(Probe::chapters(page).SelectedIndex(), 0);

  advance(799);
  EXPECT_FALSE(Probe::player(page).Source());
  advance(1);
  ASSERT_TRUE(Probe::player(page).Source());
  EXPECT_EQ(Probe::player(page).Source()->AbsoluteUri(), "https://audio.test:81/Harkwell/german/matthew/001.mp3");
  EXPECT_FALSE(Probe::player(page).AutoPlay());
  for (const std::string& call : engine().calls) EXPECT_FALSE(call.starts_with("play")) << call;
  const auto& shown = p::SystemMediaTransportControls::GetForCurrentView().DisplayUpdater().shown();
  EXPECT_EQ(shown.Title, bible_Language::current_Language->bookName[40].str() + " 1");
  EXPECT_EQ(shown.Artist, bible_Language::current_Language->get_bibleNameInOwnLanguage().str() + " [" +
                              bible_Language::current_Language->get_bibleVersion().str() + "]");
  EXPECT_TRUE(unhandled.empty()) << unhandled.front();
}

TEST_F(PageTest, RestoresTheStoredChoiceAndCorrectsAChapterBeyondItsBook) {
  storeChoice(52, 40, 29);  // English KJ, Matthew has 28 chapters
  MainPage& page = start();
  EXPECT_EQ(stored("currentChapter"), "1");
  advance(1000);
  ASSERT_TRUE(Probe::player(page).Source());
  EXPECT_EQ(Probe::player(page).Source()->AbsoluteUri(), "https://audio.test:81/Harkwell/englishkj/matthew/001.mp3");
  EXPECT_EQ(Probe::books(page).Items().Size(), 66u);
  EXPECT_EQ(Probe::books(page).SelectedIndex(), 39);
  EXPECT_EQ(selectedText(Probe::editions(page)), "English KJ [English KJ]");
}

TEST_F(PageTest, UnusableStoredValuesCountAsMissing) {
  storeChoice(std::string("abc"), 99, -3, "maybe", std::string("fast"));
  start();
  EXPECT_EQ(stored("currentBibleInUse"), "21");  // the guess from the user's language
  EXPECT_EQ(stored("currentBook"), "40");
  EXPECT_EQ(stored("currentChapter"), "1");
  EXPECT_EQ(stored("audioSpeed"), "5");
  EXPECT_EQ(stored("loadNextChapter"), "maybe") << "any text reads as off, so it is kept";
  advance(1000);
  EXPECT_TRUE(unhandled.empty()) << unhandled.front();
}

// The first start's guess when the user names no language or one that cannot be read: the platform
// reports American English when no locale variable names a language, so the guess is English KJ;
// only a first language whose name cannot be looked up leaves "German", and its edition.
TEST_F(PageTest, FirstStartWithoutAReadableLanguage) {
  struct Case {
    const char* locale;
    const char* userLang;
    const char* edition;
  };
  const Case cases[] = {
      {"", "English (United States)", "52"},
      {"C.UTF-8", "English (United States)", "52"},
      {"_DE.UTF-8", "German", "21"},  // "-DE" is no language tag
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("LANG=") + c.locale);
    page_.reset();
    settings = std::make_shared<p::MemorySettingsBacking>();
    userLanguage = c.locale;
    reinstall();
    MainPage& page = start();
    EXPECT_EQ(Probe::userLang(page), c.userLang);
    EXPECT_EQ(stored("currentBibleInUse"), c.edition);
  }
}

TEST_F(PageTest, ARaiseToBookFortyComesWithTheListsForANewTestamentEdition) {
  storeChoice(23, 1, 30);  // Italian holds both testaments
  MainPage& page = start();
  advance(300);
  pick(Probe::editions(page), 20);  // German: New Testament only
  EXPECT_EQ(stored("currentBibleInUse"), "21");
  EXPECT_EQ(stored("currentBook"), "1");
  advance(200);
  EXPECT_EQ(stored("currentBook"), "40");
  EXPECT_EQ(stored("currentChapter"), "30");  // book 1 has 50 chapters: nothing to correct yet
  EXPECT_EQ(Probe::books(page).Items().Size(), 27u);
  // Before the lists listen again, a chapter that the raised book lacks starts that book over, so
  // that a play never asks for Matthew 30.
  advance(100);
  EXPECT_EQ(stored("currentChapter"), "1");
  EXPECT_EQ(Probe::chapters(page).SelectedIndex(), 0);
}

TEST_F(PageTest, PicksReachTheHandlersOnlyOutsideTheRebuildWindow) {
  storeChoice(52, 1, 1);
  MainPage& page = start();
  advance(250);  // lists filled, handlers not yet attached
  pick(Probe::chapters(page), 4);
  EXPECT_EQ(stored("currentChapter"), "1");
  advance(50);
  pick(Probe::chapters(page), 6);
  EXPECT_EQ(values().Lookup("currentChapter"), p::PropertyValue(7));
  pick(Probe::books(page), 18);  // Psalms in an edition with both testaments
  EXPECT_EQ(values().Lookup("currentBook"), p::PropertyValue(19));
  advance(200);
  EXPECT_EQ(Probe::chapters(page).Items().Size(), 150u);
  EXPECT_EQ(Probe::chapters(page).SelectedIndex(), 6);
}

TEST_F(PageTest, ABookPickInANewTestamentEditionCountsFromBookForty) {
  storeChoice(21, 40, 1);
  MainPage& page = start();
  advance(300);
  pick(Probe::books(page), 26);
  EXPECT_EQ(values().Lookup("currentBook"), p::PropertyValue(66));
}

// Rebuilds that overlap must leave each list handler attached once and store no edition 0.
TEST_F(PageTest, OverlappingRebuildsLeaveEachHandlerAttachedOnce) {
  storeChoice(52, 40, 1);
  MainPage& page = start();
  advance(300);
  pick(Probe::editions(page), 0);  // starts a rebuild; the handlers listen for 100 ms more
  advance(50);
  pick(Probe::editions(page), 1);  // a second rebuild overlapping the first
  advance(150);
  pick(Probe::books(page), 3);  // inside both windows: stores nothing
  advance(400);
  EXPECT_EQ(Probe::editions(page).SelectionChanged.subscriptionCount(), 1u);
  EXPECT_EQ(Probe::books(page).SelectionChanged.subscriptionCount(), 1u);
  EXPECT_EQ(Probe::chapters(page).SelectionChanged.subscriptionCount(), 1u);
  EXPECT_EQ(stored("currentBibleInUse"), "2");
  EXPECT_EQ(Probe::editions(page).SelectedIndex(), 1);
  EXPECT_EQ(bible_Language::current_Language->get_xmlName(), "Belarusian");
}

TEST_F(PageTest, EmptyingAListStoresNothing) {
  storeChoice(52, 40, 1);
  MainPage& page = start();
  advance(300);
  Probe::editions(page).Items().Clear();  // a change to no selection
  EXPECT_EQ(stored("currentBibleInUse"), "52");
}

TEST_F(PageTest, PlayLoadsTheChosenChapterAtTheStoredSpeed) {
  storeChoice(31, 43, 3, "No", 10.0);  // Hindi, John 3, fastest
  MainPage& page = start();
  EXPECT_EQ(Probe::player(page).DefaultPlaybackRate(), 2.0);
  advance(1000);
  engine().finishOpening();
  buttonWithConnection(page, 94)->RaiseClick();
  EXPECT_FALSE(Probe::player(page).Source());  // silent at once
  EXPECT_TRUE(Probe::player(page).AutoPlay());
  advance(1000);
  ASSERT_TRUE(Probe::player(page).Source());
  EXPECT_EQ(Probe::player(page).Source()->AbsoluteUri(), "https://audio.test:81/Harkwell/hindi/john/003.mp3");
  engine().finishOpening();
  EXPECT_EQ(Probe::player(page).CurrentState(), p::MediaElementState::Playing);
  EXPECT_EQ(engine().lastRate, 2.0);
  auto& controls = p::SystemMediaTransportControls::GetForCurrentView();
  EXPECT_EQ(controls.PlaybackStatus(), p::MediaPlaybackStatus::Playing);
  // The title shows the chapter in the edition's digits.
  EXPECT_TRUE(controls.DisplayUpdater().shown().Title.ends_with(" \u0969")) << controls.DisplayUpdater().shown().Title;
}

// A pick in the edition or the book list while a chapter plays stores the choice and rebuilds
// the lists, and leaves the player and the media controls' texts alone: the chapter plays on,
// named as it was, until a chapter is next loaded.
TEST_F(PageTest, AnEditionOrBookPickWhilePlayingLeavesPlaybackAndTheControlsTextsAlone) {
  struct Case {
    const char* what;
    std::function<void(MainPage&)> pick;
    const char* edition;
    const char* book;
  };
  const Case cases[] = {
      {"edition", [](MainPage& page) { pick(Probe::editions(page), 0); }, "RussianSynodal", "43"},
      {"book", [](MainPage& page) { pick(Probe::books(page), 18); }, "EnglishKJ", "19"},
  };
  const auto& updater = p::SystemMediaTransportControls::GetForCurrentView().DisplayUpdater();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    page_.reset();
    storeChoice(52, 43, 1);
    MainPage& page = start();
    advance(1000);
    buttonWithConnection(page, 94)->RaiseClick();
    advance(1000);
    engine().finishOpening();
    ASSERT_EQ(updater.shown().Title, "John 1");
    const std::string artist = updater.shown().Artist;
    const auto callsBefore = engine().calls.size();
    c.pick(page);
    advance(2000);
    EXPECT_EQ(engine().calls.size(), callsBefore);
    EXPECT_EQ(Probe::player(page).CurrentState(), p::MediaElementState::Playing);
    EXPECT_EQ(source(page), "https://audio.test:81/Harkwell/englishkj/john/001.mp3");
    EXPECT_EQ(updater.shown().Title, "John 1");
    EXPECT_EQ(updater.shown().Artist, artist);
    EXPECT_EQ(bible_Language::current_Language->get_xmlName(), c.edition);
    EXPECT_EQ(stored("currentBook"), c.book);
  }
}

TEST_F(PageTest, AutomaticAdvanceWrapsToChapterOneOfTheSameBook) {
  struct Case {
    const char* advanceSetting;
    std::int32_t chapter;
    std::optional<std::int32_t> next;
  };
  // Only "Yes" itself advances, read when the chapter ends; the start keeps any other text.
  const Case cases[] = {{"Yes", 3, 4},
                        {"Yes", 28, 1},
                        {"No", 3, std::nullopt},
                        {"yes", 3, std::nullopt},
                        {"YES", 3, std::nullopt},
                        {"Yes ", 3, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + std::string(c.advanceSetting) + "\" " + std::to_string(c.chapter));
    page_.reset();
    storeChoice(52, 40, c.chapter, c.advanceSetting);
    MainPage& page = start();
    advance(1000);
    engine().finishOpening();
    buttonWithConnection(page, 94)->RaiseClick();
    advance(1000);
    engine().finishOpening();
    engine().finishPlaying();
    if (!c.next) {
      EXPECT_EQ(values().Lookup("currentChapter"), p::PropertyValue(c.chapter));
      continue;
    }
    EXPECT_EQ(values().Lookup("currentChapter"), p::PropertyValue(*c.next));
    EXPECT_EQ(stored("currentBook"), "40");
    advance(1000);
    ASSERT_TRUE(Probe::player(page).Source());
    EXPECT_EQ(Probe::player(page).Source()->AbsoluteUri(),
              "https://audio.test:81/Harkwell/englishkj/matthew/" + chapterText(*c.next) + ".mp3");
  }
}

// The chapter list numbers the chapters in the digits of the edition in use, where it has digits
// of its own; every other edition shows ASCII digits. John has 21 chapters in every edition.
TEST_F(PageTest, TheChapterListShowsTheEditionsOwnDigits) {
  struct Case {
    std::int32_t edition;
    const char* digits;  // 0 to 9
  };
  const Case cases[] = {
      {31, "\u0966\u0967\u0968\u0969\u096A\u096B\u096C\u096D\u096E\u096F"},  // Hindi
      {32, "\u0CE6\u0CE7\u0CE8\u0CE9\u0CEA\u0CEB\u0CEC\u0CED\u0CEE\u0CEF"},  // Kannada
      {34, "\u0C66\u0C67\u0C68\u0C69\u0C6A\u0C6B\u0C6C\u0C6D\u0C6E\u0C6F"},  // Telugu
      {39, "\u17E0\u17E1\u17E2\u17E3\u17E4\u17E5\u17E6\u17E7\u17E8\u17E9"},  // Khmer
      {40, "\u0E50\u0E51\u0E52\u0E53\u0E54\u0E55\u0E56\u0E57\u0E58\u0E59"},  // Thai
      {44, "\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669"},  // Arabic
      {45, "\u06F0\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9"},  // Persian
      {35, "\u1040\u1041\u1042\u1043\u1044\u1045\u1046\u1047\u1048\u1049"},  // Burmese
      {52, "0123456789"},                                                    // English KJ
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edition);
    page_.reset();
    storeChoice(c.edition, 43, 12);
    MainPage& page = start();
    advance(300);
    // The ten digits of a script take the same number of bytes of UTF-8 each.
    const std::string all = c.digits;
    const std::size_t width = all.size() / 10;
    const auto digit = [&](int d) { return all.substr(static_cast<std::size_t>(d) * width, width); };
    auto& chapters = Probe::chapters(page);
    ASSERT_EQ(chapters.Items().Size(), 21u);
    EXPECT_EQ(chapters.Items().GetAt(0)->ContentText(), digit(1));
    EXPECT_EQ(chapters.Items().GetAt(9)->ContentText(), digit(1) + digit(0));
    EXPECT_EQ(selectedText(chapters), digit(1) + digit(2));
    EXPECT_EQ(chapters.Items().GetAt(20)->ContentText(), digit(2) + digit(1));
  }
}

TEST_F(PageTest, ListsOfARightToLeftEditionReadRightToLeft) {
  storeChoice(44, 40, 1);  // Arabic
  MainPage& page = start();
  advance(300);
  EXPECT_EQ(Probe::books(page).FlowDirection(), p::FlowDirection::RightToLeft);
  pick(Probe::editions(page), 51);  // English KJ
  advance(300);
  EXPECT_EQ(Probe::books(page).FlowDirection(), p::FlowDirection::LeftToRight);
  EXPECT_EQ(Probe::chapters(page).FlowDirection(), p::FlowDirection::LeftToRight);
}

TEST_F(PageTest, MarkupLoadsOnceAndConnectsByIdentifier) {
  MainPage& page = start();
  auto& editions = Probe::editions(page);
  Probe::initializeComponent(page);  // a second call loads nothing
  EXPECT_EQ(&Probe::editions(page), &editions);
  auto other = std::make_shared<p::ComboBox>();
  Probe::connect(page, 97, other);  // not an identifier of the page
  EXPECT_EQ(&Probe::editions(page), &editions);
  EXPECT_THROW(Probe::connect(page, 91, std::make_shared<p::TextBlock>()), p::InvalidCastError);
  EXPECT_EQ(&Probe::editions(page), &editions);
  Probe::connect(page, 92, other);
  EXPECT_EQ(&Probe::books(page), other.get());
}

// The page's markup has no compiled bindings: the page gives no binding connector for any id,
// asking changes nothing, and the load connected each element once, so each button's click
// reaches its one handler once.
TEST_F(PageTest, ThePageGivesNoBindingConnectorAndEachClickIsWiredOnce) {
  MainPage& page = start();
  auto& editions = Probe::editions(page);
  for (std::int32_t id = 78; id <= 97; ++id) {
    SCOPED_TRACE(id);
    const std::shared_ptr<p::Object> target = id >= 91 && id <= 93
                                                  ? std::shared_ptr<p::Object>(std::make_shared<p::ComboBox>())
                                                  : std::make_shared<p::Button>();
    EXPECT_EQ(page.GetBindingConnector(id, target), nullptr);
  }
  EXPECT_EQ(&Probe::editions(page), &editions);
  for (const std::int32_t id : {86, 87, 90, 94})
    EXPECT_EQ(buttonWithConnection(page, id)->Click.subscriptionCount(), 1u) << id;
  EXPECT_EQ(Probe::settings(page).Click.subscriptionCount(), 1u);
  EXPECT_EQ(Probe::fullScreen(page).Click.subscriptionCount(), 1u);
}

TEST_F(PageTest, AMissingPageMarkupStopsTheStartWithItsName) {
  p::Package::Current().clear();
  try {
    start();
    ADD_FAILURE() << "the page started without its markup";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("MainPage.xaml"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace Sonavel
