// The page starting from settings that an earlier run, another program or a damaged disk left in
// the settings file: a value that would make a load or the settings dialog fail is reported on
// stderr and replaced by its default, and every other value is kept, on screen and in the file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "page_fixture.hpp"

namespace Sonavel {
namespace {

namespace fs = std::filesystem;

struct Choice {
  p::PropertyValue edition;
  p::PropertyValue book;
  p::PropertyValue chapter;
  p::PropertyValue speed;
  p::PropertyValue advance;
};

constexpr const char* kKeys[] = {"currentBibleInUse", "currentBook", "currentChapter", "audioSpeed", "loadNextChapter"};

// Italian (both testaments), Psalms 28, speed step 7, automatic advance on; each differs from its
// default, so that a value wrongly reset shows.
const Choice kValid = {std::int32_t{23}, std::int32_t{19}, std::int32_t{28}, 7.0, std::string("Yes")};
// What the page puts in place of each key: the guess from the user's language (English, 52), then
// the defaults.
const char* const kDefaults[] = {"52", "40", "1", "5", "No"};

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t found = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
  return found;
}

class StoredDataTest : public PageTest {
 protected:
  StoredDataTest() {
    userLanguage = "en_US.UTF-8";
    char pattern[] = "/tmp/sonavel-stored-data-XXXXXX";
    folder = mkdtemp(pattern);
    file = folder / "sonavel" / "settings.sqlite3";
  }
  ~StoredDataTest() override { fs::remove_all(folder); }

  // A fresh settings file holding `choice`, in use by the page's settings.
  void storeInFile(const Choice& choice) {
    fs::remove_all(file.parent_path());
    {
      p::SqliteSettingsBacking store(file);
      const p::PropertyValue* values[] = {&choice.edition, &choice.book, &choice.chapter, &choice.speed,
                                          &choice.advance};
      for (std::size_t k = 0; k < 5; ++k) store.write(kKeys[k], *values[k]);
    }
    settings = p::openSettings(file);
    reinstall();
  }

  // The five values as stored, kind and all, read from the file by a second opener.
  std::vector<std::optional<p::PropertyValue>> valuesInFile() {
    p::SqliteSettingsBacking reader(file);
    std::vector<std::optional<p::PropertyValue>> values;
    for (const char* key : kKeys) values.push_back(reader.read(key));
    return values;
  }

  // The five values in their text form, read from the file by a second opener.
  std::vector<std::string> inFile() {
    p::SqliteSettingsBacking reader(file);
    std::vector<std::string> texts;
    for (const char* key : kKeys) {
      const auto value = reader.read(key);
      texts.push_back(value ? p::toText(*value) : "(missing)");
    }
    return texts;
  }

  // Starts the page on what is stored and lets it settle: lists built and showing the choice.
  std::string startAndSettle() {
    ::testing::internal::CaptureStderr();
    start();
    advance(1000);
    return ::testing::internal::GetCapturedStderr();
  }

  fs::path folder;
  fs::path file;
};

TEST_F(StoredDataTest, UnusableValueOfOneKeyIsReportedAndReplacedAndTheOthersAreKept) {
  struct Case {
    int key;  // index into kKeys
    p::PropertyValue stored;
  };
  const Case cases[] = {
      // The edition: a number from 1 to 54.
      {0, std::string("0")},
      {0, std::string("55")},
      {0, std::int32_t{-1}},
      {0, std::int32_t{INT32_MAX}},
      {0, std::string("")},
      {0, std::string("Italian")},
      {0, std::string("23.0")},
      {0, 23.5},
      {0, std::string("99999999999")},
      {0, std::string("0x17")},
      {0, std::string("23 24")},
      // The book: 1 to 66.
      {1, std::string("0")},
      {1, std::int32_t{67}},
      {1, std::string("-19")},
      {1, std::string("1e1")},
      {1, std::string("19abc")},
      {1, std::string(" ")},
      {1, 19.5},
      // The chapter: 1 to 150.
      {2, std::string("0")},
      {2, std::int32_t{151}},
      {2, std::string("+")},
      {2, 2.5},
      {2, std::string("two")},
      {2, std::string("-2147483649")},
      // The speed step: a number, which the settings dialog's slider can show.
      {3, std::string("fast")},
      {3, std::string("nan")},
      {3, std::string("1e309")},
      {3, std::string("")},
      {3, std::string("7,5")},
  };
  for (const Case& c : cases) {
    const std::string text = p::toText(c.stored);
    SCOPED_TRACE(std::string(kKeys[c.key]) + " = \"" + text + "\" (kind " + std::to_string(c.stored.index()) + ")");
    Choice choice = kValid;
    p::PropertyValue* slots[] = {&choice.edition, &choice.book, &choice.chapter, &choice.speed, &choice.advance};
    *slots[c.key] = c.stored;
    storeInFile(choice);
    unhandled.clear();

    const std::string err = startAndSettle();
    EXPECT_TRUE(unhandled.empty()) << unhandled.front();
    EXPECT_EQ(count(err, "is not valid"), 1u) << err;
    EXPECT_NE(err.find(std::string("the stored ") + kKeys[c.key] + " \"" + text + "\""), std::string::npos) << err;

    std::vector<std::string> expected = {"23", "19", "28", "7", "Yes"};
    expected[static_cast<std::size_t>(c.key)] = kDefaults[c.key];
    EXPECT_EQ(inFile(), expected) << "the file holds the replacement and every valid choice";

    // The lists show what is stored.
    MainPage& page = *page_;
    EXPECT_EQ(Probe::editions(page).SelectedIndex(), std::stoi(expected[0]) - 1);
    EXPECT_EQ(Probe::books(page).SelectedIndex(), std::stoi(expected[1]) - 1);
    EXPECT_EQ(Probe::chapters(page).SelectedIndex(), std::stoi(expected[2]) - 1);
    EXPECT_DOUBLE_EQ(Probe::player(page).DefaultPlaybackRate(), expected[3] == "7" ? 1.4 : 1.0);

    page_.reset();
  }
}

// Whatever an unusable value holds, its report is one short line: the value is cut short and
// nothing in it reaches the terminal as a control character.
TEST_F(StoredDataTest, TheReportOfAnUnusableValueIsOneShortLine) {
  struct Case {
    const char* what;
    std::string stored;
    std::string shown;
  };
  const Case cases[] = {
      {"10 MB", std::string(10 * 1024 * 1024, '7'), "\"" + std::string(80, '7') + "\u2026\""},
      {"line breaks and a terminal's escape sequences", "2\n\x1b[2J\x1b]0;owned\x07\r",
       R"("2\n\x1b[2J\x1b]0;owned\x07\r")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Choice choice = kValid;
    choice.chapter = c.stored;
    storeInFile(choice);
    const std::string err = startAndSettle();
    EXPECT_EQ(err, "sonavel: the stored currentChapter " + c.shown + " is not valid; using the default\n");
    EXPECT_EQ(inFile()[2], "1");
    page_.reset();
  }
}

// The edges of each range, and the text forms the page reads besides its own, are valid: kept
// without a word on stderr.
TEST_F(StoredDataTest, ValuesAtTheEdgesOfTheirRangesAreKept) {
  const Choice cases[] = {
      {std::int32_t{1}, std::int32_t{40}, std::int32_t{1}, 0.0, std::string("No")},
      {std::int32_t{54}, std::int32_t{40}, std::int32_t{28}, 10.0, std::string("Yes")},
      {std::int32_t{52}, std::int32_t{1}, std::int32_t{50}, std::int32_t{3}, std::string("No")},
      {std::int32_t{52}, std::int32_t{19}, std::int32_t{150}, 2.5, std::string("Yes")},
      {std::int32_t{52}, std::int32_t{66}, std::int32_t{22}, std::string("5"), std::string("No")},
      {std::string(" 52 "), std::string("+19"), 12.0, std::string("8.0"), std::string("Yes")},
  };
  for (const Choice& c : cases) {
    const std::vector<std::string> written = {p::toText(c.edition), p::toText(c.book), p::toText(c.chapter),
                                              p::toText(c.speed), p::toText(c.advance)};
    SCOPED_TRACE(::testing::PrintToString(written));
    storeInFile(c);
    unhandled.clear();
    const std::string err = startAndSettle();
    EXPECT_EQ(err, "");
    EXPECT_TRUE(unhandled.empty()) << unhandled.front();
    EXPECT_EQ(inFile(), written);
    MainPage& page = *page_;
    EXPECT_GE(Probe::editions(page).SelectedIndex(), 0);
    EXPECT_GE(Probe::books(page).SelectedIndex(), 0);
    EXPECT_GE(Probe::chapters(page).SelectedIndex(), 0);
    page_.reset();
  }
}

// A value that the page would not have written but that reads by its key's own rule stays as
// stored, without a word on stderr: automatic advance is on for the text "Yes" alone, and a speed
// that is no step plays at normal speed while the dialog's slider shows its nearest end. Opening
// the dialog on such a value fails nothing and writes nothing.
TEST_F(StoredDataTest, ValuesThatReadByTheirKeysOwnRuleAreKeptAsStored) {
  struct Case {
    int key;  // index into kKeys
    p::PropertyValue stored;
    double slider;  // where the dialog's slider stands
    bool advanceOn;
  };
  const Case cases[] = {
      {4, std::string("yes"), 7, false},
      {4, std::string("YES"), 7, false},
      {4, std::string("Yes "), 7, false},
      {4, std::string("NO"), 7, false},
      {4, std::string(""), 7, false},
      {4, std::int32_t{1}, 7, false},
      {4, std::string("true"), 7, false},
      {3, -0.5, 0, true},
      {3, 10.5, 10, true},
      {3, std::string("inf"), 10, true},
      {3, std::string("-1e3"), 0, true},
  };
  for (const Case& c : cases) {
    const std::string text = p::toText(c.stored);
    SCOPED_TRACE(std::string(kKeys[c.key]) + " = \"" + text + "\" (kind " + std::to_string(c.stored.index()) + ")");
    Choice choice = kValid;
    p::PropertyValue* slots[] = {&choice.edition, &choice.book, &choice.chapter, &choice.speed, &choice.advance};
    *slots[c.key] = c.stored;
    storeInFile(choice);
    const auto written = valuesInFile();
    unhandled.clear();

    EXPECT_EQ(startAndSettle(), "");
    EXPECT_EQ(valuesInFile(), written) << "starting rewrites nothing";
    MainPage& page = *page_;
    EXPECT_DOUBLE_EQ(Probe::player(page).DefaultPlaybackRate(), c.key == 3 ? 1.0 : 1.4);

    Probe::settings(page).RaiseClick();
    clock->runPending();
    auto dialog = p::ContentDialog::openDialog();
    ASSERT_TRUE(dialog);
    auto panel = std::dynamic_pointer_cast<p::StackPanel>(std::get<std::shared_ptr<p::UIElement>>(dialog->Content()));
    EXPECT_EQ(std::dynamic_pointer_cast<p::Slider>(panel->Children().GetAt(1))->Value(), c.slider);
    EXPECT_EQ(std::dynamic_pointer_cast<p::CheckBox>(panel->Children().GetAt(3))->IsChecked(), c.advanceOn);
    dialog->Hide();
    clock->runPending();
    EXPECT_EQ(valuesInFile(), written) << "the dialog stores nothing it has not been told to";
    EXPECT_TRUE(unhandled.empty()) << unhandled.front();
    page_.reset();
  }
}

// A settings file that is not a store: the page starts on the guess and the defaults, and the
// first pick is in the fresh file.
TEST_F(StoredDataTest, DamagedFileStartsOnDefaultsAndKeepsTheNextPick) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << "currentBibleInUse=23\n";
  ::testing::internal::CaptureStderr();
  settings = p::openSettings(file);
  reinstall();
  const std::string opening = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(opening.find("moved to"), std::string::npos) << opening;

  const std::string err = startAndSettle();
  EXPECT_EQ(err, "") << "missing values are no fault";
  EXPECT_EQ(inFile(), (std::vector<std::string>{"52", "40", "1", "5", "No"}));
  pick(Probe::chapters(*page_), 4);
  EXPECT_EQ(inFile()[2], "5");
  EXPECT_TRUE(unhandled.empty()) << unhandled.front();
}

// Each writer writes the one form it always has: text at the first start and for the page's own
// corrections, a 32-bit integer from the lists and the transport controls, a double from the speed
// slider, the text "Yes" or "No" from the check box.
TEST_F(StoredDataTest, EveryWriterWritesItsOwnForm) {
  MainPage& page = start();
  advance(1000);
  // Opens the settings dialog, does `act` with its slider and check box, and closes it.
  const auto inDialog = [&page](const std::function<void(p::Slider&, p::CheckBox&)>& act) {
    Probe::settings(page).RaiseClick();
    auto dialog = p::ContentDialog::openDialog();
    ASSERT_TRUE(dialog);
    auto panel = std::dynamic_pointer_cast<p::StackPanel>(std::get<std::shared_ptr<p::UIElement>>(dialog->Content()));
    act(*std::dynamic_pointer_cast<p::Slider>(panel->Children().GetAt(1)),
        *std::dynamic_pointer_cast<p::CheckBox>(panel->Children().GetAt(3)));
    dialog->Hide();
  };
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* key;
    p::PropertyValue form;
  };
  const Step steps[] = {
      {"first start", [] {}, "currentBibleInUse", std::string("52")},
      {"first start", [] {}, "currentBook", std::string("40")},
      {"first start", [] {}, "currentChapter", std::string("1")},
      {"first start", [] {}, "audioSpeed", std::string("5")},
      {"first start", [] {}, "loadNextChapter", std::string("No")},
      {"chapter list", [&] { pick(Probe::chapters(page), 27); }, "currentChapter", std::int32_t{28}},
      {"book list", [&] { pick(Probe::books(page), 18); }, "currentBook", std::int32_t{19}},
      {"next press",
       [&] {
         p::SystemMediaTransportControls::GetForCurrentView().PressButton(p::SystemMediaTransportControlsButton::Next);
       },
       "currentChapter", std::int32_t{29}},
      {"speed slider", [&] { inDialog([](p::Slider& slider, p::CheckBox&) { slider.Value(7); }); }, "audioSpeed", 7.0},
      {"check box", [&] { inDialog([](p::Slider&, p::CheckBox& box) { box.Toggle(); }); }, "loadNextChapter",
       std::string("Yes")},
      {"edition list", [&] { pick(Probe::editions(page), 20); }, "currentBibleInUse", std::int32_t{21}},
      // The German edition holds the New Testament only: its rebuild raises the book, as text.
      {"raise to book 40", [] {}, "currentBook", std::string("40")},
      // Chapter 29 is beyond Matthew's 28: the rebuild starts the book over, as text.
      {"chapter beyond its book", [] {}, "currentChapter", std::string("1")},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.what) + ": " + step.key);
    step.act();
    advance(1000);
    EXPECT_EQ(values().Lookup(step.key), step.form);
  }
  EXPECT_TRUE(unhandled.empty()) << unhandled.front();
}

// A settings file that an earlier version of the program wrote (the edition as text from the first
// start, book and chapter as integers from the lists, the speed as a double from the slider,
// advance "Yes" from the check box) loads as it is: every choice restored, nothing reported,
// nothing rewritten.
TEST_F(StoredDataTest, AFileOfAnEarlierVersionLoadsWithEveryChoice) {
  fs::create_directories(file.parent_path());
  fs::copy_file(fs::path(SONAVEL_APP_TEST_DATA) / "earlier_run.sqlite3", file);
  const std::vector<std::optional<p::PropertyValue>> written = {std::string("52"), std::int32_t{19}, std::int32_t{23},
                                                                7.0, std::string("Yes")};
  ASSERT_EQ(valuesInFile(), written) << "the file as that version left it";
  ::testing::internal::CaptureStderr();
  settings = p::openSettings(file);
  reinstall();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

  EXPECT_EQ(startAndSettle(), "");
  MainPage& page = *page_;
  EXPECT_EQ(Probe::editions(page).SelectedIndex(), 51);
  EXPECT_EQ(Probe::books(page).SelectedIndex(), 18);
  EXPECT_EQ(Probe::chapters(page).SelectedIndex(), 22);
  EXPECT_DOUBLE_EQ(Probe::player(page).DefaultPlaybackRate(), 1.4);
  ASSERT_TRUE(Probe::player(page).Source());
  EXPECT_EQ(Probe::player(page).Source()->AbsoluteUri(), "https://audio.test:81/Harkwell/englishkj/psalms/023.mp3");
  EXPECT_EQ(valuesInFile(), written) << "starting rewrites nothing";

  // Automatic advance is on: the end of the chapter stores the next one, as an integer.
  engine().finishOpening();
  buttonWithConnection(page, 94)->RaiseClick();
  advance(1000);
  engine().finishOpening();
  engine().finishPlaying();
  EXPECT_EQ(valuesInFile()[2], std::optional<p::PropertyValue>(std::int32_t{24}));
  EXPECT_TRUE(unhandled.empty()) << unhandled.front();
}

}  // namespace
}  // namespace Sonavel
