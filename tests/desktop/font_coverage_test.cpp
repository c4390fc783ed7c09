// Every character the player can put on screen has a glyph in an installed font: the texts of every
// edition record (captions, book names and abbreviations, months, titles, native digits) and the page
// markup's own symbols. A character without one is drawn as a box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChar>
#include <QFile>
#include <QFontMetrics>
#include <QString>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tirsel/bible_language.hpp"

namespace sonavel::desktop {
namespace {

using tirsel::bible_Language;
using tirsel::Text;
using Record = bible_Language::bible_Language_Class;

// Where each distinct character is used first: an edition key, "(default)" or the markup.
using Uses = std::map<char32_t, std::string>;

void collect(Uses& uses, std::string_view text, const std::string& where) {
  const QString chars = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  for (const char32_t c : chars.toUcs4()) {
    // Controls, joiners and directional marks steer shaping and layout; they need no glyph.
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Other_Control || category == QChar::Other_Format) continue;
    uses.try_emplace(c, where);
  }
}

void collectRecord(Uses& uses, const std::shared_ptr<const Record>& record, const std::string& where) {
  for (std::size_t id = 0; id < Record::textCount; ++id) collect(uses, record->get(Record::TextId(id)).view(), where);
  for (std::size_t book = 1; book < record->bookName.size(); ++book) {
    collect(uses, record->bookName[book].view(), where);
    collect(uses, record->shortBookName[book].view(), where);
  }
  for (std::size_t month = 1; month < record->monthArray.size(); ++month)
    collect(uses, record->monthArray[month].view(), where);
  // Chapter and verse numbers are drawn in the edition's own digits.
  const auto inUse = bible_Language::current_Language;
  bible_Language::current_Language = record;
  collect(uses, bible_Language::ConvertNumerals("0123456789"), where);
  bible_Language::current_Language = inUse;
}

// Every record the catalogue builds: one per key, and the default group's, which every other string takes.
Uses charactersOfEveryEdition() {
  const std::vector<Text> keys = {
#define TIRSEL_KEY(field, key) bible_Language::field,
#include "tirsel/catalogue_keys.def"
#undef TIRSEL_KEY
  };
  Uses uses;
  for (const Text key : keys) collectRecord(uses, std::make_shared<const Record>(key), key.str());
  collectRecord(uses, std::make_shared<const Record>(nullptr), "(default)");
  return uses;
}

std::string codePoint(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

TEST(FontCoverage, EveryDrawnCharacterHasAGlyph) {
  Uses uses = charactersOfEveryEdition();
  ASSERT_GT(uses.size(), 1000u) << "the editions' texts were not read";
  QFile markup(QStringLiteral(SONAVEL_SOURCE_DIR "/app/MainPage.xaml"));
  ASSERT_TRUE(markup.open(QIODevice::ReadOnly)) << markup.fileName().toStdString();
  collect(uses, markup.readAll().toStdString(), "MainPage.xaml");

  // The page's font with the fallbacks Qt takes from fontconfig, as every label and list draws.
  const QFontMetrics metrics(QApplication::font());
  struct Missing {
    int count = 0;
    std::string examples;
  };
  std::map<QChar::Script, Missing> missingByScript;
  int missing = 0;
  for (const auto& [c, where] : uses) {
    if (metrics.inFontUcs4(c)) continue;
    ++missing;
    Missing& ofScript = missingByScript[QChar::script(c)];
    if (++ofScript.count <= 5) ofScript.examples += " " + codePoint(c) + " (" + where + ")";
  }
  std::string report;
  for (const auto& [script, ofScript] : missingByScript)
    report += "\n  QChar::Script " + std::to_string(script) + ": " + std::to_string(ofScript.count) + ", e.g." +
              ofScript.examples;
  EXPECT_EQ(missing, 0) << "of " << uses.size() << " distinct characters, " << missing
                        << " have no glyph in any installed font:" << report;
}

}  // namespace
}  // namespace sonavel::desktop
