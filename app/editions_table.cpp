#include "editions_table.hpp"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace Sonavel {

using K = bible_Language;
using R = bible_Language_Class;

const std::array<OfferedEdition, 54> offeredEditions = {{
    {K::classRussianSynodal, &R::get_fromSelfToRussianSynodal, " [Russian]"},
    {K::classBelarusian, &R::get_fromSelfToBelarusian, " [Belarusian]"},
    {K::classUkrainian, &R::get_fromSelfToUkrainian, " [Ukrainian]"},
    {K::classPolish, &R::get_fromSelfToPolish, " [Polish]"},
    {K::classSerbian, &R::get_fromSelfToSerbian, " [Serbian]"},
    {K::classBulgarian, &R::get_fromSelfToBulgarian, " [Bulgarian]"},
    {K::classSlovakian, &R::get_fromSelfToSlovakian, " [Slovakian]"},
    {K::classCzech, &R::get_fromSelfToCzech, " [Czech]"},
    {K::classRomanian, &R::get_fromSelfToRomanian, " [Romanian]"},
    {K::classAzerbaijan, &R::get_fromSelfToAzerbaijan, " [Azerbaijan]"},
    {K::classAlbanian, &R::get_fromSelfToAlbanian, " [Albanian]"},
    {K::classCroatian, &R::get_fromSelfToCroatian, " [Croatian]"},
    {K::classLatvian, &R::get_fromSelfToLatvian, " [Latvian]"},
    {K::classLithuanian, &R::get_fromSelfToLithuanian, " [Lithuanian]"},
    {K::classHungarian, &R::get_fromSelfToHungarian, " [Hungarian]"},
    {K::classFinnish, &R::get_fromSelfToFinnish, " [Finnish]"},
    {K::classNorwegian, &R::get_fromSelfToNorwegian, " [Norwegian]"},
    {K::classSwedish, &R::get_fromSelfToSwedish, " [Swedish]"},
    {K::classGreek, &R::get_fromSelfToGreek, " [Greek]"},
    {K::classHebrew, &R::get_fromSelfToHebrew, " [Hebrew]"},
    {K::classGerman, &R::get_fromSelfToGerman, " [German]"},
    {K::classFrench, &R::get_fromSelfToFrench, " [French]"},
    {K::classItalian, &R::get_fromSelfToItalian, " [Italian]"},
    {K::classSpanish, &R::get_fromSelfToSpanish, " [Spanish]"},
    {K::classPortuguese, &R::get_fromSelfToPortuguese, " [Portuguese]"},
    {K::classKiche, &R::get_fromSelfToKiche, " [Kiche]"},
    {K::classQeqchi, &R::get_fromSelfToQeqchi, " [Qeqchi]"},
    {K::classMalaysian, &R::get_fromSelfToMalaysian, " [Malaysian]"},
    {K::classPapuaNewGuinea, &R::get_fromSelfToPapuaNewGuinea, " [Papua New Guinea]"},
    {K::classTurkish, &R::get_fromSelfToTurkish, " [Turkish]"},
    {K::classHindi, &R::get_fromSelfToHindi, " [Hindi]"},
    {K::classKannada, &R::get_fromSelfToKannada, " [Kannada]"},
    {K::classMarathi, &R::get_fromSelfToMarathi, " [Marathi]"},
    {K::classTelugu, &R::get_fromSelfToTelugu, " [Telugu]"},
    {K::classBurmese, &R::get_fromSelfToBurmese, " [Burmese]"},
    {K::classNepali, &R::get_fromSelfToNepali, " [Nepali]"},
    {K::classCebuano, &R::get_fromSelfToCebuano, " [Cebuano]"},
    {K::classTagalog, &R::get_fromSelfToTagalog, " [Tagalog]"},
    {K::classCambodianKhmer, &R::get_fromSelfToCambodianKhmer, " [Khmer]"},
    {K::classThai, &R::get_fromSelfToThai, " [Thai]"},
    {K::classNiger, &R::get_fromSelfToNiger, " [Nigerian]"},
    {K::classMadagascar, &R::get_fromSelfToMadagascar, " [Madagascar]"},
    {K::classHaitian, &R::get_fromSelfToHaitian, " [Haitian]"},
    {K::classArabic, &R::get_fromSelfToArabic, " [Arabic]"},
    {K::classPersian, &R::get_fromSelfToPersian, " [Persian]"},
    {K::classIndonesian, &R::get_fromSelfToIndonesian, " [Indonesian]"},
    {K::classVietnamese, &R::get_fromSelfToVietnamese, " [Vietnamese]"},
    {K::classChineseSimplified, &R::get_fromSelfToChineseSimplified, " [Chinese Simplified]"},
    {K::classChineseTraditional, &R::get_fromSelfToChineseTraditional, " [Chinese Traditional]"},
    {K::classJapanese, &R::get_fromSelfToJapanese, " [Japanese]"},
    {K::classKorean, &R::get_fromSelfToKorean, " [Korean]"},
    {K::classEnglishKJ, &R::get_fromSelfToEnglishKJ, " [English KJ]"},
    {K::classEnglishASV, &R::get_fromSelfToEnglishASV, " [English ASV]"},
    {K::classLatin, &R::get_fromSelfToLatin, " [Latin]"},
}};

namespace {

// Rows in test order: the names sought (a second one may be empty) and the edition index.
struct Guess {
  std::string_view first;
  std::string_view second;
  int index;
};

constexpr Guess guesses[] = {
    {"russian", "", 1},     {"Belarusian", "", 2},    {"Ukrainian", "", 3},       {"Polish", "", 4},
    {"Serbian", "", 5},     {"Bulgarian", "", 6},     {"Slovakian", "", 7},       {"Czech", "", 8},
    {"Romanian", "", 9},    {"Azerbaijan", "", 10},   {"Albanian", "", 11},       {"Croatian", "", 12},
    {"Latvian", "", 13},    {"Lithuanian", "", 14},   {"Hungarian", "", 15},      {"Finnish", "", 16},
    {"Norwegian", "", 17},  {"Swedish", "", 18},      {"Greek", "", 19},          {"Hebrew", "", 20},
    {"German", "", 21},     {"French", "", 22},       {"Italian", "", 23},        {"Spanish", "", 24},
    {"Portuguese", "", 25}, {"Kiche", "K'iche'", 26}, {"Qeqchi", "", 27},         {"Malaysian", "Malay", 28},
    {"Papua", "", 29},      {"Turkish", "", 30},      {"Hindi", "", 31},          {"Kannada", "", 32},
    {"Marathi", "", 33},    {"Telugu", "", 34},       {"Burmese", "Myanmar", 35}, {"Nepali", "", 36},
    {"Cebuano", "", 37},    {"Tagalog", "", 38},      {"Khmer", "", 39},          {"Thai", "", 40},
    {"Niger", "", 41},      {"Madagascar", "", 42},   {"Haitian", "", 43},        {"Arabic", "", 44},
    {"Persian", "", 45},    {"Indonesian", "", 46},   {"Vietnamese", "", 47},     {"Chinese", "", 48},
    {"Taiwan", "", 49},     {"Japanese", "", 50},     {"Korean", "", 51},         {"English", "", 52},
    {"Latin", "", 54},
};

// Letters that the platform's English names write where the table writes an apostrophe
// ("K\u02BCiche\u02BC (Guatemala)"), in UTF-8.
constexpr std::string_view apostropheLike[] = {
    "\u02BC",  // modifier letter apostrophe
    "\u2019",  // right single quotation mark
    "\u02BB",  // modifier letter turned comma
};

std::string withPlainApostrophes(std::string_view name) {
  std::string folded;
  folded.reserve(name.size());
  while (!name.empty()) {
    const auto* like = std::find_if(std::begin(apostropheLike), std::end(apostropheLike),
                                    [name](std::string_view letter) { return name.starts_with(letter); });
    if (like != std::end(apostropheLike)) {
      folded += '\'';
      name.remove_prefix(like->size());
    } else {
      folded += name.front();
      name.remove_prefix(1);
    }
  }
  return folded;
}

}  // namespace

int guessEditionIndex(std::string_view userLanguageName) {
  const std::string name = withPlainApostrophes(userLanguageName);
  for (const Guess& guess : guesses) {
    if (name.find(guess.first) != std::string::npos) return guess.index;
    if (!guess.second.empty() && name.find(guess.second) != std::string::npos) return guess.index;
  }
  return 52;
}

double playbackRate(double step) noexcept {
  for (std::size_t i = 0; i < speedRates.size(); ++i)
    if (step == static_cast<double>(i)) return speedRates[i];
  return 1.0;
}

std::string chapterText(std::int32_t chapter) {
  std::string digits = std::to_string(chapter);
  if (chapter < 10) return "00" + digits;
  if (chapter < 100) return "0" + digits;
  return digits;
}

std::string folderName(std::string_view name, bool removeBlanks) {
  std::string folder;
  folder.reserve(name.size());
  for (const char ch : name) {
    if (removeBlanks && ch == ' ') continue;
    folder += (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
  }
  return folder;
}

std::string chapterAddress(std::string_view host, std::string_view editionKey, std::string_view englishBookName,
                           std::int32_t chapter) {
  std::string address = "https://";
  address += host;
  address += ":81/Harkwell/";
  address += folderName(editionKey, false);
  address += '/';
  address += folderName(englishBookName, true);
  address += '/';
  address += chapterText(chapter);
  address += ".mp3";
  return address;
}

}  // namespace Sonavel
