// The names that screen readers give the page's controls, and their tooltips, in the language of the
// edition in use: taken from the edition record's own texts where it has a word for the control,
// plain English words where it has none.
#pragma once

#include "sonavel/platform/elements.hpp"
#include "tirsel/bible_language.hpp"

namespace Sonavel {

// Names every control under `root` that the page markup marks with an automation id, and the
// player's transport bar, from `record`. Called again for each new record, it renames them.
void nameControls(sonavel::platform::UIElement& root, const tirsel::bible_Language::bible_Language_Class& record);

// Names the settings dialog's speed slider and automatic-advance check box from `record`; the
// slider's value reads as the speed it stands for ("1.0×"), not as its step.
void nameSettingsControls(sonavel::platform::Slider& speed, sonavel::platform::CheckBox& advance,
                          const tirsel::bible_Language::bible_Language_Class& record);

}  // namespace Sonavel
