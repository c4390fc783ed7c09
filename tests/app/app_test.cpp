// The application's start-up on every launch and activation: the layout for the device, the wish to
// keep the display on, the one frame with the player page, and the window brought up.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "App.hpp"
#include "page_fixture.hpp"

namespace Sonavel {
namespace {

// A display request that fails in a way of its own: not the refusal the platform reports.
class FailingDisplayRequest final : public p::DisplayRequestBackend {
 public:
  bool requestActive() override { throw 42; }
  void requestRelease() override {}
};

class AppTest : public PageTest {
 protected:
  AppTest() {
    displayRequest = display;
    reinstall();
  }

  // A program as it starts: a window with no content, never activated, a view asked nothing, and
  // the fixture's device family and display request installed.
  void freshWindow() {
    view = std::make_shared<fakes::RecordingView>();
    reinstall();
    p::Window::Current().reset();
  }

  static std::shared_ptr<p::Frame> frame() {
    return std::dynamic_pointer_cast<p::Frame>(p::Window::Current().Content());
  }
  static MainPage* shownPage() {
    const auto root = frame();
    return root ? dynamic_cast<MainPage*>(root->Content().get()) : nullptr;
  }

  std::shared_ptr<fakes::RecordingDisplayRequest> display = std::make_shared<fakes::RecordingDisplayRequest>();
};

TEST_F(AppTest, OnlyTheExactConsoleFamilyGetsTheConsoleLayout) {
  struct Case {
    const char* family;
    bool console;
  };
  const Case cases[] = {
      {"Windows.Xbox", true},  {"Linux.Desktop", false},   {"Windows.Desktop", false}, {"windows.xbox", false},
      {"Windows.XBOX", false}, {"Windows.XboxOne", false}, {"Windows.Xbox ", false},   {" Windows.Xbox", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("device family \"") + c.family + "\"");
    deviceFamily = c.family;
    freshWindow();
    App::isXBox = !c.console;  // recorded anew on every run
    App app;
    app.OnLaunched({});
    EXPECT_EQ(App::isXBox, c.console);
    if (c.console) {
      EXPECT_EQ(view->boundsMode, p::ApplicationViewBoundsMode::UseCoreWindow);
      EXPECT_FALSE(view->minSize) << "a console gets no minimum size";
    } else {
      EXPECT_EQ(view->boundsMode, p::ApplicationViewBoundsMode::UseVisible) << "the bounds mode is the platform's";
      EXPECT_EQ(view->minSize, (p::Size{500, 500}));
    }
    // The page is built after the device is known: its console layout follows the family.
    MainPage* page = shownPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Probe::fullScreen(*page).Visibility(), c.console ? p::Visibility::Collapsed : p::Visibility::Visible);
    EXPECT_EQ(p::Window::Current().activationCount(), 1);
  }
}

TEST_F(AppTest, ADisplayRequestThatFailsChangesNothing) {
  struct Case {
    const char* what;
    std::shared_ptr<p::DisplayRequestBackend> backend;
  };
  auto refusing = std::make_shared<fakes::RecordingDisplayRequest>();
  refusing->refuse = true;
  const Case cases[] = {
      {"kept", display}, {"refused", refusing}, {"failed", std::make_shared<FailingDisplayRequest>()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    displayRequest = c.backend;
    freshWindow();
    App app;
    EXPECT_NO_THROW(app.OnLaunched({}));
    EXPECT_NE(shownPage(), nullptr);
    EXPECT_EQ(p::Window::Current().activationCount(), 1);
  }
  EXPECT_EQ(display->active, 1);
}

TEST_F(AppTest, ALaterActivationKeepsTheFrameAndThePage) {
  freshWindow();
  App app;
  app.OnLaunched({});
  const auto firstFrame = frame();
  MainPage* const firstPage = shownPage();
  ASSERT_NE(firstPage, nullptr);
  EXPECT_FALSE(App::isXBox);

  // The device family is read again, the display request made again, the window brought up again;
  // the page is neither rebuilt nor laid out again.
  App::isXBox = true;
  view->minSize.reset();
  app.OnActivated({});
  EXPECT_FALSE(App::isXBox) << "the device family is read on every activation";
  EXPECT_EQ(view->minSize, (p::Size{500, 500}));
  EXPECT_EQ(frame(), firstFrame);
  EXPECT_EQ(shownPage(), firstPage);
  EXPECT_EQ(Probe::fullScreen(*firstPage).Visibility(), p::Visibility::Visible);
  EXPECT_EQ(display->active, 2);
  EXPECT_EQ(p::Window::Current().activationCount(), 2);
  app.OnLaunched({});
  EXPECT_EQ(shownPage(), firstPage);
  EXPECT_EQ(p::Window::Current().activationCount(), 3);
}

TEST_F(AppTest, TheFirstStartBuildsTheFrameWhateverArrivesAndWhateverTheWindowHolds) {
  // The first activation without a launch.
  freshWindow();
  App first;
  first.OnActivated({});
  EXPECT_NE(shownPage(), nullptr);
  EXPECT_EQ(p::Window::Current().activationCount(), 1);

  // A window that holds something other than a frame gets a frame with the page in its place.
  freshWindow();
  p::Window::Current().Content(std::make_shared<p::Grid>());
  App second;
  second.OnLaunched({});
  EXPECT_NE(frame(), nullptr);
  EXPECT_NE(shownPage(), nullptr);
}

}  // namespace
}  // namespace Sonavel
