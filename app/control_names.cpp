#include "control_names.hpp"

#include <charconv>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "editions_table.hpp"
#include "sonavel/platform/media.hpp"

namespace Sonavel {

namespace p = sonavel::platform;

namespace {

using RecordText = Text (bible_Language_Class::*)() const noexcept;

// A control of the page markup, by its automation id, and the record text that names it; the
// English words stand in where the record has none.
struct ControlName final {
  std::string_view automationId;
  RecordText text;
  std::string_view english;
};

constexpr ControlName kPageControls[] = {
    {"editions", &bible_Language_Class::get_languageText, "Language"},
    {"books", &bible_Language_Class::get_books, "Books"},
    {"chapters", nullptr, "Chapter"},
    {"play", nullptr, "Play"},
    {"feedback", &bible_Language_Class::get_feedback, "Feedback"},
    {"review", &bible_Language_Class::get_rateApp, "Rate App"},
    {"settings", &bible_Language_Class::get_settings, "Settings"},
    {"fullScreen", &bible_Language_Class::get_fullScreen, "Full Screen"},
    {"webSite", &bible_Language_Class::get_homeText, "Home"},
    // The button that holds the focus after start does nothing itself; a screen reader names the
    // place the user starts from, and the next Tab leads to the edition list.
    {"focusDiversion", &bible_Language_Class::get_bibleSelection, "Bible Selection"},
};

std::string textOr(const bible_Language_Class& record, RecordText text, std::string_view english) {
  if (text != nullptr) {
    const Text found = (record.*text)();
    if (!found.view().empty()) return found.str();
  }
  return std::string(english);
}

void name(p::UIElement& element, const std::string& text) {
  p::AutomationProperties::SetName(element, text);
  p::ToolTipService::SetToolTip(element, text);
}

// Every element under `element`, itself first.
template <class Visit>
void eachElement(p::UIElement& element, Visit&& visit) {
  visit(element);
  if (auto* panel = dynamic_cast<p::Panel*>(&element)) {
    for (const auto& child : panel->Children()) eachElement(*child, visit);
  } else if (auto* content = dynamic_cast<p::ContentControl*>(&element)) {
    if (const auto* inner = std::get_if<std::shared_ptr<p::UIElement>>(&content->Content()); inner && *inner)
      eachElement(**inner, visit);
  } else if (auto* page = dynamic_cast<p::Page*>(&element); page && page->Content()) {
    eachElement(*page->Content(), visit);
  }
}

// A speed step as the rate it plays at: "1.0×" for step 5, with a decimal point whatever the
// process's locale.
class SpeedText final : public p::IValueConverter {
 public:
  std::string Convert(double step) const override {
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, playbackRate(step), std::chars_format::fixed, 1);
    return std::string(digits, written.ptr) + "\u00D7";
  }
};

}  // namespace

void nameControls(p::UIElement& root, const bible_Language_Class& record) {
  eachElement(root, [&record](p::UIElement& element) {
    if (auto* player = dynamic_cast<p::MediaElement*>(&element)) {
      p::TransportControlsNames names;
      names.Volume = textOr(record, &bible_Language_Class::get_audioVolume, names.Volume);
      player->TransportControlsNames(std::move(names));
      return;
    }
    const std::string& id = p::AutomationProperties::GetAutomationId(element);
    for (const ControlName& control : kPageControls)
      if (id == control.automationId) name(element, textOr(record, control.text, control.english));
  });
}

void nameSettingsControls(p::Slider& speed, p::CheckBox& advance, const bible_Language_Class& record) {
  name(speed, textOr(record, &bible_Language_Class::get_audioSpeedRateText, "Speed"));
  speed.ThumbToolTipValueConverter(std::make_shared<const SpeedText>());
  name(advance, textOr(record, &bible_Language_Class::get_reloadNextChapterAudio, "Play the next chapter"));
}

}  // namespace Sonavel
