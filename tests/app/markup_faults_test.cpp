// The page with a damaged markup file, and the slideshow with a picture missing from the package.
// A page that cannot load its markup stops its start with the file's name and what is wrong, and
// leaves the store and the media controls as they were; a missing picture leaves a gap and the
// slideshow goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <thread>

#include "page_fixture.hpp"

namespace Sonavel {
namespace {

const p::Uri kMarkup("ms-appx:///MainPage.xaml");

std::string picturePath(int number) { return "images/" + std::to_string(number) + ".jpg"; }

class MarkupFaultsTest : public PageTest {
 protected:
  MarkupFaultsTest() : goodMarkup(p::Package::Current().read(kMarkup)) {
    values().Insert("currentBibleInUse", 23);
    values().Insert("currentBook", 19);
    values().Insert("currentChapter", 23);
    values().Insert("audioSpeed", 7.0);
    values().Insert("loadNextChapter", std::string("Yes"));
  }

  // The good markup with its first `from` replaced by `to`.
  std::string markupWith(std::string_view from, std::string_view to) const {
    std::string text = goodMarkup;
    const auto at = text.find(from);
    if (at == std::string::npos) {
      ADD_FAILURE() << "the page markup holds no " << from;
      return text;
    }
    return text.replace(at, from.size(), to);
  }

  // The line of the good markup that holds `text`, counting from 1.
  long lineOf(std::string_view text) const {
    const auto at = goodMarkup.find(text);
    EXPECT_NE(at, std::string::npos) << "the page markup holds no " << text;
    return 1 + std::count(goodMarkup.begin(), goodMarkup.begin() + static_cast<std::ptrdiff_t>(at), '\n');
  }

  // The whole element of the good markup whose start tag holds `attribute`, from "<" to "/>".
  std::string elementWith(std::string_view attribute) const {
    const auto at = goodMarkup.find(attribute);
    if (at == std::string::npos) {
      ADD_FAILURE() << "the page markup holds no " << attribute;
      return {};
    }
    const auto begin = goodMarkup.rfind('<', at);
    const auto end = goodMarkup.find("/>", at) + 2;
    return goodMarkup.substr(begin, end - begin);
  }

  std::map<std::string, std::string> storedNow() {
    std::map<std::string, std::string> now;
    for (const char* key : {"currentBibleInUse", "currentBook", "currentChapter", "audioSpeed", "loadNextChapter"})
      now[key] = stored(key);
    return now;
  }

  // Starts the page on `markup`; returns the error that stopped it, or "" when it started.
  std::string startOn(std::string markup) {
    p::Package::Current().addResource("MainPage.xaml", std::move(markup));
    try {
      start();
    } catch (const std::exception& error) {
      return error.what();
    }
    return "";
  }

  // What a failed start must leave: the store untouched, no page answering the media controls,
  // and a good markup starting the page as before.
  void expectNothingLost(const std::map<std::string, std::string>& before) {
    EXPECT_EQ(storedNow(), before);
    auto& controls = p::SystemMediaTransportControls::GetForCurrentView();
    EXPECT_EQ(controls.ButtonPressed.subscriptionCount(), 0u) << "a press would reach a page that never started";
    std::thread bus([&controls] { controls.PressButton(p::SystemMediaTransportControlsButton::Next); });
    bus.join();
    clock->runPending();
    EXPECT_EQ(storedNow(), before);

    EXPECT_EQ(startOn(goodMarkup), "");
    ASSERT_TRUE(page_);
    advance(1000);
    EXPECT_EQ(Probe::editions(*page_).SelectedIndex(), 22);
    EXPECT_EQ(Probe::books(*page_).SelectedIndex(), 18);
    EXPECT_EQ(Probe::chapters(*page_).SelectedIndex(), 22);
    ASSERT_TRUE(Probe::player(*page_).Source());
    EXPECT_EQ(Probe::player(*page_).Source()->AbsoluteUri(), "https://audio.test:81/Harkwell/italian/psalms/023.mp3");
    EXPECT_TRUE(unhandled.empty()) << unhandled.front();
  }

  const std::string goodMarkup;
};

TEST_F(MarkupFaultsTest, DamagedMarkupStopsTheStartWithTheFileAndTheFault) {
  struct Case {
    const char* what;
    std::string markup;
    const char* fault;
  };
  const std::string picture = p::Package::Current().read(p::Uri("ms-appx:///images/1.jpg"));
  const Case cases[] = {
      {"cut off halfway", goodMarkup.substr(0, goodMarkup.size() / 2), "malformed markup"},
      {"empty", "", "malformed markup"},
      {"a picture in its place", picture, "malformed markup"},
      {"an element closed by the wrong tag", markupWith("</StackPanel>", "</Grid>"), "malformed markup"},
      {"an attribute without quotes", markupWith("FontSize=\"28\"", "FontSize=28"), "malformed markup"},
      {"an unknown element", markupWith("<Image ", "<Picture "), "unknown element type Picture"},
      {"a number that is not one", markupWith("FontSize=\"28\"", "FontSize=\"large\""), "\"large\" is not a number"},
      {"a connected element of another type",
       markupWith("<ComboBox x:Name=\"bookComboBox\"", "<Slider x:Name=\"bookComboBox\""), "connection 92 (Slider)"},
      {"another root element",
       [&] {
         std::string text = markupWith("<Page\n", "<Grid\n");
         return text.replace(text.rfind("</Page>"), 7, "</Grid>");
       }(),
       "the root element is a Grid, not a Page"},
      {"another namespace", markupWith("winfx/2006/xaml/presentation", "winfx/2099/xaml/presentation"),
       "not in the presentation namespace"},
  };
  const auto before = storedNow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string error = startOn(c.markup);
    EXPECT_TRUE(error.starts_with("ms-appx:///MainPage.xaml:")) << error;
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    expectNothingLost(before);
    page_.reset();
  }
}

TEST_F(MarkupFaultsTest, EachConnectedElementIsNeeded) {
  // Without its connection id an element is not handed to the page: a named one is missing, and a
  // button whose click the page handles cannot be wired.
  const std::pair<int, const char*> connections[] = {
      {79, "needs an element named mainGrid"},
      {80, "needs an element named EnterStoryboard"},
      {81, "needs an element named ExitStoryboard"},
      {82, "needs an element named fadeOutAnimation"},
      {83, "needs an element named fadeInAnimation"},
      {84, "needs an element named imageName"},
      {85, "needs an element named focusDiversion"},
      {86, "event Click is wired in code"},
      {87, "event Click is wired in code"},
      {88, "event Click is wired in code"},
      {89, "event Click is wired in code"},
      {90, "event Click is wired in code"},
      {91, "needs an element named languageComboBox"},
      {92, "needs an element named bookComboBox"},
      {93, "needs an element named chapterComboBox"},
      {94, "event Click is wired in code"},
      {95, "needs an element named mediaElementName"},
      {96, "needs an element named submitButton"},
  };
  const auto before = storedNow();
  for (const auto& [id, fault] : connections) {
    SCOPED_TRACE(id);
    const std::string error = startOn(markupWith(" x:ConnectionId=\"" + std::to_string(id) + "\"", ""));
    EXPECT_TRUE(error.starts_with("ms-appx:///MainPage.xaml:")) << error;
    EXPECT_NE(error.find(fault), std::string::npos) << error;
    expectNothingLost(before);
    page_.reset();
  }
  // The element itself gone, with its id.
  const std::string error = startOn(markupWith(elementWith("x:Name=\"chapterComboBox\""), ""));
  EXPECT_EQ(error, "ms-appx:///MainPage.xaml:0: the page needs an element named chapterComboBox");
  expectNothingLost(before);
}

// Markup is the program's own file, but a damaged or planted one must neither read another file
// into the page nor expand entities without end: both are refused as malformed.
TEST_F(MarkupFaultsTest, MarkupReadsNoOtherFileAndExpandsNoEntityBomb) {
  struct Case {
    const char* what;
    std::string doctype;
    std::string content;
  };
  const Case cases[] = {
      {"an external entity", "<!DOCTYPE Page [<!ENTITY secret SYSTEM \"file:///etc/passwd\">]>\n", "&secret;"},
      {"nested entities",
       "<!DOCTYPE Page [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
       "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
       "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">"
       "<!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\"><!ENTITY h \"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\">"
       "<!ENTITY i \"&h;&h;&h;&h;&h;&h;&h;&h;&h;&h;\">]>\n",
       "&i;"},
  };
  const auto before = storedNow();
  // The doctype comes before the markup's first line.
  const std::string where = "ms-appx:///MainPage.xaml:" + std::to_string(lineOf("Content=\"▶\"") + 1) + ": ";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string error = startOn(c.doctype + markupWith("Content=\"▶\"", "Content=\"" + c.content + "\""));
    EXPECT_TRUE(error.starts_with(where + "malformed markup")) << error;
    expectNothingLost(before);
    page_.reset();
  }
}

// The program's start goes through the application object: it passes the markup's error on
// (the program prints it and exits) and shows no half-built window.
TEST_F(MarkupFaultsTest, TheApplicationShowsNoWindowForDamagedMarkup) {
  p::Package::Current().addResource("MainPage.xaml", markupWith("</StackPanel>", "</Grid>"));
  App app;
  try {
    app.OnLaunched({});
    ADD_FAILURE() << "the application started on damaged markup";
  } catch (const p::MarkupError& error) {
    EXPECT_EQ(error.file(), "ms-appx:///MainPage.xaml");
    EXPECT_GT(error.line(), 0);
  }
  EXPECT_FALSE(p::Window::Current().isActivated());
}

TEST_F(MarkupFaultsTest, AMissingPictureLeavesAGapAndTheSlideshowGoesOn) {
  // The package without images/3.jpg.
  std::map<std::string, std::string> kept;
  for (int number = 1; number <= 10; ++number)
    if (number != 3)
      kept[picturePath(number)] = p::Package::Current().read(p::Uri("ms-appx:///" + picturePath(number)));
  p::Package::Current().clear();
  p::Package::Current().addResource("MainPage.xaml", goodMarkup);
  for (auto& [path, bytes] : kept) p::Package::Current().addResource(path, bytes);
  ASSERT_THROW((void)p::Package::Current().read(p::Uri("ms-appx:///images/3.jpg")), p::PackageError);

  MainPage& page = start();
  // Loads each picture the page shows, as the window does, and notes the ones the package lacks.
  std::vector<std::string> shown;
  p::Image& picture = Probe::picture(page);
  picture.PropertyChanged += [&shown, &picture](p::DependencyObject&, p::Property property) {
    if (property != p::Property::Source) return;
    ASSERT_TRUE(picture.Source()) << "the picture was cleared";
    const std::string address = picture.Source()->UriSource().AbsoluteUri();
    try {
      (void)p::Package::Current().read(picture.Source()->UriSource());
      shown.push_back(address);
    } catch (const p::PackageError&) {
      shown.push_back(address + " (missing)");
    }
  };
  Probe::imageCount(page) = 1;
  for (int cycle = 0; cycle < 4; ++cycle) advance(30'200);  // one fade in and one fade out each
  EXPECT_EQ(shown, (std::vector<std::string>{"ms-appx:///images/2.jpg", "ms-appx:///images/3.jpg (missing)",
                                             "ms-appx:///images/4.jpg", "ms-appx:///images/5.jpg"}));
  EXPECT_TRUE(Probe::enter(page).isRunning());
  EXPECT_TRUE(unhandled.empty()) << unhandled.front();
  // The rest of the page is not held up by the gap.
  buttonWithConnection(page, 94)->RaiseClick();
  advance(1000);
  ASSERT_TRUE(Probe::player(page).Source());
  EXPECT_EQ(Probe::player(page).Source()->AbsoluteUri(), "https://audio.test:81/Harkwell/italian/psalms/023.mp3");
}

}  // namespace
}  // namespace Sonavel
