// The catalogue's fixed lookups: native digits for chapter numbers, English book names for the
// audio addresses, testament coverage for the book list, and the web site's lookups.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tirsel/bible_language.hpp"

namespace tirsel {
namespace {

// A script's digits are the ten code points from its zero up. The first rule one of whose names
// stands anywhere in the key of the edition in use (case-sensitive) gives its digits.
struct DigitRule final {
  std::array<std::string_view, 3> names;  // unused names stay empty
  char32_t zero;
};

constexpr std::array<DigitRule, 13> digitRules = {{
    {{"Bengali"}, 0x09E6},                     // Bengali digits
    {{"Gujarati"}, 0x0AE6},                    // Gujarati digits
    {{"Burmese"}, 0x1040},                     // Myanmar digits
    {{"Khmer"}, 0x17E0},                       // Khmer digits
    {{"Thai"}, 0x0E50},                        // Thai digits
    {{"Hindi", "Marathi", "Nepali"}, 0x0966},  // Devanagari digits
    {{"Telugu"}, 0x0C66},                      // Telugu digits
    {{"Kannada"}, 0x0CE6},                     // Kannada digits
    {{"Odia"}, 0x0B66},                        // Oriya digits
    {{"Tamil"}, 0x0BE6},                       // Tamil digits
    {{"Arabic"}, 0x0660},                      // Arabic-Indic digits
    {{"Persian", "Urdu"}, 0x06F0},             // Extended Arabic-Indic digits
    {{"Malayalam"}, 0x0D66},                   // Malayalam digits
}};

// Keys of the editions that hold only the New Testament.
// clang-format off
constexpr std::array<Text, 77> newTestamentOnly = {
    bible_Language::classLatvian, bible_Language::classBasque, bible_Language::classJamaican,
    bible_Language::classNahuatl, bible_Language::classKiche, bible_Language::classQuechuan,
    bible_Language::classGujarati, bible_Language::classWolaytta, bible_Language::classDinka,
    bible_Language::classAlgerian, bible_Language::classEwe, bible_Language::classMorocco,
    bible_Language::classRomani, bible_Language::classGambian, bible_Language::classKurdish,
    bible_Language::classBengali, bible_Language::classUrdu, bible_Language::classPunjabi,
    bible_Language::classAramaic, bible_Language::classCoptic, bible_Language::classCopticSahidic,
    bible_Language::classArmenian, bible_Language::classMalaysian, bible_Language::classPapuaNewGuinea,
    bible_Language::classCzech, bible_Language::classSlovenian, bible_Language::classGreek,
    bible_Language::classDanish1819, bible_Language::classPortuguese, bible_Language::classTurkish,
    bible_Language::classNepali, bible_Language::classCambodianKhmer2012,
    bible_Language::classCambodianKhmer, bible_Language::classEthiopiaAmharic, bible_Language::classJapanese,
    bible_Language::classUkrainian, bible_Language::classEnglishASV, bible_Language::classCroatian,
    bible_Language::classLithuanian, bible_Language::classHungarian, bible_Language::classFinnish,
    bible_Language::classNorwegian, bible_Language::classSwedish, bible_Language::classGerman,
    bible_Language::classFrench, bible_Language::classQeqchi, bible_Language::classNewZealand,
    bible_Language::classHindi, bible_Language::classHindiERV, bible_Language::classOdia,
    bible_Language::classKannada, bible_Language::classMalayalam, bible_Language::classTamil,
    bible_Language::classTelugu, bible_Language::classBurmese, bible_Language::classCebuano,
    bible_Language::classTagalog, bible_Language::classKazakhstan, bible_Language::classThai,
    bible_Language::classNiger, bible_Language::classSwahili, bible_Language::classShona,
    bible_Language::classMadagascar, bible_Language::classHaitian, bible_Language::classArabic,
    bible_Language::classPersian, bible_Language::classIndonesian, bible_Language::classVietnamese,
    bible_Language::classChineseSimplified, bible_Language::classChineseTraditional,
    bible_Language::classKorean, bible_Language::classLatin, bible_Language::classWelsh,
    bible_Language::classDutch, bible_Language::classXhosa, bible_Language::classSerbian,
    bible_Language::classSlovakian
};
// clang-format on

// The web site's language order: the entry at index i has position i + 1.
// clang-format off
constexpr std::array<Text, 162> websiteOrder = {
    bible_Language::classRussianSynodal, bible_Language::classBelarusian, bible_Language::classUkrainian,
    bible_Language::classPolish, bible_Language::classPolishGdansk, bible_Language::classSerbian,
    bible_Language::classSerbianLatin, bible_Language::classBulgarian, bible_Language::classBulgarian1914,
    bible_Language::classSlovakian, bible_Language::classCzech, bible_Language::classCzechEkumenicky,
    bible_Language::classCzechKralichka1613, bible_Language::classCzechKralichka1998,
    bible_Language::classRomanian, bible_Language::classAzerbaijan, bible_Language::classAzerbaijanSouth,
    bible_Language::classArmenian, bible_Language::classAlbanian, bible_Language::classSlovenian,
    bible_Language::classSlovenian1882, bible_Language::classCroatian, bible_Language::classEstonian,
    bible_Language::classLatvian, bible_Language::classLatvianGluck, bible_Language::classLithuanian,
    bible_Language::classHungarian, bible_Language::classHungarianKaroli, bible_Language::classFinnish,
    bible_Language::classFinnish1776, bible_Language::classFinnish1992, bible_Language::classNorwegian,
    bible_Language::classNorwegian1921, bible_Language::classSwedish, bible_Language::classSwedish1873,
    bible_Language::classSwedishFolk, bible_Language::classIcelandic, bible_Language::classGreek,
    bible_Language::classGreekGNT, bible_Language::classGreekModern1904, bible_Language::classGreekFPB,
    bible_Language::classHebrew, bible_Language::classGerman, bible_Language::classGerman1545,
    bible_Language::classGermanElber1905, bible_Language::classGermanLuther1912, bible_Language::classDutch,
    bible_Language::classDutch1939, bible_Language::classDutch2007, bible_Language::classDanish,
    bible_Language::classDanish1819, bible_Language::classWelsh, bible_Language::classFrench,
    bible_Language::classFrenchDarby, bible_Language::classFrenchJerusalem,
    bible_Language::classFrenchVigouroux, bible_Language::classBasque, bible_Language::classItalian,
    bible_Language::classItalianLaNuovaDiodati, bible_Language::classItalianRiveduta,
    bible_Language::classSpanish, bible_Language::classSpanish1569, bible_Language::classSpanish1989,
    bible_Language::classJamaican, bible_Language::classPortuguese,
    bible_Language::classPortugueseAlmeida1628, bible_Language::classPortugueseAlmeida1753,
    bible_Language::classPortugueseCAP, bible_Language::classPortugueseVFL, bible_Language::classNahuatl,
    bible_Language::classKiche, bible_Language::classQeqchi, bible_Language::classQuechuan,
    bible_Language::classNewZealand, bible_Language::classMalaysian, bible_Language::classPapuaNewGuinea,
    bible_Language::classPapuaNewGuineaTokPisin, bible_Language::classTurkish,
    bible_Language::classTurkishHADI, bible_Language::classHindi, bible_Language::classHindiERV,
    bible_Language::classGujarati, bible_Language::classKannada, bible_Language::classMalayalam,
    bible_Language::classMarathi, bible_Language::classOdia, bible_Language::classTamil,
    bible_Language::classTelugu, bible_Language::classBurmese, bible_Language::classNepali,
    bible_Language::classNepaliTamang, bible_Language::classFilipino, bible_Language::classCebuano,
    bible_Language::classTagalog, bible_Language::classCambodianKhmer,
    bible_Language::classCambodianKhmer2012, bible_Language::classKazakhstan, bible_Language::classThai,
    bible_Language::classAfrikaans, bible_Language::classXhosa, bible_Language::classZulu,
    bible_Language::classSotho, bible_Language::classEthiopiaAmharic,
    bible_Language::classEthiopiaAmharicDawro, bible_Language::classEthiopiaAmharicGofa,
    bible_Language::classEthiopiaAmharicGamo, bible_Language::classEthiopiaAmharicTigrinya,
    bible_Language::classWolaytta, bible_Language::classNiger, bible_Language::classDinka,
    bible_Language::classAlgerian, bible_Language::classEwe, bible_Language::classSwahili,
    bible_Language::classMorocco, bible_Language::classSomalian, bible_Language::classShona,
    bible_Language::classMadagascar, bible_Language::classRomani, bible_Language::classGambian,
    bible_Language::classKurdish, bible_Language::classHaitian, bible_Language::classBengali,
    bible_Language::classBengali2017, bible_Language::classUrdu, bible_Language::classUrdu2017,
    bible_Language::classPunjabi, bible_Language::classArabic, bible_Language::classArabicSVD,
    bible_Language::classPersian, bible_Language::classPersianDari, bible_Language::classIndonesian,
    bible_Language::classIndonesianBIS, bible_Language::classIndonesianTL,
    bible_Language::classIndonesianVMD, bible_Language::classVietnamese, bible_Language::classVietnameseERV,
    bible_Language::classVietnameseNVB, bible_Language::classChineseSimplified,
    bible_Language::classChineseTraditional, bible_Language::classChineseSimplifiedNew,
    bible_Language::classChineseTraditionalNew, bible_Language::classChineseTraditionalERV,
    bible_Language::classJapanese, bible_Language::classJapanese1965, bible_Language::classKorean,
    bible_Language::classKoreanAEB, bible_Language::classKoreanKLB, bible_Language::classKoreanTKV,
    bible_Language::classEnglishESV, bible_Language::classEnglishNASB, bible_Language::classEnglishNIV,
    bible_Language::classEnglishNLT, bible_Language::classEnglishAmplified,
    bible_Language::classEnglishDarby, bible_Language::classEnglishASV, bible_Language::classEnglishNKJ,
    bible_Language::classEnglishKJ, bible_Language::classAramaic, bible_Language::classLatin,
    bible_Language::classEsperanto, bible_Language::classCoptic, bible_Language::classCopticSahidic
};
// clang-format on

// Keys of the Arabic, Persian, Urdu, Hebrew and Aramaic editions.
// clang-format off
constexpr std::array<Text, 8> arabicType = {
    bible_Language::classArabic, bible_Language::classArabicSVD, bible_Language::classPersian,
    bible_Language::classPersianDari, bible_Language::classUrdu, bible_Language::classUrdu2017,
    bible_Language::classHebrew, bible_Language::classAramaic
};
// clang-format on

// January to December.
// clang-format off
constexpr std::array<Text, 12> englishMonths = {
    Text{"January"}, Text{"February"}, Text{"March"}, Text{"April"}, Text{"May"}, Text{"June"}, Text{"July"},
    Text{"August"}, Text{"September"}, Text{"October"}, Text{"November"}, Text{"December"}
};
// clang-format on

constexpr Text onlyNewTestament{"OnlyNew"};
constexpr Text bothTestaments{"All"};
constexpr Text noMonth{""};

constexpr bool pairwiseDistinct(std::span<const Text> keys) {
  for (std::size_t i = 0; i < keys.size(); ++i)
    for (std::size_t j = i + 1; j < keys.size(); ++j)
      if (keys[i].view() == keys[j].view()) return false;  // keys are never null
  return true;
}
static_assert(pairwiseDistinct(newTestamentOnly), "a key listed twice among the New-Testament-only editions");
static_assert(pairwiseDistinct(websiteOrder), "a key listed twice in the web site's order");
static_assert(pairwiseDistinct(arabicType), "a key listed twice among the Arabic-type editions");

// The index of the entry equal to `key` (exact, case-sensitive), or keys.size().
std::size_t indexOf(std::span<const Text> keys, std::string_view key) noexcept {
  return static_cast<std::size_t>(std::find_if(keys.begin(), keys.end(), [key](Text entry) { return entry == key; }) -
                                  keys.begin());
}

bool listed(std::span<const Text> keys, std::string_view key) noexcept { return indexOf(keys, key) < keys.size(); }

void appendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

const DigitRule* digitRuleFor(std::string_view key) noexcept {
  for (const DigitRule& rule : digitRules)
    for (const std::string_view name : rule.names)
      if (!name.empty() && key.find(name) != std::string_view::npos) return &rule;
  return nullptr;
}

// The web site may look names up from several threads; each store is one whole 32-bit write.
void storeSitePosition(std::int32_t& field, std::int32_t value) noexcept {
  static_assert(std::atomic_ref<std::int32_t>::required_alignment <= alignof(std::int32_t));
  std::atomic_ref<std::int32_t>(field).store(value, std::memory_order_relaxed);
}

template <typename Key>
Text bookNameForWebsite(Key language, std::int32_t bookOrder) {
  if (bookOrder > 66 || bookOrder < 1) {
    storeSitePosition(bible_Language::currentSiteLanguage::staticBook, 40);
    storeSitePosition(bible_Language::currentSiteLanguage::staticChapter, 1);
    bookOrder = 1;  // the name of book 1, not of the book just stored
  }
  const bible_Language_Class record(language);
  return record.bookName[static_cast<std::size_t>(bookOrder)];
}

}  // namespace

std::string bible_Language::ConvertNumerals(std::string_view input) {
  const std::shared_ptr<const bible_Language_Class> inUse = current_Language;
  if (!inUse) throw std::logic_error("ConvertNumerals: no edition record is in use (current_Language is null)");
  const DigitRule* rule = digitRuleFor(inUse->get_xmlName().view());
  if (rule == nullptr) return std::string(input);

  // Each ASCII digit becomes the UTF-8 of its native digit; every other byte is copied as it is.
  std::string converted;
  converted.reserve(input.size() * 3);
  for (const char ch : input) {
    if (ch >= '0' && ch <= '9')
      appendUtf8(converted, rule->zero + static_cast<char32_t>(ch - '0'));
    else
      converted += ch;
  }
  return converted;
}

Text bible_Language::getEnglishBibleName(std::int32_t sentInteger) {
  const bible_Language_Class english(classEnglishESV);
  if (sentInteger < 0 || static_cast<std::size_t>(sentInteger) >= english.bookName.size())
    throw std::out_of_range("getEnglishBibleName: book " + std::to_string(sentInteger) + " is outside 0 to 66");
  return english.bookName[static_cast<std::size_t>(sentInteger)];
}

Text bible_Language::getIfOldAndNewTestamentExsist(std::string_view language) noexcept {
  return listed(newTestamentOnly, language) ? onlyNewTestament : bothTestaments;
}

Text bible_Language::getIfOldAndNewTestamentExsist(Text language) noexcept {
  return language.is_null() ? bothTestaments : getIfOldAndNewTestamentExsist(language.view());
}

Text bible_Language::getIfOldAndNewTestamentExsist(std::nullptr_t) noexcept { return bothTestaments; }

std::int32_t bible_Language::getLanguageOrder_ForWebsite(std::string_view languageSent) noexcept {
  const std::size_t index = indexOf(websiteOrder, languageSent);
  return index < websiteOrder.size() ? static_cast<std::int32_t>(index + 1) : 1;
}

std::int32_t bible_Language::getLanguageOrder_ForWebsite(Text languageSent) noexcept {
  return languageSent.is_null() ? 1 : getLanguageOrder_ForWebsite(languageSent.view());
}

std::int32_t bible_Language::getLanguageOrder_ForWebsite(std::nullptr_t) noexcept { return 1; }

Text bible_Language::getBookNameAllLanguages_ForWebsite(std::string_view language, std::int32_t bookOrder) {
  return bookNameForWebsite(language, bookOrder);
}

Text bible_Language::getBookNameAllLanguages_ForWebsite(Text language, std::int32_t bookOrder) {
  return bookNameForWebsite(language, bookOrder);
}

Text bible_Language::getBookNameAllLanguages_ForWebsite(std::nullptr_t, std::int32_t bookOrder) {
  return bookNameForWebsite(nullptr, bookOrder);
}

bool bible_Language::isArabicTypeLanguage(std::string_view languageSent) noexcept {
  return listed(arabicType, languageSent);
}

bool bible_Language::isArabicTypeLanguage(Text languageSent) noexcept {
  return !languageSent.is_null() && isArabicTypeLanguage(languageSent.view());
}

bool bible_Language::isArabicTypeLanguage(std::nullptr_t) noexcept { return false; }

Text bible_Language::getEnglishMonthText(std::int32_t toConvertMonth) noexcept {
  if (toConvertMonth < 1 || toConvertMonth > 12) return noMonth;
  return englishMonths[static_cast<std::size_t>(toConvertMonth - 1)];
}

}  // namespace tirsel
