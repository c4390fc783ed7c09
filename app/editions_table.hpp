// The page's fixed tables: the offered editions with their English tags, the first-start guess
// of the edition from the user's language name, the speed steps, and the chapter address.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tirsel/bible_language.hpp"

namespace Sonavel {

using tirsel::bible_Language;
using tirsel::bible_Language_Class;
using tirsel::Text;

// One offered edition: its key, the record text that names it in the edition in use, and the
// English tag that follows that name in the edition list.
struct OfferedEdition final {
  Text key;
  Text (bible_Language_Class::*caption)() const noexcept;
  std::string_view englishTag;
};

// Edition index i (1-54) is entry i - 1.
extern const std::array<OfferedEdition, 54> offeredEditions;

// The edition index guessed from the display name of the user's first language (1-54); 52
// (English KJ) when no name of the table occurs in it. Case-sensitive, no culture rules; the
// apostrophe-like letters U+02BC, U+2019 and U+02BB of the name count as "'".
int guessEditionIndex(std::string_view userLanguageName);

// The playback rates of the speed steps 0-10, slowest first; step 5 is normal speed.
inline constexpr std::array<double, 11> speedRates = {0.3, 0.4, 0.5, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0};

// The playback rate of a stored speed step: 0-10 by exact equality, 1.0 for anything else.
double playbackRate(double step) noexcept;

// The chapter number with "00" before a number below 10 and "0" before one from 10 to 99 ("007",
// "042", "150", "1000"); a negative number is below 10 too: -5 gives "00-5".
std::string chapterText(std::int32_t chapter);

// Lower-cases ASCII letters only: edition keys and English book names are ASCII folder names
// on the audio server, the same under every locale.
std::string folderName(std::string_view name, bool removeBlanks);

// "https://<host>:81/Harkwell/<edition>/<book>/<NNN>.mp3"
std::string chapterAddress(std::string_view host, std::string_view editionKey, std::string_view englishBookName,
                           std::int32_t chapter);

}  // namespace Sonavel
