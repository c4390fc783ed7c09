// The markup loader: what a page's markup builds and connects, and the errors bad markup gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sonavel/fakes/backends.hpp"
#include "sonavel/platform/animation.hpp"
#include "sonavel/platform/backends.hpp"
#include "sonavel/platform/markup.hpp"
#include "sonavel/platform/media.hpp"

namespace sonavel::platform {
namespace {

// A page that records its connections and, like a generated connector, insists on each id's type.
class RecordingPage final : public Page, public IComponentConnector {
 public:
  void Connect(std::int32_t connectionId, const std::shared_ptr<Object>& target) override {
    connections.push_back(std::to_string(connectionId) + " " + std::string(target->typeName()));
    if (connectionId == 91) languageComboBox = as<ComboBox>(target);
    if (connectionId == 80) EnterStoryboard = as<Storyboard>(target);
    if (connectionId == 95) mediaElementName = as<MediaElement>(target);
    if (connectionId == 94) as<Button>(target)->Click += bind(this, &RecordingPage::checkButton_Click);
  }
  void checkButton_Click(Object&, const RoutedEventArgs&) { ++plays; }

  std::vector<std::string> connections;
  std::shared_ptr<ComboBox> languageComboBox;
  std::shared_ptr<Storyboard> EnterStoryboard;
  std::shared_ptr<MediaElement> mediaElementName;
  int plays = 0;
};

constexpr const char* kHead =
    R"(<Page xmlns="http://schemas.microsoft.com/winfx/2006/xaml/presentation")"
    R"( xmlns:x="http://schemas.microsoft.com/winfx/2006/xaml" xmlns:d="http://schemas.microsoft.com/expression/blend/2008")"
    R"( x:Class="Test.Page" d:DesignWidth="800">)";

std::shared_ptr<RecordingPage> load(const std::string& body) {
  auto page = std::make_shared<RecordingPage>();
  Application::LoadComponentFromText(*page, std::string(kHead) + body + "</Page>", "ms-appx:///Test.xaml");
  return page;
}

// The markup makes media elements, whose engines come from the installed backends.
class MarkupLoad : public ::testing::Test {
 protected:
  fakes::VirtualClockDispatcher clock;
  ScopedBackends installed{fakes::recordingBackends(clock)};
};

TEST_F(MarkupLoad, BuildsElementsAppliesAttributesAndConnectsInDocumentOrder) {
  const auto page = load(R"(
  <Page.Resources>
    <Storyboard x:Name="EnterStoryboard" x:ConnectionId="80">
      <FadeInThemeAnimation Storyboard.TargetName="imageName" Duration="0:0:30"/>
    </Storyboard>
  </Page.Resources>
  <Grid x:Name="mainGrid" x:ConnectionId="79">
    <Grid.RowDefinitions><RowDefinition Height="Auto"/><RowDefinition Height="2*"/></Grid.RowDefinitions>
    <StackPanel Grid.Row="1" Margin="0,10,0,0" Orientation="Horizontal">
      <ComboBox x:Name="languageComboBox" x:ConnectionId="91" Width="300">
        <ComboBoxItem Content="one"/>
        <ComboBoxItem IsSelected="True">two</ComboBoxItem>
      </ComboBox>
      <Button x:ConnectionId="94" Click="checkButton_Click" Content="Play" Visibility="Collapsed"
              AutomationProperties.Name=" Play the chapter" AutomationProperties.AutomationId=" play "
              ToolTipService.ToolTip="Play"/>
    </StackPanel>
    <MediaElement x:Name="mediaElementName" x:ConnectionId="95" AutoPlay="False" AreTransportControlsEnabled="True"/>
  </Grid>)");
  EXPECT_EQ(page->connections,
            (std::vector<std::string>{"80 Storyboard", "79 Grid", "91 ComboBox", "94 Button", "95 MediaElement"}));
  ASSERT_TRUE(page->languageComboBox);
  EXPECT_EQ(page->languageComboBox->Name(), "languageComboBox");
  EXPECT_EQ(page->languageComboBox->Width(), 300);
  EXPECT_EQ(page->languageComboBox->SelectedIndex(), 1);
  EXPECT_EQ(page->languageComboBox->SelectedItem()->ContentText(), "two");
  EXPECT_EQ(page->EnterStoryboard->effectiveDuration(), Milliseconds{30'000});
  EXPECT_FALSE(page->mediaElementName->AutoPlay());
  EXPECT_TRUE(page->mediaElementName->AreTransportControlsEnabled());

  auto grid = std::dynamic_pointer_cast<Grid>(page->Content());
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->RowDefinitions(),
            (std::vector<GridLength>{{1, GridLength::Unit::Auto}, {2, GridLength::Unit::Star}}));
  auto panel = std::dynamic_pointer_cast<StackPanel>(grid->Children().GetAt(0));
  EXPECT_EQ(panel->Margin(), (Thickness{0, 10, 0, 0}));
  EXPECT_EQ(panel->gridRow, 1);
  auto button = std::dynamic_pointer_cast<Button>(panel->Children().GetAt(1));
  EXPECT_EQ(button->Visibility(), Visibility::Collapsed);
  EXPECT_EQ(AutomationProperties::GetName(*button), " Play the chapter") << "a name is a text, kept as written";
  EXPECT_EQ(AutomationProperties::GetAutomationId(*button), "play");
  EXPECT_EQ(ToolTipService::GetToolTip(*button), "Play");
  button->RaiseClick();
  EXPECT_EQ(page->plays, 1) << "Connect wired the click; the markup's Click attribute wires nothing itself";
}

// A page with compiled bindings on one element: the loader hands that element, after the page's
// own Connect, to the connector that the page gives for its bindings; a null connector connects
// nothing more.
class BindingPage final : public Page, public IComponentConnector, public IComponentConnector2 {
 public:
  class Bindings final : public IComponentConnector {
   public:
    explicit Bindings(std::vector<std::string>& log) : log_(log) {}
    void Connect(std::int32_t connectionId, const std::shared_ptr<Object>& target) override {
      log_.push_back("binding " + std::to_string(connectionId) + " " + std::string(target->typeName()));
    }

   private:
    std::vector<std::string>& log_;
  };

  void Connect(std::int32_t connectionId, const std::shared_ptr<Object>& target) override {
    log.push_back("page " + std::to_string(connectionId) + " " + std::string(target->typeName()));
  }
  std::shared_ptr<IComponentConnector> GetBindingConnector(std::int32_t connectionId,
                                                           const std::shared_ptr<Object>& target) override {
    log.push_back("asked " + std::to_string(connectionId) + " " + std::string(target->typeName()));
    return connectionId == 91 ? std::make_shared<Bindings>(log) : nullptr;
  }

  std::vector<std::string> log;
};

TEST_F(MarkupLoad, AnElementWithBindingsIsConnectedToTheirConnectorAfterThePage) {
  auto page = std::make_shared<BindingPage>();
  Application::LoadComponentFromText(
      *page, std::string(kHead) + R"(<Grid x:ConnectionId="79"><ComboBox x:ConnectionId="91"/><Image/></Grid></Page>)",
      "ms-appx:///Test.xaml");
  EXPECT_EQ(page->log, (std::vector<std::string>{"page 79 Grid", "asked 79 Grid", "page 91 ComboBox",
                                                 "asked 91 ComboBox", "binding 91 ComboBox"}));
}

TEST_F(MarkupLoad, ErrorsNameFileLineAndFault) {
  struct Case {
    const char* name;
    const char* body;
    long line;
    const char* fault;
  };
  const Case cases[] = {
      {"malformed", "\n<Grid>\n<Button></Grid>", 3, "malformed markup"},
      {"unknown element", "\n\n<Grid><Carousel/></Grid>", 3, "unknown element type Carousel"},
      {"unknown attribute", "\n<Grid Colour=\"red\"/>", 2, "has no attribute Colour"},
      {"unknown enum value", "\n<Grid>\n<Button Visibility=\"Hidden\"/></Grid>", 3,
       "\"Hidden\" is not one of Visible, Collapsed"},
      {"bad number", "\n<Grid Width=\"wide\"/>", 2, "\"wide\" is not a number"},
      {"bad address", "\n<Grid><Image Source=\"no scheme\"/></Grid>", 2, "malformed address"},
      {"wrong connected type", "\n<Grid>\n\n<TextBlock x:ConnectionId=\"91\"/></Grid>", 4,
       "connection 91 (TextBlock): a TextBlock cannot be used as a ComboBox"},
      {"event without connection", "\n<Grid><Button Click=\"go\"/></Grid>", 2, "needs an x:ConnectionId"},
      {"second page content", "\n<Grid/>\n<Grid/>", 3, "a Page holds one element"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      load(c.body);
      ADD_FAILURE() << "no error";
    } catch (const MarkupError& e) {
      EXPECT_EQ(e.file(), "ms-appx:///Test.xaml");
      EXPECT_EQ(e.line(), c.line) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
      EXPECT_EQ(std::string(e.what()).rfind("ms-appx:///Test.xaml:" + std::to_string(c.line) + ": ", 0), 0u)
          << e.what();
    }
  }
}

TEST_F(MarkupLoad, ElementsConnectedBeforeAFailureStayConnected) {
  auto page = std::make_shared<RecordingPage>();
  EXPECT_THROW(
      Application::LoadComponentFromText(
          *page,
          std::string(kHead) + R"(<Grid><ComboBox x:ConnectionId="91"/><Image x:ConnectionId="95"/></Grid></Page>)",
          "T.xaml"),
      MarkupError);
  EXPECT_TRUE(page->languageComboBox);
  EXPECT_FALSE(page->mediaElementName);
}

TEST(PackageFiles, ResolvesCompiledInThenFoldersAndRejectsOthers) {
  Package& package = Package::Current();
  package.clear();
  package.addResource("MainPage.xaml", std::string(kHead) + "<Grid/></Page>");
  auto page = std::make_shared<RecordingPage>();
  Application::LoadComponent(*page, Uri("ms-appx:///MainPage.xaml"), ComponentResourceLocation::Application);
  EXPECT_TRUE(std::dynamic_pointer_cast<Grid>(page->Content()));

  for (const char* address : {"ms-appx:///Missing.xaml", "ms-appx:///../etc/passwd", "https://host/MainPage.xaml",
                              "ms-appx://other/MainPage.xaml"}) {
    EXPECT_THROW(package.read(Uri(address)), PackageError) << address;
  }
  package.clear();
}

}  // namespace
}  // namespace sonavel::platform
