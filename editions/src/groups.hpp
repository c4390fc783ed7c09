// The language groups, one file each under groups/, named for the group. A group whose texts
// other groups write too is a header, so that they can be built from it at compile time.
#pragma once

#include "group_texts.hpp"
#include "groups/Filipino.hpp"
#include "groups/Spanish.hpp"

namespace tirsel::groups {

extern const GroupTexts RussianSynodal;
extern const GroupTexts Belarusian;
extern const GroupTexts Ukrainian;
extern const GroupTexts Polish;
extern const GroupTexts Serbian;
extern const GroupTexts Bulgarian;
extern const GroupTexts Slovakian;
extern const GroupTexts Czech;
extern const GroupTexts Romanian;
extern const GroupTexts Azerbaijan;
extern const GroupTexts Albanian;
extern const GroupTexts Slovenian;
extern const GroupTexts Croatian;
extern const GroupTexts Estonian;
extern const GroupTexts Latvian;
extern const GroupTexts Lithuanian;
extern const GroupTexts Hungarian;
extern const GroupTexts Finnish;
extern const GroupTexts Norwegian;
extern const GroupTexts Swedish;
extern const GroupTexts Icelandic;
extern const GroupTexts Greek;
extern const GroupTexts Hebrew;
extern const GroupTexts German;
extern const GroupTexts French;
extern const GroupTexts Italian;
extern const GroupTexts Portuguese;
extern const GroupTexts Nahuatl;
extern const GroupTexts Kiche;
extern const GroupTexts Maori;
extern const GroupTexts Turkish;
extern const GroupTexts Hindi;
extern const GroupTexts Gujarati;
extern const GroupTexts Kannada;
extern const GroupTexts Malayalam;
extern const GroupTexts Marathi;
extern const GroupTexts Tamil;
extern const GroupTexts Telugu;
extern const GroupTexts Burmese;
extern const GroupTexts Nepali;
extern const GroupTexts Cebuano;
extern const GroupTexts Tagalog;
extern const GroupTexts Khmer;
extern const GroupTexts Kazakhstan;
extern const GroupTexts Thai;
extern const GroupTexts Afrikaans;
extern const GroupTexts Amharic;
extern const GroupTexts Wolaytta;
extern const GroupTexts Zarma;
extern const GroupTexts Dinka;
extern const GroupTexts Kabyle;
extern const GroupTexts Ewe;
extern const GroupTexts Swahili;
extern const GroupTexts Berber;
extern const GroupTexts Somalian;
extern const GroupTexts Shona;
extern const GroupTexts Malagasy;
extern const GroupTexts Romani;
extern const GroupTexts Wolof;
extern const GroupTexts Kurdish;
extern const GroupTexts Haitian;
extern const GroupTexts Bengali;
extern const GroupTexts Urdu;
extern const GroupTexts Punjabi;
extern const GroupTexts Arabic;
extern const GroupTexts Persian;
extern const GroupTexts Indonesian;
extern const GroupTexts Vietnamese;
extern const GroupTexts ChineseSimplified;
extern const GroupTexts Japanese;
extern const GroupTexts Korean;
extern const GroupTexts EnglishESV;
extern const GroupTexts Aramaic;
extern const GroupTexts Latin;
extern const GroupTexts Esperanto;
extern const GroupTexts Coptic;
extern const GroupTexts Welsh;
extern const GroupTexts Danish;
extern const GroupTexts Dutch;
extern const GroupTexts Jamaican;
extern const GroupTexts Xhosa;
extern const GroupTexts Zulu;
extern const GroupTexts Sotho;
extern const GroupTexts Armenian;
extern const GroupTexts Malaysian;
extern const GroupTexts PapuaNewGuinea;

}  // namespace tirsel::groups
