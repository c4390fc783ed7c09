// Prints what the player asks of the audio server, for the demo server's test to compare with the
// server's own copies: each offered edition's key ("edition <key>"), each book with its chapter count
// ("book <chapters> <English name>"), and the address of the first and the last chapter of every
// book in every edition as the page makes it ("address <book> <chapter> <address>").
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "editions_table.hpp"
#include "tirsel/bible_language.hpp"

int main() {
  using Sonavel::offeredEditions;
  using tirsel::bible_Language;
  using tirsel::bible_Language_Class;
  for (const auto& edition : offeredEditions) std::printf("edition %s\n", edition.key.str().c_str());
  const bible_Language_Class first(offeredEditions.front().key);
  for (std::int32_t book = 1; book <= 66; ++book) {
    std::printf("book %d %s\n", first.chapterCount[static_cast<std::size_t>(book)],
                bible_Language::getEnglishBibleName(book).str().c_str());
  }
  for (const auto& edition : offeredEditions) {
    const bible_Language_Class record(edition.key);
    for (std::int32_t book = 1; book <= 66; ++book) {
      const std::int32_t last = record.chapterCount[static_cast<std::size_t>(book)];
      for (const std::int32_t chapter : {1, last}) {
        const std::string address = Sonavel::chapterAddress("localhost", record.get_xmlName().view(),
                                                            bible_Language::getEnglishBibleName(book).view(), chapter);
        std::printf("address %d %d %s\n", book, chapter, address.c_str());
      }
    }
  }
  return 0;
}
