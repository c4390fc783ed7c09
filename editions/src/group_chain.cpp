// The language groups in the order the record's constructor tests them, each with the
// edition values of its keys, and the default group.
#include "group_chain.hpp"

#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel {
namespace {

using K = bible_Language;

constexpr Edition RussianSynodal_editions[] = {
    {K::classRussianSynodal, "All", "Синодальная Библия 1876", "Russian Synodal (RUSV) 1876", "Public Domain: 1876"},
};
constexpr Edition Belarusian_editions[] = {
    {K::classBelarusian, "All", "Беларуская Біблія 2003", "Belarusian Bible 2003",
     "Translated by the translator of this edition, 2003; no rights information"},
};
constexpr Edition Ukrainian_editions[] = {
    {K::classUkrainian, "OnlyNew", "Українська Біблія 1930", "Ukrainian Bible 1930", "Public Domain: 1930"},
};
constexpr Edition Polish_editions[] = {
    {K::classPolish, "All", "Polska Biblia Warsaw 1975", "Polish Bible Warsaw 1975", "Copyright © 1975 Bible Society."},
    {K::classPolishGdansk, "None", "Polska Biblia Gdansk 1881-1910", "Polish Bible Gdansk 1881-1910",
     "Public Domain: Polish Gdansk 1881-1910"},
};
constexpr Edition Serbian_editions[] = {
    {K::classSerbian, "OnlyNew", "Српска Библија (Cyrillic) DK 1865", "Serbian Bible (Cyrillic) DK 1865",
     "Public Domain: (Cyrillic) Daničić-Karadžić 1865"},
    {K::classSerbianLatin, "None", "Српска Библија (Latin) DK 1865", "Serbian Bible (Latin) DK 1865",
     "Public Domain: (Latin) Daničić-Karadžić 1865"},
};
constexpr Edition Bulgarian_editions[] = {
    {K::classBulgarian, "All", "Българска Библия 1940", "Bulgarian Bible 1940", "Public Domain Version 1940"},
    {K::classBulgarian1914, "None", "Българска Библия 1914", "Bulgarian Bible 1914", "Public Domain Version 1914"},
};
constexpr Edition Slovakian_editions[] = {
    {K::classSlovakian, "OnlyNew", "Slovenská Biblia 1936", "Slovakian Bible 1936", "Public Domain: 1936"},
};
constexpr Edition Czech_editions[] = {
    {K::classCzech, "OnlyNew", "Česká Bible 21 Century", "Czech 21 Century Bible",
     "Copyright © 2009 Publishers, 1 Bible Street."},
    {K::classCzechKralichka1998, "None", "Česká Bible Kralichka 1998", "Czech Kralichka Bible 1998",
     "Public Domain Kralichka 1998"},
    {K::classCzechEkumenicky, "None", "Česká Bible Ekumenicky 1985", "Czech Ekumenicky 1985 Bible",
     "Copyright © 2001 Bible Society, Czech Ekumenicky 1985 Bible."},
    {K::classCzechKralichka1613, "None", "Česká Bible Kralichka 1613", "Czech Kralichka Bible 1613",
     "Public Domain: Kralichka 1613"},
};
constexpr Edition Romanian_editions[] = {
    {K::classRomanian, "All", "Biblia România 2014", "Romanian Bible 2014", "Copyright © 2010, 2014 Bible Society."},
};
constexpr Edition Azerbaijan_editions[] = {
    {K::classAzerbaijan, "All", "Azərbaycan Müqəddəs Kitab 1878", "Azerbaijan Bible 1878", "Public Domain: 1878"},
    {K::classAzerbaijanSouth, "None", "Azərbaycan Müqəddəs Kitab 2008", "Azerbaijan Bible 2008",
     "Copyright © 2008 Ministry."},
};
constexpr Edition Albanian_editions[] = {
    {K::classAlbanian, "All", "Shqiptare Bibla 1884", "Albanian Bible 1884", "Public Domain 1884"},
};
constexpr Edition Slovenian_editions[] = {
    {K::classSlovenian, "OnlyNew", "Slovenska Biblija 2008", "Slovenian Bible 2008",
     "Copyright: Slovenian 2008 Version"},
    {K::classSlovenian1882, "None", "Slovenska Biblija 1882", "Slovenian Bible 1882",
     "Public Domain: Josipa Stritarja (1882)"},
};
constexpr Edition Croatian_editions[] = {
    {K::classCroatian, "OnlyNew", "Hrvatska Biblija 1941", "Croatian Bible 1941", "Public Domain: No Info 1941"},
};
constexpr Edition Estonian_editions[] = {
    {K::classEstonian, "None", "Eesti Piibel 1739", "Estonian Bible 1739", "Public Domain: Estonian 1739"},
};
constexpr Edition Latvian_editions[] = {
    {K::classLatvian, "OnlyNew", "Latvijas Bībele LJD", "Latvian Bible LJD", "Public Domain: LJD No Info"},
    {K::classLatvianGluck, "None", "Latvijas Bībele 1685", "Latvian Bible 1685", "Public Domain: Gluck 1685"},
};
constexpr Edition Lithuanian_editions[] = {
    {K::classLithuanian, "OnlyNew", "Lietuvos Biblija", "Lithuanian Bible", "Public Domain: No info"},
};
constexpr Edition Hungarian_editions[] = {
    {K::classHungarian, "OnlyNew", "Magyar Biblia 1975", "Hungarian Bible 1975",
     "Copyright © 1975, 1990 Bible Society."},
    {K::classHungarianKaroli, "None", "Magyar Biblia Karoli 1589", "Hungarian Bible Karoli 1589", "Public Domain 1589"},
};
constexpr Edition Finnish_editions[] = {
    {K::classFinnish, "OnlyNew", "Raamattu 1933", "Finnish Bible 1933", "Public Domain Version: 1933"},
    {K::classFinnish1776, "None", "Raamattu 1776", "Finnish Bible 1776", "Public Domain Version: 1776"},
    {K::classFinnish1992, "None", "Raamattu 1992", "Finnish 1992 Bible", "Copyright © 1992 Bible Society."},
};
constexpr Edition Norwegian_editions[] = {
    {K::classNorwegian, "OnlyNew", "Norsk Bibel 1930", "Norwegian Bible 1930", "Public Domain: 1930"},
    {K::classNorwegian1921, "None", "Norsk Bibel 1921", "Norwegian Bible 1921", "Public Domain: 1921"},
};
constexpr Edition Swedish_editions[] = {
    {K::classSwedish, "OnlyNew", "Svensk Bibel 1917", "Swedish Bible 1917", "Public Domain: 1917"},
    {K::classSwedish1873, "None", "Svensk Bibel 1873", "Swedish Bible 1873", "Public Domain: 1873"},
    {K::classSwedishFolk, "None", "Svensk Bibel 1998", "Swedish Bible 1998", "Copyright © 1996, 1998 Foundation."},
};
constexpr Edition Icelandic_editions[] = {
    {K::classIcelandic, "None", "Biblían 2007", "Icelandic Bible 2007", "Copyright © 2007 Bible Society."},
};
constexpr Edition Greek_editions[] = {
    {K::classGreek, "OnlyNew", "Ελληνική Αγία Γραφή 1770", "Greek Bible 1770", "Public Domain Version 1770"},
    {K::classGreekFPB, "None", "Ελληνική Αγία Γραφή FPB 1994", "Greek Modern Bible FPB 1994",
     "Copyright © 1994 Bible Society, Greek Modern Bible FPB 1994."},
    {K::classGreekGNT, "None", "Ελληνική Αγία Γραφή GNT 1904", "Greek Bible GNT 1904",
     "Public Domain Version: GNT 1904"},
    {K::classGreekModern1904, "None", "Ελληνική Αγία Γραφή 1904", "Greek Modern Bible 1904",
     "Public Domain Version: Modern Bible 1940"},
};
constexpr Edition Hebrew_editions[] = {
    {K::classHebrew, "All", "עברית 1977", "Hebrew Bible 1977", "Public Domain: 1977"},
};
constexpr Edition German_editions[] = {
    {K::classGerman, "OnlyNew", "Deutsche Bibel Schlachter 1951", "German Bible Schlachter 1951",
     "Public Domain: Schlachter 1951"},
    {K::classGerman1545, "None", "Deutsche Bibel 1545", "German Bible Luther 1545", "Public Domain: Luther 1545"},
    {K::classGermanElber1905, "None", "Deutsche Bibel 1905", "German Bible Elber 1905", "Public Domain: Elber 1905"},
    {K::classGermanLuther1912, "None", "Deutsche Bibel 1912", "German Bible Luther 1912", "Public Domain: Luther 1912"},
};
constexpr Edition French_editions[] = {
    {K::classFrench, "OnlyNew", "Française Bible 1910", "French Bible 1910", "Public Domain: French 1910"},
    {K::classBasque, "None", "Frantziako Biblia [Basque] 1571", "Basque Bible 1571",
     "Public Domain: Navarro-Labourdin 1571"},
    {K::classFrenchDarby, "None", "Française Bible Darby", "French Darby Bible", "Public Domain: French Darby Bible"},
    {K::classFrenchJerusalem, "None", "Française Bible Jerusalem 1998", "French Jerusalem Bible 1998",
     "Copyright © 1998 Publishers. All rights reserved."},
    {K::classFrenchVigouroux, "None", "Française Bible Vigouroux 1902", "French Vigouroux Bible 1902",
     "Public Domain: French Vigouroux Bible 1902"},
};
constexpr Edition Italian_editions[] = {
    {K::classItalian, "All", "Italiana Bibbia CEI 1971", "Italian Bible CEI 1971", "Public Domain: CEI 1971"},
    {K::classItalianLaNuovaDiodati, "None", "Italiana Bibbia La Nuova Diodati", "Italian Bible La Nuova Diodati",
     "Copyrighted: 1991 La Nuova Diodati"},
    {K::classItalianRiveduta, "None", "Italiana Bibbia Riveduta", "Italian Bible Riveduta",
     "Copyrighted: 1990 Riveduta"},
};
constexpr Edition Spanish_editions[] = {
    {K::classSpanish, "All", "Biblia en Español Reina Valera 1909", "Spanish Bible Reina Valera 1909",
     "Public Domain: Reina Valera 1909"},
    {K::classSpanish1569, "None", "Biblia en Español 1569", "Spanish Bible 1569", "Public Domain 1569"},
    {K::classSpanish1989, "None", "Biblia en Español 1989", "Spanish Bible 1989",
     "Copyright © 1982-1989 Mission, Spanish Bible 1989. Used by permission."},
};
constexpr Edition Portuguese_editions[] = {
    {K::classPortuguese, "OnlyNew", "Bíblia em Português 1993", "Portuguese Bible 1993",
     "Public Domain: Almeida Revista e Atualizada 1993"},
    {K::classPortugueseCAP, "None", "Bíblia em Português (CAP)", "Portuguese Bible (CAP)",
     "Public Domain: Capuchinhos"},
    {K::classPortugueseVFL, "None", "Bíblia em Português 1999", "Portuguese Bible 1999",
     "Copyright © 1999 Bible Translation Centre."},
    {K::classPortugueseAlmeida1628, "None", "Bíblia em Português 1628", "Portuguese Bible 1628", "Public Domain: 1628"},
    {K::classPortugueseAlmeida1753, "None", "Bíblia em Português 1753", "Portuguese Bible 1753", "Public Domain: 1753"},
};
constexpr Edition Nahuatl_editions[] = {
    {K::classNahuatl, "OnlyNew", "[Sagrada Biblia] Nahuatl Bible 1987", "Nahuatl Bible 1987",
     "Copyright © 1987 Bible League."},
};
constexpr Edition Kiche_editions[] = {
    {K::classKiche, "OnlyNew", "[Sagrada Biblia] Kiche Bible 1997", "Kiche Bible 1997",
     "Kiche Bible 1997, Bible Translators, 1997."},
    {K::classQuechuan, "OnlyNew", "[Sagrada Biblia] Quechuan Bible 1972", "Quechuan Bible 1972",
     "Quechuan Bible 1972, United Bible Societies, 1972."},
    {K::classQeqchi, "OnlyNew", "[Sagrada Biblia] Qeqchi Bible", "Qeqchi Bible", "Public Domain: No Info"},
};
constexpr Edition Maori_editions[] = {
    {K::classNewZealand, "OnlyNew", "Maori Bibilia 1868", "Maori Bible 1868", "Public Domain 1868"},
};
constexpr Edition Turkish_editions[] = {
    {K::classTurkish, "OnlyNew", "İncil 1989", "Turkish Bible 1989", "Modern Translation (1989) : Colloquial version"},
    {K::classTurkishHADI, "None", "İncil HADI 2017", "Turkish HADI Bible 2017",
     "Easy To Read Version Year: 2017? No Info"},
};
constexpr Edition Hindi_editions[] = {
    {K::classHindi, "OnlyNew", "हिंदी बाइबिल (HHBD)", "Hindi Bible (HHBD)",
     "Public Domain: Hindi (HHBD) No Info on year"},
    {K::classHindiERV, "OnlyNew", "हिंदी बाइबिल ERV 2010", "Hindi ERV 2010",
     "Copyright © 2010 Bible Translation Centre."},
    {K::classOdia, "OnlyNew", "Odia [\u092A\u0935ि\u0924्\u0930 \u092Cा\u0907\u092Cि\u0932] Bible 1840",
     "Odia Bible 1840", "Public Domain: Odia 1840"},
};
constexpr Edition Gujarati_editions[] = {
    {K::classGujarati, "None", "ગુજરાતી બાઇબલ", "Gujarati Bible", "Public Domain: No Info"},
};
constexpr Edition Kannada_editions[] = {
    {K::classKannada, "OnlyNew", "ಕನ್ನಡ ಬೈಬಲ್ 1934", "Kannada Bible 1934", "Public Domain: 1934"},
};
constexpr Edition Malayalam_editions[] = {
    {K::classMalayalam, "OnlyNew", "മലയാളം ബൈബിൾ 1992", "Malayalam Bible 1992", "Malayalam Bible 1992, Bible Society."},
};
constexpr Edition Marathi_editions[] = {
    {K::classMarathi, "All", "मराठी बायबल 1826", "Marathi Bible 1826", "Public Domain 1826"},
};
constexpr Edition Tamil_editions[] = {
    {K::classTamil, "OnlyNew", "தமிழ் பைபிள் 2017", "Tamil Bible 2017", "Copyright © 2017 Bible Society."},
};
constexpr Edition Telugu_editions[] = {
    {K::classTelugu, "OnlyNew", "తెలుగు బైబిల్ 1880", "Telugu Bible 1880", "Public Domain: 1880"},
};
constexpr Edition Burmese_editions[] = {
    {K::classBurmese, "OnlyNew", "မြန်မာသမ်မာကမျြး 1835", "Burmese Bible 1835", "Public Domain 1835"},
};
constexpr Edition Nepali_editions[] = {
    {K::classNepali, "OnlyNew", "नेपाली बाइबल 1914", "Nepali Bible 1914", "Public Domain 1914"},
    {K::classNepaliTamang, "None", "नेपाली बाइबल Tamang 2011", "Nepali Tamang Bible 2011",
     "Copyright © 2011 Bible Translators."},
};
constexpr Edition Filipino_editions[] = {
    {K::classFilipino, "None", "Filipino Banal na Bibliya 1905", "Filipino Bible 1905", "Public Domain: 1905"},
};
constexpr Edition Cebuano_editions[] = {
    {K::classCebuano, "OnlyNew", "Sugboanon nga Bibliya (CBV)", "Cebuano Bible (CBV)", "Public Domain (CBV)"},
};
constexpr Edition Tagalog_editions[] = {
    {K::classTagalog, "OnlyNew", "Tagalog [Banal na Bibliya] 1905", "Tagalog Bible 1905", "Public Domain: 1905"},
};
constexpr Edition Khmer_editions[] = {
    {K::classCambodianKhmer, "OnlyNew", "ខ្មែរព្រះគម្ពីរ 1954", "Khmer Bible 1954", "Public Domain: 1954"},
    {K::classCambodianKhmer2012, "OnlyNew", "ខ្មែរព្រះគម្ពីរ 2012", "Khmer Bible 2012", "Copyright © 2012 Ministry."},
};
constexpr Edition Kazakhstan_editions[] = {
    {K::classKazakhstan, "OnlyNew", "Қазақстандық Киелі кітап 2010", "Kazakhstan Bible 2010",
     "Public Domain: No Info 2010"},
};
constexpr Edition Thai_editions[] = {
    {K::classThai, "OnlyNew", "พระคัมภีร์ในประเทศไทย 1940", "Thailand Bible 1940", "Public Domain: 1940"},
};
constexpr Edition Afrikaans_editions[] = {
    {K::classAfrikaans, "None", "Afrikaanse Bybel 1933/1953", "Afrikaans Bible 1933/1953",
     "Copyright © 1933, 1953 Bible Society. Used by permission. All rights reserved."},
};
constexpr Edition Amharic_editions[] = {
    {K::classEthiopiaAmharic, "OnlyNew", "የአማርኛ መጽሐፍ ቅዱስ (Selassie) 1962", "Amharic Bible (Selassie) 1962",
     "Copyright © United Bible Societies, Amharic Bible (Selassie) 1962."},
    {K::classEthiopiaAmharicTigrinya, "None", "የአማርኛ መጽሐፍ ቅዱስ (Tigrinya)", "Amharic Bible (Tigrinya)",
     "No Info Version: Tigrinya"},
    {K::classEthiopiaAmharicDawro, "None", "የአማርኛ መጽሐፍ ቅዱስ (Dawro) 2011", "Amharic Bible (Dawro) 2011",
     "Copyright © 2011 Bible Translators. All rights reserved."},
    {K::classEthiopiaAmharicGamo, "None", "የአማርኛ መጽሐፍ ቅዱስ (Gamo) 2011", "Amharic Bible (Gamo) 2011",
     "Copyright © 2011 Bible Translators. All rights reserved."},
    {K::classEthiopiaAmharicGofa, "None", "የአማርኛ መጽሐፍ ቅዱስ (Gofa) 2011", "Amharic Bible (Gofa) 2011",
     "Copyright © 2011 Bible Translators. All rights reserved."},
};
constexpr Edition Wolaytta_editions[] = {
    {K::classWolaytta, "OnlyNew", "Wolaytta Bible 2004", "Wolaytta Bible 2004", "Copyright © 2004 Mission."},
};
constexpr Edition Zarma_editions[] = {
    {K::classNiger, "OnlyNew", "Zarma Bible", "Zarma Bible", "Public Domain: No Info"},
};
constexpr Edition Dinka_editions[] = {
    {K::classDinka, "OnlyNew", "Dinka Bible 2009", "Dinka Bible 2009", "Copyrighted: No info 2009"},
};
constexpr Edition Kabyle_editions[] = {
    {K::classAlgerian, "None", "Kabyle Bible 2001", "Kabyle Bible 2001", "Public Domain: No Info 2001?"},
};
constexpr Edition Ewe_editions[] = {
    {K::classEwe, "OnlyNew", "Ewe Bible (BEE)", "Ewe Bible (BEE)", "Copyright © 1988, 2006 Publishers."},
};
constexpr Edition Swahili_editions[] = {
    {K::classSwahili, "OnlyNew", "Kiswahili Biblia 1997", "Swahili Bible 1997",
     "Copyright © 1952, 1997 United Bible Societies, Swahili Bible 1997. All rights reserved."},
};
constexpr Edition Berber_editions[] = {
    {K::classMorocco, "None", "Berber Bible 1998", "Berber Bible 1998",
     "Copyright © 1998 United Bible Societies, Berber Bible 1998."},
};
constexpr Edition Somalian_editions[] = {
    {K::classSomalian, "All", "Somali Bible 2008", "Somali Bible 2008", "Copyright © 1979, 2008 Mission Society."},
};
constexpr Edition Shona_editions[] = {
    {K::classShona, "OnlyNew", "Shona Bible 2009", "Shona Bible 2009", "Copyrighted: No Info 2009"},
};
constexpr Edition Malagasy_editions[] = {
    {K::classMadagascar, "OnlyNew", "Malagasy Bible 1865", "Malagasy Bible 1865", "Public Domain: 1865"},
};
constexpr Edition Romani_editions[] = {
    {K::classRomani, "OnlyNew", "Romani Bible 1984", "Romani Bible 1984", "Copyright © 1984 by the translator."},
};
constexpr Edition Wolof_editions[] = {
    {K::classGambian, "None", "Wolof Bible 1987", "Wolof Bible 1987",
     "Copyright © the Churches, Wolof Bible 1987. All rights reserved."},
};
constexpr Edition Kurdish_editions[] = {
    {K::classKurdish, "OnlyNew", "Mizgîniyê 1998", "Kurdish Bible 1998", "Copyright © 1998, 2011, 2016 Publishers."},
};
constexpr Edition Haitian_editions[] = {
    {K::classHaitian, "OnlyNew", "Ayisyen Bib", "Hatian Bible", "Public Domain: No Info"},
};
constexpr Edition Bengali_editions[] = {
    {K::classBengali, "OnlyNew", "বাংলা বাইবেল ERV 2001", "Bengali Bible ERV 2001",
     "Copyright © 2001, 2016 Bible Mission."},
    {K::classBengali2017, "None", "বাংলা বাইবেল 2017", "Bengali Bible 2017", "Copyright © 2017 Bible Company."},
};
constexpr Edition Urdu_editions[] = {
    {K::classUrdu, "OnlyNew", "اردو بائبل 2000+", "Urdu Bible 2000+", "Copyrighted: 2000+"},
    {K::classUrdu2017, "None", "اردو بائبل 2017", "Urdu Bible 2017", "Copyright © 2017 Bible Company."},
};
constexpr Edition Punjabi_editions[] = {
    {K::classPunjabi, "OnlyNew", "ਪੰਜਾਬੀ ਬਾਈਬਲ 2000", "Punjabi Bible 2000", "Copyright © 2000, 2002 Bible Mission."},
};
constexpr Edition Arabic_editions[] = {
    {K::classArabic, "OnlyNew", "كتاب الحياة", "Ketab El Hayat (NAV) 1988",
     "Copyright © 1988, 1997 Publishers, Ketab El Hayat (NAV) 1988. All rights reserved."},
    {K::classArabicSVD, "None", "SVD 1865 كتاب الحياة", "Arabic Bible SVD 1865", "Public Domain Version: SVD 1865"},
};
constexpr Edition Persian_editions[] = {
    {K::classPersian, "OnlyNew", "کتاب مقدس فارسی 1895", "Persian Bible 1895", "Public Domain: 1895"},
    {K::classPersianDari, "None", "Dari 2007 کتاب مقدس فارسی", "Persian Dari 2007", "Persian Dari 2007 © 2008"},
};
constexpr Edition Indonesian_editions[] = {
    {K::classIndonesian, "OnlyNew", "Alkitab Indonesia TB 1974", "Indonesian Bible TB 1974",
     "Indonesian Bible TB 1974 © 1974"},
    {K::classIndonesianBIS, "None", "Alkitab Indonesia (BIS) 1985", "Indonesian Bible (BIS) 1985",
     "Copyright © 1985 Bible Society, Indonesian Bible (BIS) 1985."},
    {K::classIndonesianTL, "None", "Alkitab Indonesia (TL) 1954", "Indonesian Bible (TL) 1954",
     "Indonesian Bible (TL) 1954 © 1954"},
    {K::classIndonesianVMD, "None", "Alkitab Indonesia 2005", "Indonesian Bible 2005",
     "Copyright © 2005 Bible Translation Centre. Used by permission."},
};
constexpr Edition Vietnamese_editions[] = {
    {K::classVietnamese, "OnlyNew", "Kinh Thánh Việt Nam 1926", "Vietnamese Bible 1926", "Public Domain: 1926"},
    {K::classVietnameseERV, "None", "Kinh Thánh Việt Nam 2011", "Vietnamese Bible 2011",
     "Copyright © 2002, 2011 Bible Translation Centre."},
    {K::classVietnameseNVB, "None", "Kinh Thánh Việt Nam 2002", "Vietnamese Bible 2002",
     "Copyright © 2002 Bible Charity."},
};
constexpr Edition ChineseSimplified_editions[] = {
    {K::classChineseSimplified, "OnlyNew", "中文简体圣经 1919", "Chinese Union Simplified Bible 1919",
     "Public Domain: No Info 1919"},
    {K::classChineseSimplifiedNew, "None", "中文简体圣经 2005", "Chinese Simplified New Bible 2005",
     "Copyright © 1976-2005 Bible Society."},
    {K::classChineseTraditional, "OnlyNew", "中國傳統聖經 1919", "Chinese Union Traditional Bible 1919",
     "Public Domain: No Info 1919"},
    {K::classChineseTraditionalNew, "None", "中國傳統聖經 2005", "Chinese Union Traditional New Bible 2005",
     "Copyright © 1976-2010 Bible Society."},
    {K::classChineseTraditionalERV, "None", "中國傳統聖經 ERV 2006", "Chinese Union Traditional ERV Bible 2006",
     "Copyright © 2004, 2006 Bible Translation Centre."},
};
constexpr Edition Japanese_editions[] = {
    {K::classJapanese, "OnlyNew", "日本語聖書 1954", "Japanese Bible 1954", "Public Domain: Colloquial version (1954)"},
    {K::classJapanese1965, "None", "日本語聖書 1965", "Japanese Bible 1965", "Public Domain: Shinkaiyaku Seisho 1965"},
};
constexpr Edition Korean_editions[] = {
    {K::classKorean, "OnlyNew", "한국어 성경 (KRV) 1961", "Korean Bible (KRV) 1961",
     "Public Domain Version: Korean Revised Version 1961"},
    {K::classKoreanAEB, "None", "한국어 성경 (AEB) 1994", "Korean Bible (AEB) 1994",
     "Copyrighted: Easy Bible AEB Bible 1994"},
    {K::classKoreanKLB, "None", "한국어 성경 (KLB) 1985", "Korean Bible (KLB) 1985",
     "Copyrighted: Korean Living Bible 1985"},
    {K::classKoreanTKV, "None", "한국어 성경 (TKV) 1991", "Korean Bible (TKV) 1991",
     "Copyrighted: Today's Korean Version TKV 1991"},
};
constexpr Edition EnglishESV_editions[] = {
    {K::classEnglishASV, "OnlyNew", "American Standard Version (ASV)", "American Standard Version (ASV)",
     "Public Domain: ASV 1901"},
    {K::classEnglishNKJ, "None", "New King James Bible", "New King James Version (NKJV)",
     "Copyright © 1982 Publishers, New King James Version (NKJV). All rights reserved."},
    {K::classEnglishAmplified, "None", "English Amplified Bible", "English Amplified Bible",
     "Copyright © 2015 Foundation, 1 Bible Street. All rights reserved."},
    {K::classEnglishKJ, "All", "King James Bible 1611", "King James 1611", "Public Domain: King James 1611"},
    {K::classEnglishNASB, "None", "New American Standard Bible", "New American Standard Bible (NASB)",
     "Copyright © 1960-1995 Foundation."},
    {K::classEnglishNIV, "None", "New International Version Bible", "New International Version (NIV)",
     "Copyright © 1973-2011 Publishers, New International Version (NIV). All rights reserved."},
    {K::classEnglishNLT, "None", "New Living Translation Bible", "New Living Translation (NLT)",
     "Copyright © 1996, 2004, 2015 Foundation, New Living Translation (NLT), 1 Bible Street. All rights reserved."},
    {K::classEnglishESV, "None", "English Standard Version Bible (ESV)", "English Standard Version (ESV)",
     "Copyright © 2001, 2016 Publishers, English Standard Version (ESV)."},
    {K::classEnglishDarby, "None", "English Darby Version Bible 1890", "English Darby Version 1890",
     "Public Domain: Darby 1890"},
};
constexpr Edition Aramaic_editions[] = {
    {K::classAramaic, "None", "Aramaic Bible 1905", "Aramaic Bible 1905",
     "Public Domain: British and Foreign Bible Society in 1905"},
};
constexpr Edition Latin_editions[] = {
    {K::classLatin, "OnlyNew", "Bibliae Latinae 405", "Latin Bible 405", "Public Domain: Vulgate 405"},
};
constexpr Edition Esperanto_editions[] = {
    {K::classEsperanto, "None", "Esperanto Bible 1926", "Esperanto Bible 1926", "Public Domain: Esperanto 1926"},
};
constexpr Edition Coptic_editions[] = {
    {K::classCoptic, "None", "Coptic Bible", "Coptic Bible", "Public Domain: No Info"},
    {K::classCopticSahidic, "None", "Coptic Sahidic Bible 2006", "Coptic Sahidic Bible 2006",
     "Copyright © 2000-2006 by the translator."},
};
constexpr Edition Welsh_editions[] = {
    {K::classWelsh, "OnlyNew", "Beibl Cymraeg 2004", "Welsh Bible 2004", "Copyright © 2004 Bible Society."},
};
constexpr Edition Danish_editions[] = {
    {K::classDanish, "None", "Dansk Bibel 1931", "Danish Bible 1931", "Public Domain: 1931"},
    {K::classDanish1819, "None", "Dansk Bibel 1819", "Danish Bible 1819", "Public Domain: 1819"},
};
constexpr Edition Dutch_editions[] = {
    {K::classDutch, "OnlyNew", "Nederlandse Bijbel 1637", "Dutch Bible 1637", "Public Domain: 1637 Statenvertaling"},
    {K::classDutch1939, "None", "Nederlandse Bijbel 1939", "Dutch Bible 1939", "Public Domain: Peter Canisius 1939"},
    {K::classDutch2007, "None", "Nederlandse Bijbel 2007", "Dutch Bible 2007",
     "Copyright © 1979, 1988, 2007 Publishers."},
};
constexpr Edition Jamaican_editions[] = {
    {K::classJamaican, "OnlyNew", "Jamaican Bible", "Jamaican Bible", "Copyright © 2012 Bible Society."},
};
constexpr Edition Xhosa_editions[] = {
    {K::classXhosa, "OnlyNew", "Xhosa Bible 1975", "Xhosa Bible 1975",
     "Copyright © 1975 Bible Society. Used by permission. All rights reserved."},
};
constexpr Edition Zulu_editions[] = {
    {K::classZulu, "None", "Zulu IBhayibheli EliNgcwele", "Zulu Bible", "Public Domain: No Info"},
};
constexpr Edition Sotho_editions[] = {
    {K::classSotho, "None", "Sotho Bible", "Sotho Bible", "Public Domain: No Info"},
};
constexpr Edition Armenian_editions[] = {
    {K::classArmenian, "None", "Հայ Աստվածաշունչ 1994", "Armenian Bible 1994", "Copyright © 2017 Bible Society."},
};
constexpr Edition Malaysian_editions[] = {
    {K::classMalaysian, "OnlyNew", "Malaysian Bible 2008", "Malaysian Bible 2008",
     "Copyright © 2013 Bible Organisation."},
};
constexpr Edition PapuaNewGuinea_editions[] = {
    {K::classPapuaNewGuinea, "OnlyNew", "Papua New Guniea Bible", "Papua New Guniea Bible",
     "Copyright © 1997 Bible Society."},
    {K::classPapuaNewGuineaTokPisin, "None", "Papua New Guniea Tok Pisin Bible", "Papua New Guniea Tok Pisin Bible",
     "Copyright © 1969-2008 Bible Society."},
};

// Every other string, and the catalogue keys that no group takes.
constexpr Edition default_edition{Text{}, "OnlyNew", "English Bible", "Standard Bible", "Public Domain"};

}  // namespace

const std::array<GroupRow, 88> groupChain = {{
    {"RussianSynodal", groups::RussianSynodal, RussianSynodal_editions},
    {"Belarusian", groups::Belarusian, Belarusian_editions},
    {"Ukrainian", groups::Ukrainian, Ukrainian_editions},
    {"Polish", groups::Polish, Polish_editions},
    {"Serbian", groups::Serbian, Serbian_editions},
    {"Bulgarian", groups::Bulgarian, Bulgarian_editions},
    {"Slovakian", groups::Slovakian, Slovakian_editions},
    {"Czech", groups::Czech, Czech_editions},
    {"Romanian", groups::Romanian, Romanian_editions},
    {"Azerbaijan", groups::Azerbaijan, Azerbaijan_editions},
    {"Albanian", groups::Albanian, Albanian_editions},
    {"Slovenian", groups::Slovenian, Slovenian_editions},
    {"Croatian", groups::Croatian, Croatian_editions},
    {"Estonian", groups::Estonian, Estonian_editions},
    {"Latvian", groups::Latvian, Latvian_editions},
    {"Lithuanian", groups::Lithuanian, Lithuanian_editions},
    {"Hungarian", groups::Hungarian, Hungarian_editions},
    {"Finnish", groups::Finnish, Finnish_editions},
    {"Norwegian", groups::Norwegian, Norwegian_editions},
    {"Swedish", groups::Swedish, Swedish_editions},
    {"Icelandic", groups::Icelandic, Icelandic_editions},
    {"Greek", groups::Greek, Greek_editions},
    {"Hebrew", groups::Hebrew, Hebrew_editions},
    {"German", groups::German, German_editions},
    {"French", groups::French, French_editions},
    {"Italian", groups::Italian, Italian_editions},
    {"Spanish", groups::Spanish, Spanish_editions},
    {"Portuguese", groups::Portuguese, Portuguese_editions},
    {"Nahuatl", groups::Nahuatl, Nahuatl_editions},
    {"Kiche", groups::Kiche, Kiche_editions},
    {"Maori", groups::Maori, Maori_editions},
    {"Turkish", groups::Turkish, Turkish_editions},
    {"Hindi", groups::Hindi, Hindi_editions},
    {"Gujarati", groups::Gujarati, Gujarati_editions},
    {"Kannada", groups::Kannada, Kannada_editions},
    {"Malayalam", groups::Malayalam, Malayalam_editions},
    {"Marathi", groups::Marathi, Marathi_editions},
    {"Tamil", groups::Tamil, Tamil_editions},
    {"Telugu", groups::Telugu, Telugu_editions},
    {"Burmese", groups::Burmese, Burmese_editions},
    {"Nepali", groups::Nepali, Nepali_editions},
    {"Filipino", groups::Filipino, Filipino_editions},
    {"Cebuano", groups::Cebuano, Cebuano_editions},
    {"Tagalog", groups::Tagalog, Tagalog_editions},
    {"Khmer", groups::Khmer, Khmer_editions},
    {"Kazakhstan", groups::Kazakhstan, Kazakhstan_editions},
    {"Thai", groups::Thai, Thai_editions},
    {"Afrikaans", groups::Afrikaans, Afrikaans_editions},
    {"Amharic", groups::Amharic, Amharic_editions},
    {"Wolaytta", groups::Wolaytta, Wolaytta_editions},
    {"Zarma", groups::Zarma, Zarma_editions},
    {"Dinka", groups::Dinka, Dinka_editions},
    {"Kabyle", groups::Kabyle, Kabyle_editions},
    {"Ewe", groups::Ewe, Ewe_editions},
    {"Swahili", groups::Swahili, Swahili_editions},
    {"Berber", groups::Berber, Berber_editions},
    {"Somalian", groups::Somalian, Somalian_editions},
    {"Shona", groups::Shona, Shona_editions},
    {"Malagasy", groups::Malagasy, Malagasy_editions},
    {"Romani", groups::Romani, Romani_editions},
    {"Wolof", groups::Wolof, Wolof_editions},
    {"Kurdish", groups::Kurdish, Kurdish_editions},
    {"Haitian", groups::Haitian, Haitian_editions},
    {"Bengali", groups::Bengali, Bengali_editions},
    {"Urdu", groups::Urdu, Urdu_editions},
    {"Punjabi", groups::Punjabi, Punjabi_editions},
    {"Arabic", groups::Arabic, Arabic_editions},
    {"Persian", groups::Persian, Persian_editions},
    {"Indonesian", groups::Indonesian, Indonesian_editions},
    {"Vietnamese", groups::Vietnamese, Vietnamese_editions},
    {"ChineseSimplified", groups::ChineseSimplified, ChineseSimplified_editions},
    {"Japanese", groups::Japanese, Japanese_editions},
    {"Korean", groups::Korean, Korean_editions},
    {"EnglishESV", groups::EnglishESV, EnglishESV_editions},
    {"Aramaic", groups::Aramaic, Aramaic_editions},
    {"Latin", groups::Latin, Latin_editions},
    {"Esperanto", groups::Esperanto, Esperanto_editions},
    {"Coptic", groups::Coptic, Coptic_editions},
    {"Welsh", groups::Welsh, Welsh_editions},
    {"Danish", groups::Danish, Danish_editions},
    {"Dutch", groups::Dutch, Dutch_editions},
    {"Jamaican", groups::Jamaican, Jamaican_editions},
    {"Xhosa", groups::Xhosa, Xhosa_editions},
    {"Zulu", groups::Zulu, Zulu_editions},
    {"Sotho", groups::Sotho, Sotho_editions},
    {"Armenian", groups::Armenian, Armenian_editions},
    {"Malaysian", groups::Malaysian, Malaysian_editions},
    {"PapuaNewGuinea", groups::PapuaNewGuinea, PapuaNewGuinea_editions},
}};

const GroupRow defaultGroup{"Default", groups::Default, {&default_edition, 1}};

}  // namespace tirsel
