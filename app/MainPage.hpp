// The player page: the edition, book and chapter lists, the player, the transport controls, the
// slideshow, the settings dialog and the page's buttons. All of it runs on the UI thread.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sonavel/platform/animation.hpp"
#include "sonavel/platform/async.hpp"
#include "sonavel/platform/elements.hpp"
#include "sonavel/platform/globalization.hpp"
#include "sonavel/platform/markup.hpp"
#include "sonavel/platform/media.hpp"
#include "sonavel/platform/services.hpp"
#include "sonavel/platform/settings.hpp"
#include "sonavel/platform/transport.hpp"
#include "tirsel/bible_language.hpp"

namespace Sonavel {

namespace p = sonavel::platform;

class MainPage final : public p::Page, public p::IComponentConnector, public p::IComponentConnector2 {
 public:
  MainPage();
  ~MainPage() override;

  // Loads the page markup once; later calls do nothing.
  void InitializeComponent();
  void Connect(std::int32_t connectionId, const std::shared_ptr<p::Object>& target) override;
  // The page's markup has no compiled bindings: null for every id, and no effect.
  std::shared_ptr<p::IComponentConnector> GetBindingConnector(std::int32_t connectionId,
                                                              const std::shared_ptr<p::Object>& target) override;

 private:
  friend struct MainPageProbe;  // tests look at the page's state

  using FireAndForget = p::FireAndForget;

  // What a run of one of the page's asynchronous methods holds of the page while it waits: the page
  // itself, so that a page let go lives until its last run that uses it ends. A run started by the
  // constructor, when the page has no owner yet, takes the page at its first resume; if the page
  // went before that, held() is false and the run ends there without touching it.
  class Hold final {
   public:
    explicit Hold(MainPage& page);
    // Whether the page is still there; true from the first time the run holds it.
    [[nodiscard]] bool held();

   private:
    MainPage* page_;
    std::shared_ptr<p::DependencyObject> owner_;
    std::weak_ptr<const bool> life_;
  };

  // Start-up.
  void createLanguageList();
  void getUserPreferedLanguage();
  void applyConsoleLayout();

  // The lists.
  FireAndForget createComboBoxes();
  void attachListHandlers();
  void detachListHandlers();
  void LanguageComboBox_SelectionChanged(p::Object& sender, const p::SelectionChangedEventArgs& e);
  void BookComboBox_SelectionChanged(p::Object& sender, const p::SelectionChangedEventArgs& e);
  void ChapterComboBox_SelectionChanged(p::Object& sender, const p::SelectionChangedEventArgs& e);
  FireAndForget focusDivert();

  // Playback.
  void playAlgo();
  void setAudio_Player_SpeedRate();
  FireAndForget setMediaSource();
  // Shows a load's texts in the media controls once its address is set.
  void UpdateSongInfoManually(const std::string& title, const std::string& artist);
  void MediaElementName_MediaEnded(p::Object& sender, const p::RoutedEventArgs& e);
  FireAndForget MediaElementName_MediaFailed(p::Object& sender, const p::ExceptionRoutedEventArgs& e);
  void MediaElementName_CurrentStateChanged(p::Object& sender, const p::RoutedEventArgs& e);

  // Transport controls.
  FireAndForget systemControls_ButtonPressed(p::SystemMediaTransportControls& sender,
                                             const p::SystemMediaTransportControlsButtonPressedEventArgs& args);
  void playAction();
  void pauseAction();
  void nextAction();
  void previousAction();
  // A chapter (0-based) of a book of `count` chapters.
  struct ChapterPlace {
    std::int32_t selected;
    std::int32_t count;
  };
  ChapterPlace chapterPlace();
  std::int32_t nextChapter();
  // Stores a chapter that the user moved to.
  void storeChapter(std::int32_t chapter);

  // Slideshow.
  void showPicture();
  void EnterStoryboard_Completed(p::Object& sender, const p::RoutedEventArgs& e);
  void ExitStoryboard_Completed(p::Object& sender, const p::RoutedEventArgs& e);

  // Buttons and the settings dialog.
  void checkButton_Click(p::Object& sender, const p::RoutedEventArgs& e);
  FireAndForget settingsButton_Click(p::Object& sender, const p::RoutedEventArgs& e);
  void fullScreenButton_Click(p::Object& sender, const p::RoutedEventArgs& e);
  FireAndForget emailButton_Click(p::Object& sender, const p::RoutedEventArgs& e);
  FireAndForget rateButton_Click(p::Object& sender, const p::RoutedEventArgs& e);
  FireAndForget Button_Click(p::Object& sender, const p::RoutedEventArgs& e);
  void AudioSlider_ValueChanged(p::Object& sender, const p::RangeBaseValueChangedEventArgs& e);
  void NextChapterCheckBox_Checked(p::Object& sender, const p::RoutedEventArgs& e);
  void NextChapterCheckBox_Unchecked(p::Object& sender, const p::RoutedEventArgs& e);

  // The settings' value map; the keys are declared in settings_keys.hpp.
  p::PropertySet& values() { return save.Values(); }

  // Own state.
  std::array<tirsel::Text, 60> languageList{};
  p::ApplicationDataContainer& save;
  p::SystemMediaTransportControls* systemControls = nullptr;
  std::optional<std::string> userLang;
  std::int32_t imageCount = 1;
  // Only the newest rebuild of the lists attaches their handlers again, so that overlapping
  // rebuilds leave each handler attached once.
  std::uint64_t rebuildGeneration = 0;
  // From a book pick until its rebuild refills the lists or a chapter is stored: the place in the
  // former book, which the chapter list still shows.
  std::optional<ChapterPlace> formerBookPlace;
  // A pause from the media controls since the last play: a load that sets its address meanwhile
  // opens its chapter paused.
  bool pauseHeld = false;

  // Elements of the markup.
  std::shared_ptr<p::Grid> mainGrid;
  std::shared_ptr<p::Storyboard> EnterStoryboard;
  std::shared_ptr<p::Storyboard> ExitStoryboard;
  std::shared_ptr<p::FadeOutThemeAnimation> fadeOutAnimation;
  std::shared_ptr<p::FadeInThemeAnimation> fadeInAnimation;
  std::shared_ptr<p::Image> imageName;
  std::shared_ptr<p::Button> focusDiversion;
  std::shared_ptr<p::Button> settingsButton;
  std::shared_ptr<p::Button> fullScreenButton;
  std::shared_ptr<p::ComboBox> languageComboBox;
  std::shared_ptr<p::ComboBox> bookComboBox;
  std::shared_ptr<p::ComboBox> chapterComboBox;
  std::shared_ptr<p::MediaElement> mediaElementName;
  std::shared_ptr<p::TextBlock> submitButton;
  bool _contentLoaded = false;
  // Lives as long as the page: tells a run that the constructor started whether the page is there.
  std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
};

}  // namespace Sonavel
