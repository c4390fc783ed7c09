#include "MainPage.hpp"

#include <random>
#include <stdexcept>
#include <string>
#include <utility>

#include "App.hpp"
#include "control_names.hpp"
#include "editions_table.hpp"
#include "settings_keys.hpp"
#include "sonavel/platform/diagnostics.hpp"

namespace Sonavel {

using namespace std::chrono_literals;
using tirsel::bible_Language;
using tirsel::bible_Language_Class;

namespace {

std::shared_ptr<p::ComboBoxItem> listEntry(std::string text, bool selected) {
  auto item = std::make_shared<p::ComboBoxItem>();
  item->Content(std::move(text));
  if (selected) item->IsSelected(true);
  return item;
}

// Ends a rebuild of the lists with them showing what is stored, before their handlers listen
// again: a pick made while the handlers were detached stored nothing, and a chapter picked while
// they still listened was stored after the lists had read the choice. A stored chapter beyond the
// book shown (the raise to book 40 keeps the chapter of the former book) starts that book over.
void showStoredChoice(p::PropertySet& values, p::ComboBox& editions, p::ComboBox& books, p::ComboBox& chapters) {
  const auto storedNumber = [&values](const SettingValue<std::int32_t>& setting) {
    return setting.read(values).value_or(0);
  };
  const auto show = [](p::ComboBox& list, std::int32_t position) {
    list.SelectedIndex(position >= 0 && position < static_cast<std::int32_t>(list.Items().Size()) ? position : -1);
  };
  std::int32_t chapter = storedNumber(settings::chapter);
  if (chapter > static_cast<std::int32_t>(chapters.Items().Size())) {
    settings::chapter.setDefault(values);
    chapter = 1;
  }
  const std::int32_t firstBook = books.Items().Size() == 66 ? 1 : 40;
  show(editions, storedNumber(settings::edition) - 1);
  show(books, storedNumber(settings::book) - firstBook);
  show(chapters, chapter - 1);
}

const bible_Language_Class& recordInUse() {
  if (!bible_Language::current_Language) throw std::logic_error("no edition record is in use");
  return *bible_Language::current_Language;
}

// The stored `book` as a load or a chapter press uses it: when `record`'s edition holds the New
// Testament only, a book below 40 is raised to Matthew and stored so, as the rebuild of the lists
// raises it, and a stored chapter that Matthew lacks starts Matthew over. Such a load or press can
// come before the rebuild after an edition pick has raised the book, and must not ask the server
// for a book that the edition does not have.
std::int32_t bookOfEdition(p::PropertySet& values, const bible_Language_Class& record, std::int32_t book) {
  if (book >= 40 || bible_Language::getIfOldAndNewTestamentExsist(record.get_xmlName()) == "All") return book;
  settings::book.setText(values, "40");
  const auto chapter = settings::chapter.read(values);
  if (chapter && *chapter > record.chapterCount[40]) settings::chapter.setText(values, "1");
  return 40;
}

}  // namespace

// Where the next and previous chapters count from: the stored chapter and the number of chapters
// of the stored book. The chapter list shows the same once a rebuild ends, but it is empty for the
// page's first 200 ms and lags 200 ms behind each press, so counting from it would store chapter 0
// or take two quick presses for one. A book pick is the one exception: until its rebuild refills
// the lists they show the former book, and a move counts in it from the chapter in use there, as
// the user sees it; a chapter beyond the new book then starts that book over.
MainPage::ChapterPlace MainPage::chapterPlace() {
  const bible_Language_Class& record = recordInUse();
  const std::int32_t book = bookOfEdition(values(), record, settings::book.read(values()).value_or(40));
  if (formerBookPlace) return *formerBookPlace;
  const std::int32_t chapter = settings::chapter.read(values()).value_or(1);
  return {chapter - 1, record.chapterCount[static_cast<std::size_t>(book)]};
}

void MainPage::storeChapter(std::int32_t chapter) {
  settings::chapter.set(values(), chapter);
  formerBookPlace.reset();
}

MainPage::MainPage() : save(p::ApplicationData::Current().LocalSettings()) {
  InitializeComponent();

  mediaElementName->MediaEnded += p::bind(this, &MainPage::MediaElementName_MediaEnded);
  mediaElementName->MediaFailed += p::bind(this, &MainPage::MediaElementName_MediaFailed);
  mediaElementName->CurrentStateChanged += p::bind(this, &MainPage::MediaElementName_CurrentStateChanged);
  EnterStoryboard->Completed += p::bind(this, &MainPage::EnterStoryboard_Completed);
  ExitStoryboard->Completed += p::bind(this, &MainPage::ExitStoryboard_Completed);

  systemControls = &p::SystemMediaTransportControls::GetForCurrentView();
  systemControls->ButtonPressed += p::bind(this, &MainPage::systemControls_ButtonPressed);
  systemControls->IsPlayEnabled(true);
  systemControls->IsPauseEnabled(true);
  systemControls->IsNextEnabled(true);
  systemControls->IsPreviousEnabled(true);

  if (App::isXBox) applyConsoleLayout();

  // The first picture is one of 1 to 9; the slideshow then counts up from it.
  std::mt19937 generator(std::random_device{}());
  imageCount = std::uniform_int_distribution<std::int32_t>(1, 9)(generator);
  showPicture();
  fadeInAnimation->Duration(30'000ms);
  fadeOutAnimation->Duration(200ms);
  EnterStoryboard->Begin();

  createLanguageList();
  getUserPreferedLanguage();
  createComboBoxes();
  focusDivert();
  setAudio_Player_SpeedRate();
  setMediaSource();
}

MainPage::~MainPage() {
  // The transport controls outlive the page.
  if (systemControls) systemControls->ButtonPressed -= p::bind(this, &MainPage::systemControls_ButtonPressed);
}

MainPage::Hold::Hold(MainPage& page) : page_(&page), owner_(page.weak_from_this().lock()), life_(page.life_) {}

bool MainPage::Hold::held() {
  if (owner_) return true;
  if (life_.expired()) return false;
  owner_ = page_->weak_from_this().lock();
  return true;
}

void MainPage::InitializeComponent() {
  if (_contentLoaded) return;
  _contentLoaded = true;
  const p::Uri markup("ms-appx:///MainPage.xaml");
  p::Application::LoadComponent(*this, markup, p::ComponentResourceLocation::Application);

  const std::pair<const char*, bool> required[] = {
      {"mainGrid", mainGrid != nullptr},
      {"EnterStoryboard", EnterStoryboard != nullptr},
      {"ExitStoryboard", ExitStoryboard != nullptr},
      {"fadeOutAnimation", fadeOutAnimation != nullptr},
      {"fadeInAnimation", fadeInAnimation != nullptr},
      {"imageName", imageName != nullptr},
      {"focusDiversion", focusDiversion != nullptr},
      {"settingsButton", settingsButton != nullptr},
      {"fullScreenButton", fullScreenButton != nullptr},
      {"languageComboBox", languageComboBox != nullptr},
      {"bookComboBox", bookComboBox != nullptr},
      {"chapterComboBox", chapterComboBox != nullptr},
      {"mediaElementName", mediaElementName != nullptr},
      {"submitButton", submitButton != nullptr},
  };
  for (const auto& [name, present] : required)
    if (!present) throw p::MarkupError(markup.AbsoluteUri(), 0, std::string("the page needs an element named ") + name);
}

void MainPage::Connect(std::int32_t connectionId, const std::shared_ptr<p::Object>& target) {
  switch (connectionId) {
    case 79: mainGrid = p::as<p::Grid>(target); break;
    case 80: EnterStoryboard = p::as<p::Storyboard>(target); break;
    case 81: ExitStoryboard = p::as<p::Storyboard>(target); break;
    case 82: fadeOutAnimation = p::as<p::FadeOutThemeAnimation>(target); break;
    case 83: fadeInAnimation = p::as<p::FadeInThemeAnimation>(target); break;
    case 84: imageName = p::as<p::Image>(target); break;
    case 85: focusDiversion = p::as<p::Button>(target); break;
    case 86: p::as<p::Button>(target)->Click += p::bind(this, &MainPage::emailButton_Click); break;
    case 87: p::as<p::Button>(target)->Click += p::bind(this, &MainPage::rateButton_Click); break;
    case 88:
      settingsButton = p::as<p::Button>(target);
      settingsButton->Click += p::bind(this, &MainPage::settingsButton_Click);
      break;
    case 89:
      fullScreenButton = p::as<p::Button>(target);
      fullScreenButton->Click += p::bind(this, &MainPage::fullScreenButton_Click);
      break;
    case 90: p::as<p::Button>(target)->Click += p::bind(this, &MainPage::Button_Click); break;
    case 91: languageComboBox = p::as<p::ComboBox>(target); break;
    case 92: bookComboBox = p::as<p::ComboBox>(target); break;
    case 93: chapterComboBox = p::as<p::ComboBox>(target); break;
    case 94: p::as<p::Button>(target)->Click += p::bind(this, &MainPage::checkButton_Click); break;
    case 95: mediaElementName = p::as<p::MediaElement>(target); break;
    case 96: submitButton = p::as<p::TextBlock>(target); break;
    default: break;
  }
  _contentLoaded = true;
}

std::shared_ptr<p::IComponentConnector> MainPage::GetBindingConnector(std::int32_t, const std::shared_ptr<p::Object>&) {
  return nullptr;
}

// ---- Start-up ----

void MainPage::createLanguageList() {
  for (std::size_t index = 1; index <= offeredEditions.size(); ++index)
    languageList[index] = offeredEditions[index - 1].key;
}

void MainPage::getUserPreferedLanguage() {
  try {
    const auto languages = p::GlobalizationPreferences::Languages();
    userLang = p::Language(languages.at(0)).DisplayName();
  } catch (...) {
    userLang = "German";
  }

  // A stored value that would make a load or the settings dialog fail counts as missing: it is
  // reported, and the guess or the default takes its place, so that the page always starts.
  // Every other stored value stays as it is, read by the key's own rule.
  auto usable = [this](const auto& setting) {
    const auto text = setting.tryText(values());
    if (!text) return false;
    if (setting.accepts(*text)) return true;
    p::printDiagnostic("the stored " + std::string(setting.key()) + " " + p::quote(*text) +
                       " is not valid; using the default");
    return false;
  };

  if (!usable(settings::edition))
    settings::edition.setText(values(), std::to_string(guessEditionIndex(userLang.value_or(""))));
  const std::int32_t edition = settings::edition.get(values());
  bible_Language::current_Language = std::make_shared<const bible_Language_Class>(languageList[edition]);

  const auto orDefault = [&usable, this](const auto& setting) {
    if (!usable(setting)) setting.setDefault(values());
  };
  orDefault(settings::book);
  orDefault(settings::chapter);
  orDefault(settings::speed);
  orDefault(settings::advance);
}

void MainPage::applyConsoleLayout() {
  fullScreenButton->Visibility(p::Visibility::Collapsed);
  mediaElementName->Margin({0, -5, 0, -28});
  mediaElementName->Height(115);
  mediaElementName->Width(500);
  settingsButton->Margin({10, 90, 0, 0});
}

// ---- The lists ----

p::FireAndForget MainPage::createComboBoxes() {
  Hold run(*this);
  const std::uint64_t generation = ++rebuildGeneration;
  const std::int32_t curLang = settings::edition.get(values());
  std::int32_t curBook = settings::book.get(values());
  std::int32_t curChap = settings::chapter.get(values());

  // 1: a stored chapter beyond its book starts the book over.
  if (recordInUse().chapterCount[static_cast<std::size_t>(curBook)] < curChap) {
    settings::chapter.setDefault(values());
    curChap = 1;
  }
  const tirsel::Text setThisLan =
      curLang >= 0 && curLang < static_cast<std::int32_t>(languageList.size()) ? languageList[curLang] : tirsel::Text{};
  bible_Language::current_Language = std::make_shared<const bible_Language_Class>(setThisLan);
  submitButton->Text(recordInUse().get_submitText().str());
  nameControls(*this, recordInUse());

  // A rebuild that a newer one has overtaken stops at its next step: the newer one does it all
  // again from the newer choice, and a stale step would store or show the older one.
  co_await p::delay(100ms);  // the lists are refilled after two of these
  if (!run.held() || generation != rebuildGeneration) co_return;
  detachListHandlers();
  co_await p::delay(100ms);
  if (generation != rebuildGeneration) co_return;

  formerBookPlace.reset();  // the lists show the stored book from here on
  languageComboBox->Items().Clear();
  bookComboBox->Items().Clear();
  chapterComboBox->Items().Clear();
  const auto record = bible_Language::current_Language;
  for (std::int32_t index = 1; index <= static_cast<std::int32_t>(offeredEditions.size()); ++index) {
    const OfferedEdition& edition = offeredEditions[static_cast<std::size_t>(index - 1)];
    languageComboBox->Items().Append(
        listEntry(((*record).*edition.caption)().str() + std::string(edition.englishTag), index == curLang));
  }
  std::int32_t firstBook = 1;
  if (bible_Language::getIfOldAndNewTestamentExsist(setThisLan) != "All") {
    firstBook = 40;
    if (curBook < 40) {
      curBook = 40;
      settings::book.setText(values(), std::to_string(curBook));
    }
  }
  for (std::int32_t book = firstBook; book <= 66; ++book)
    bookComboBox->Items().Append(listEntry(record->bookName[static_cast<std::size_t>(book)].str(), book == curBook));
  const std::int32_t chapters = record->chapterCount[static_cast<std::size_t>(curBook)];
  for (std::int32_t chapter = 1; chapter <= chapters; ++chapter)
    chapterComboBox->Items().Append(
        listEntry(bible_Language::ConvertNumerals(std::to_string(chapter)), chapter == curChap));

  // The lists of an edition written right to left read right to left.
  const auto direction =
      bible_Language::isArabicTypeLanguage(setThisLan) ? p::FlowDirection::RightToLeft : p::FlowDirection::LeftToRight;
  for (p::ComboBox* list : {languageComboBox.get(), bookComboBox.get(), chapterComboBox.get()})
    list->FlowDirection(direction);

  co_await p::delay(100ms);
  if (generation != rebuildGeneration) co_return;
  showStoredChoice(values(), *languageComboBox, *bookComboBox, *chapterComboBox);
  attachListHandlers();
}

void MainPage::detachListHandlers() {
  languageComboBox->SelectionChanged -= p::bind(this, &MainPage::LanguageComboBox_SelectionChanged);
  bookComboBox->SelectionChanged -= p::bind(this, &MainPage::BookComboBox_SelectionChanged);
  chapterComboBox->SelectionChanged -= p::bind(this, &MainPage::ChapterComboBox_SelectionChanged);
}

void MainPage::attachListHandlers() {
  languageComboBox->SelectionChanged += p::bind(this, &MainPage::LanguageComboBox_SelectionChanged);
  bookComboBox->SelectionChanged += p::bind(this, &MainPage::BookComboBox_SelectionChanged);
  chapterComboBox->SelectionChanged += p::bind(this, &MainPage::ChapterComboBox_SelectionChanged);
}

// A change to no selection (a list being emptied) stores nothing.
void MainPage::LanguageComboBox_SelectionChanged(p::Object&, const p::SelectionChangedEventArgs&) {
  const std::int32_t position = languageComboBox->SelectedIndex();
  if (position < 0) return;
  settings::edition.set(values(), position + 1);
  createComboBoxes();
}

// The position counts from the first book of the list as it was built: right after an edition
// pick the list still shows the former edition's books while the new edition is already stored.
void MainPage::BookComboBox_SelectionChanged(p::Object&, const p::SelectionChangedEventArgs&) {
  const std::int32_t position = bookComboBox->SelectedIndex();
  if (position < 0) return;
  const bool bothTestaments = bookComboBox->Items().Size() == 66;
  formerBookPlace = chapterPlace();
  settings::book.set(values(), position + (bothTestaments ? 1 : 40));
  createComboBoxes();
}

void MainPage::ChapterComboBox_SelectionChanged(p::Object&, const p::SelectionChangedEventArgs&) {
  const std::int32_t position = chapterComboBox->SelectedIndex();
  if (position < 0) return;
  storeChapter(position + 1);
}

p::FireAndForget MainPage::focusDivert() {
  Hold run(*this);
  co_await p::delay(100ms);
  if (!run.held()) co_return;
  (void)focusDiversion->Focus(p::FocusState::Programmatic);
}

// ---- Playback ----

void MainPage::playAlgo() {
  pauseHeld = false;
  setAudio_Player_SpeedRate();
  setMediaSource();
  mediaElementName->Play();
  mediaElementName->AutoPlay(true);
}

void MainPage::setAudio_Player_SpeedRate() {
  const auto step = settings::speed.read(values());
  mediaElementName->DefaultPlaybackRate(playbackRate(step.value_or(-1)));
}

p::FireAndForget MainPage::setMediaSource() {
  Hold run(*this);
  const bible_Language_Class& record = recordInUse();
  const std::int32_t book = bookOfEdition(values(), record, settings::book.get(values()));
  const std::int32_t chapter = settings::chapter.get(values());
  const std::string theSource = chapterAddress(App::audioHost, record.get_xmlName().view(),
                                               bible_Language::getEnglishBibleName(book).view(), chapter);
  // The media controls name what this load plays, so their texts come from the same choice as
  // its address, not from one made while it waits.
  const std::string title = record.bookName[static_cast<std::size_t>(book)].str() + " " +
                            bible_Language::ConvertNumerals(settings::chapter.text(values()));
  const std::string artist = record.get_bibleNameInOwnLanguage().str() + " [" + record.get_bibleVersion().str() + "]";
  mediaElementName->Stop();
  mediaElementName->Source(std::nullopt);

  co_await p::delay(1000ms);
  if (!run.held()) co_return;
  mediaElementName->Source(p::Uri(theSource));
  if (pauseHeld) mediaElementName->Pause();
  UpdateSongInfoManually(title, artist);
}

void MainPage::UpdateSongInfoManually(const std::string& title, const std::string& artist) {
  p::SystemMediaTransportControlsDisplayUpdater& updater = systemControls->DisplayUpdater();
  updater.Type = p::MediaPlaybackType::Music;
  updater.MusicProperties().Title = title;
  updater.MusicProperties().Artist = artist;
  updater.Update();
}

void MainPage::MediaElementName_MediaEnded(p::Object&, const p::RoutedEventArgs&) {
  if (!settings::advance.get(values())) return;
  storeChapter(nextChapter());
  createComboBoxes();
  playAlgo();
}

p::FireAndForget MainPage::MediaElementName_MediaFailed(p::Object&, const p::ExceptionRoutedEventArgs&) {
  Hold run(*this);
  const auto box = p::MessageDialog::create(recordInUse().get_error().str());
  (void)co_await box->ShowAsync();
}

void MainPage::MediaElementName_CurrentStateChanged(p::Object&, const p::RoutedEventArgs&) {
  switch (mediaElementName->CurrentState()) {
    case p::MediaElementState::Closed: systemControls->PlaybackStatus(p::MediaPlaybackStatus::Closed); break;
    case p::MediaElementState::Playing: systemControls->PlaybackStatus(p::MediaPlaybackStatus::Playing); break;
    case p::MediaElementState::Stopped: systemControls->PlaybackStatus(p::MediaPlaybackStatus::Stopped); break;
    default: systemControls->PlaybackStatus(p::MediaPlaybackStatus::Paused); break;
  }
}

// ---- Transport controls ----

// Raised off the UI thread: only the button is read here, everything else runs on the UI thread.
p::FireAndForget MainPage::systemControls_ButtonPressed(
    p::SystemMediaTransportControls&, const p::SystemMediaTransportControlsButtonPressedEventArgs& args) {
  void (MainPage::*action)() = nullptr;
  switch (args.Button) {
    case p::SystemMediaTransportControlsButton::Play: action = &MainPage::playAction; break;
    case p::SystemMediaTransportControlsButton::Pause: action = &MainPage::pauseAction; break;
    case p::SystemMediaTransportControlsButton::Next: action = &MainPage::nextAction; break;
    case p::SystemMediaTransportControlsButton::Previous: action = &MainPage::previousAction; break;
    default: co_return;
  }
  // A named callback: g++ 12 destroys an init-capture of a lambda written inside a co_await
  // expression twice.
  auto work = [this, action, run = Hold(*this)]() mutable {
    if (run.held()) (this->*action)();
  };
  co_await Dispatcher()->RunAsync(p::CoreDispatcherPriority::Normal, std::move(work));
}

// Without a source, or with one whose load failed, the stored chapter is loaded and played, as the
// play button does; otherwise the loaded chapter resumes.
void MainPage::playAction() {
  pauseHeld = false;
  if (!mediaElementName->Source() || mediaElementName->CurrentState() == p::MediaElementState::Closed)
    playAlgo();
  else
    mediaElementName->Play();
}

// A pause holds until the next play: a chapter still being loaded opens paused.
void MainPage::pauseAction() {
  pauseHeld = true;
  mediaElementName->Pause();
}

std::int32_t MainPage::nextChapter() {
  const auto [selected, count] = chapterPlace();
  return selected + 1 < count ? selected + 2 : 1;
}

void MainPage::nextAction() {
  storeChapter(nextChapter());
  createComboBoxes();
  playAlgo();
}

void MainPage::previousAction() {
  const auto [selected, count] = chapterPlace();
  const std::int32_t previous = selected > 0 ? selected : count;
  storeChapter(previous);
  createComboBoxes();
  playAlgo();
}

// ---- Slideshow ----

void MainPage::showPicture() {
  imageName->Source(
      std::make_shared<p::BitmapImage>(p::Uri("ms-appx:///images/" + std::to_string(imageCount) + ".jpg")));
}

void MainPage::EnterStoryboard_Completed(p::Object&, const p::RoutedEventArgs&) { ExitStoryboard->Begin(); }

void MainPage::ExitStoryboard_Completed(p::Object&, const p::RoutedEventArgs&) {
  imageCount += 1;
  showPicture();
  if (imageCount >= 10) imageCount = 0;
  EnterStoryboard->Begin();
}

// ---- Buttons and the settings dialog ----

void MainPage::checkButton_Click(p::Object&, const p::RoutedEventArgs&) { playAlgo(); }

p::FireAndForget MainPage::settingsButton_Click(p::Object&, const p::RoutedEventArgs&) {
  Hold run(*this);  // the dialog's slider and check box call the page while it is open
  const bible_Language_Class& record = recordInUse();
  auto dialog = std::make_shared<p::ContentDialog>();
  dialog->CloseButtonText(record.get_close().str());
  dialog->Width(500);
  auto panel = std::make_shared<p::StackPanel>();

  auto speedCaption = std::make_shared<p::TextBlock>();
  speedCaption->TextWrapping(p::TextWrapping::Wrap);
  speedCaption->FontSize(25);
  speedCaption->Margin({0, 0, 0, 10});
  speedCaption->Text(record.get_audioSpeedRateText().str());

  auto slider = std::make_shared<p::Slider>();
  slider->Minimum(0);
  slider->Maximum(10);
  slider->Value(settings::speed.get(values()));
  slider->ValueChanged += p::bind(this, &MainPage::AudioSlider_ValueChanged);

  auto advanceCaption = std::make_shared<p::TextBlock>();
  advanceCaption->TextWrapping(p::TextWrapping::Wrap);
  advanceCaption->FontSize(25);
  advanceCaption->Text(record.get_reloadNextChapterAudio().str());
  advanceCaption->Margin({0, 20, 0, 0});

  auto advance = std::make_shared<p::CheckBox>();
  advance->Margin({0, 10, 0, 0});
  advance->Checked += p::bind(this, &MainPage::NextChapterCheckBox_Checked);
  advance->Unchecked += p::bind(this, &MainPage::NextChapterCheckBox_Unchecked);
  advance->IsChecked(settings::advance.get(values()));
  nameSettingsControls(*slider, *advance, record);

  panel->Children().Append(speedCaption);
  panel->Children().Append(slider);
  panel->Children().Append(advanceCaption);
  panel->Children().Append(advance);
  dialog->Content(panel);

  (void)co_await dialog->ShowAsync();
}

void MainPage::AudioSlider_ValueChanged(p::Object&, const p::RangeBaseValueChangedEventArgs& e) {
  settings::speed.set(values(), e.NewValue);
  playAlgo();
}

void MainPage::NextChapterCheckBox_Checked(p::Object&, const p::RoutedEventArgs&) {
  settings::advance.set(values(), true);
}

void MainPage::NextChapterCheckBox_Unchecked(p::Object&, const p::RoutedEventArgs&) {
  settings::advance.set(values(), false);
}

void MainPage::fullScreenButton_Click(p::Object&, const p::RoutedEventArgs&) {
  const bool fullScreen = p::ApplicationView::GetForCurrentView().IsFullScreenMode();
  p::ApplicationView& view = p::ApplicationView::GetForCurrentView();
  if (fullScreen)
    view.ExitFullScreenMode();
  else
    (void)view.TryEnterFullScreenMode();
}

p::FireAndForget MainPage::emailButton_Click(p::Object&, const p::RoutedEventArgs&) {
  if (!App::isXBox) {
    p::EmailMessage message;
    message.To.push_back(p::EmailRecipient{App::emailAddress, {}});
    message.Subject = "W11: Harkwell";
    co_await p::EmailManager::ShowComposeNewEmailAsync(message);
    co_return;
  }
  const auto box = p::MessageDialog::create(App::emailAddress);
  try {
    (void)co_await box->ShowAsync();
  } catch (...) {
    // A console that cannot show the address shows nothing.
  }
}

p::FireAndForget MainPage::rateButton_Click(p::Object&, const p::RoutedEventArgs&) {
  const p::Uri review("ms-windows-store://review/?ProductId=" + App::storeLink);
  (void)co_await p::Launcher::LaunchUriAsync(review);
}

p::FireAndForget MainPage::Button_Click(p::Object&, const p::RoutedEventArgs&) {
  const p::Uri site{std::string(fixed::webSiteAddress)};
  (void)co_await p::Launcher::LaunchUriAsync(site);
}

}  // namespace Sonavel
