// Texts of the Icelandic group (Icelandic): Icelandic, with the reader texts in English. The texts not set here are the
// default group's.
#include "groups.hpp"
#include "groups/Default.hpp"
#include "site.hpp"

namespace tirsel::groups {

constexpr GroupTexts Icelandic = [] {
  GroupTexts texts = Default;
  texts.fromSelfToArmenian = "Armenska";
  texts.fromSelfToPapuaNewGuinea = "Papúa Nýja-Gínea";
  texts.fromSelfToRussianSynodal = "Rússneska Sínódu";
  texts.fromSelfToRussianRUVZ = "Rússneska RUVZ";
  texts.fromSelfToRussianCARS = "Rússneska CARS";
  texts.fromSelfToBelarusian = "Hvítrússneska";
  texts.fromSelfToUkrainian = "Úkraínska";
  texts.fromSelfToPolish = "Pólska";
  texts.fromSelfToSerbian = "Serbneska";
  texts.fromSelfToBulgarian = "Búlgarska";
  texts.fromSelfToSlovakian = "Slóvakíska";
  texts.fromSelfToCzech = "Tékkneska";
  texts.fromSelfToRomanian = "Rúmenska";
  texts.fromSelfToAzerbaijan = "Aserska";
  texts.fromSelfToAlbanian = "Albanska";
  texts.fromSelfToSlovenian = "Slóvenska";
  texts.fromSelfToCroatian = "Króatíska";
  texts.fromSelfToEstonian = "Eistneska";
  texts.fromSelfToLatvian = "Lettneska";
  texts.fromSelfToLithuanian = "Litháíska";
  texts.fromSelfToHungarian = "Ungverska";
  texts.fromSelfToFinnish = "Finnska";
  texts.fromSelfToNorwegian = "Norska";
  texts.fromSelfToSwedish = "Sænska";
  texts.fromSelfToIcelandic = "Íslensku";
  texts.fromSelfToGreek = "Gríska";
  texts.fromSelfToHebrew = "Hebreska";
  texts.fromSelfToGerman = "Þýska";
  texts.fromSelfToGerman1545 = "Þýska";
  texts.fromSelfToFrench = "Franska";
  texts.fromSelfToBasque = "Baskneska";
  texts.fromSelfToItalian = "Ítalska";
  texts.fromSelfToSpanish = "Spænska";
  texts.fromSelfToPortuguese = "Portúgalska";
  texts.fromSelfToTurkish = "Tyrkneska";
  texts.fromSelfToTamil = "Tamílska";
  texts.fromSelfToAfrikaans = "Afríkanska";
  texts.fromSelfToZulu = "Súlú";
  texts.fromSelfToEthiopia = "Eþíópía";
  texts.fromSelfToAmharic = "Amharíska";
  texts.fromSelfToAlgerian = "Alsírska";
  texts.fromSelfToKabyle = "Kabýlska";
  texts.fromSelfToCongo = "Kongó";
  texts.fromSelfToSwahili = "Svahílí";
  texts.fromSelfToMorocco = "Marokkó";
  texts.fromSelfToSomalian = "Sómalska";
  texts.fromSelfToMadagascar = "Madagaskar";
  texts.fromSelfToBurmese = "Búrmneska";
  texts.fromSelfToNepali = "Nepalska";
  texts.fromSelfToFilipino = "Filippseyjar";
  texts.fromSelfToExtinct = "Útdauð";
  texts.fromSelfToCambodianKhmer = "Kambódíska";
  texts.fromSelfToGuatemalian = "Gvatemalska";
  texts.fromSelfToRomani = "Rómaní";
  texts.fromSelfToQuechuan = "Kvesjúa";
  texts.fromSelfToNewZealand = "Nýja-Sjáland";
  texts.fromSelfToKurdish = "Kúrdíska";
  texts.fromSelfToKazakhstan = "Kasakstan";
  texts.fromSelfToHaitian = "Haítíska";
  texts.fromSelfToBengali = "Bengalska";
  texts.fromSelfToPunjabi = "Púnjabí";
  texts.fromSelfToUrdu = "Úrdú";
  texts.fromSelfToArabic = "Arabíska NAV";
  texts.fromSelfToPersian = "Persneska";
  texts.fromSelfToPersianDari = "Persneska Darí";
  texts.fromSelfToThai = "Taílenska";
  texts.fromSelfToIndonesian = "Indónesíska";
  texts.fromSelfToVietnamese = "Víetnamska";
  texts.fromSelfToChinese = "Kínverska";
  texts.fromSelfToChineseSimplified = "Kínverska Einfölduð";
  texts.fromSelfToChineseTraditional = "Kínverska Hefðbundin";
  texts.fromSelfToJapanese = "Japanska";
  texts.fromSelfToKorean = "Kóreska";
  texts.fromSelfToEnglish = "Enska";
  texts.fromSelfToEnglishASV = "Enska ASV";
  texts.fromSelfToEnglishESV = "Enska ESV";
  texts.fromSelfToEnglishKJ = "Enska KJ";
  texts.fromSelfToEnglishNASB = "Enska NASB";
  texts.fromSelfToEnglishNIV = "Enska NIV";
  texts.fromSelfToEnglishNKJ = "Enska NKJ";
  texts.fromSelfToEnglishNLT = "Enska NLT";
  texts.fromSelfToLatin = "Latína";
  texts.fromSelfToEsperanto = "Esperantó";
  texts.fromSelfToCoptic = "Koptíska";
  texts.fromSelfToCopticSahidic = "Koptíska Sahídíska";
  texts.fromSelfToGambian = "Gambíska";
  texts.fromSelfToNiger = "Nígeríska";
  texts.fromSelfToWelsh = "Velska";
  texts.fromSelfToDutch = "Hollenska";
  texts.fromSelfToDanish = "Danska";
  texts.fromSelfToJamaican = "Jamaíska";
  texts.fromSelfToGermanSchlachter1951 = "Þýska Schlachter";
  texts.fromSelfToGermanElber1905 = "Þýska Elber";
  texts.fromSelfToGermanLuther1912 = "Þýska Luther";
  texts.fromSelfToItalianLaNuovaDiodati = "Ítalska La Nuova Diodati";
  texts.fromSelfToItalianRiveduta = "Ítalska Riveduta";
  texts.fromSelfToFrenchDarby = "Franska Darby";
  texts.fromSelfToFrenchVigouroux = "Franska Vigouroux";
  texts.fromSelfToFrenchJerusalem = "Franska Jerusalem";
  texts.fromSelfToCzechEkumenicky = "Tékkneska Ekumenicky";
  texts.fromSelfToCzechKralichka1613 = "Tékkneska Kralichka";
  texts.fromSelfToCzechKralichka1998 = "Tékkneska Kralichka";
  texts.fromSelfToPolishGdansk = "Pólska";
  texts.fromSelfToSerbianLatin = "Serbneska Latnesk";
  texts.fromSelfToBulgarian1914 = "Búlgarska";
  texts.fromSelfToAzerbaijanSouth = "Aserska Suður";
  texts.fromSelfToSlovenian1882 = "Slóvenska";
  texts.fromSelfToSwedishFolk = "Sænska Alþýðu";
  texts.fromSelfToSwedish1873 = "Sænska";
  texts.fromSelfToLatvianGluck = "Lettneska Gluck";
  texts.fromSelfToHungarianKaroli = "Ungverska Karoli";
  texts.fromSelfToFinnish1992 = "Finnska";
  texts.fromSelfToFinnish1776 = "Finnska";
  texts.fromSelfToNorwegian1921 = "Norska";
  texts.fromSelfToGreekGNT = "Gríska GNT";
  texts.fromSelfToGreekModern1904 = "Gríska Nútíma";
  texts.fromSelfToGreekModernFPB = "Gríska";
  texts.fromSelfToDutch2007 = "Hollenska";
  texts.fromSelfToDutch1939 = "Hollenska";
  texts.fromSelfToDanish1819 = "Danska";
  texts.fromSelfToEnglishAmplified = "Enska Amplified";
  texts.fromSelfToEnglishDarby = "Enska Darby";
  texts.fromSelfToSpanish1989 = "Spænska";
  texts.fromSelfToSpanish1569 = "Spænska";
  texts.fromSelfToPortugueseAlmeida1753 = "Portúgalska Almeida";
  texts.fromSelfToPortugueseAlmeida1628 = "Portúgalska Almeida";
  texts.fromSelfToPortugueseVFL = "Portúgalska VFL";
  texts.fromSelfToPortugueseCap = "Portúgalska Cap";
  texts.fromSelfToPapuaNewGuineaTokPisin = "Papúa Nýja-Gínea Tok Pisin";
  texts.fromSelfToTurkishHADI = "Tyrkneska HADI";
  texts.fromSelfToNepaliTamang = "Nepalska Tamang";
  texts.fromSelfToAmharicTigrinya = "Amharíska Tigrinya";
  texts.fromSelfToAmharicDawro = "Amharíska Dawro";
  texts.fromSelfToAmharicGamo = "Amharíska Gamo";
  texts.fromSelfToAmharicGofa = "Amharíska Gofa";
  texts.fromSelfToBengali2017 = "Bengalska";
  texts.fromSelfToUrdu2017 = "Úrdú";
  texts.fromSelfToArabicSVD = "Arabíska SVD";
  texts.fromSelfToIndonesianVMD = "Indónesíska VMD";
  texts.fromSelfToIndonesianTL = "Indónesíska TL";
  texts.fromSelfToIndonesianBIS = "Indónesíska BIS";
  texts.fromSelfToVietnameseNVB = "Víetnamska NVB";
  texts.fromSelfToVietnameseERV = "Víetnamska ERV";
  texts.fromSelfToChineseSimplifiedNew = "Kínverska Einfölduð Ný";
  texts.fromSelfToChineseTraditionalNew = "Kínverska Hefðbundin Ný";
  texts.fromSelfToChineseTraditionalERV = "Kínverska Hefðbundin ERV";
  texts.fromSelfToJapanese1965 = "Japanska";
  texts.fromSelfToKoreanAEB = "Kóreska AEB";
  texts.fromSelfToKoreanKLB = "Kóreska KLB";
  texts.fromSelfToKoreanTKV = "Kóreska TKV";
  texts.languageCode = "is";
  texts.bibleNameInOwnLanguage = "Heilög Biblía";
  texts.bibleOneYearTitle = "Biblían á einu ári";
  texts.pageDescription_BibleOneYear = " Lesið Biblíuna á einu ári";
  texts.pageKeywords_BibleOneYear = ",Lesið, Biblían, í eitt ár";
  texts.searchText = "Leit";
  texts.searchOldTestamentText = "Gamla testamentið";
  texts.searchNewTestamentText = "Nýja testamentið";
  texts.pageDescription_SearchPage = " : Leitaðu í heild Biblíunni";
  texts.pageKeywords_SearchPage = ",Leita, allt, Biblían";
  texts.searchNothingFound = "Ekkert fannst";
  texts.allText = "Allt";
  texts.pageDescription_MainPage = " Lestu og hlustaðu á Biblíuna á hljóði. Meira en 100 Biblíur ókeypis";
  texts.pageKeywords_MainPage =
      "Biblía, lesa, ókeypis hljóð, leit, Biblían á einu ári, lestraráætlun, vers dagsins, 100 + tungumál";
  texts.verseOfTheDay = "Vers dagsins";
  texts.donateText = "Gefa";
  texts.contactUsText = "Hafðu samband";
  texts.homeText = "Heim";
  texts.shareText = "Deila";
  texts.resourcesText = "Resources";
  texts.AppsText = "Forrit";
  texts.infoText = "Upplýsingar";
  texts.audioDescription = "Hlusta á hljóð";
  texts.submitText = "Senda inn";
  texts.clearDeleteText = "Hreinsa";
  texts.searchFound = "Fannst";
  texts.searchFoundInMultiple = "í nokkrum bókum.";
  texts.searchWholeWord = "Heil setning";
  texts.searchPartialWord = "Hluti setningar";
  texts.emptyTextEntered = "Enginn texti";
  texts.searchNoBooksSelected = "Ekkert er valið";
  texts.audioVolume = "Hljóðstyrkur";
  texts.success = "Tókst";
  texts.authorization = "Heimild";
  texts.notAuthorized = "Ekki heimilað";
  texts.accountAlreadyExsists = "Aðgangur er þegar til";
  texts.accountDoesNotExsist = "Aðgangur er ekki til";
  texts.newAccountCreation = "Stofnun nýs aðgangs";
  texts.clickOnLinkToConfirmAccount = "Smelltu á tengilinn til að staðfesta aðganginn þinn";
  texts.pleaseEnterPassword = "Sláðu inn lykilorð";
  texts.newPasswordSaved = "Nýtt lykilorð vistað";
  texts.pleaseCheckYourEmail = "Athugaðu tölvupóstinn þinn";
  texts.emailSent = "Tölvupóstur sendur";
  texts.cannotCofirmEmail = "Ekki tókst að staðfesta netfang";
  texts.pleaseEnterValidEmail = "Sláðu inn gilt netfang";
  texts.youAreSignedIn = "Þú ert skráð(ur) inn";
  texts.pleaseSignIn = "Vinsamlegast skráðu þig inn";
  texts.signIn = "Skrá inn";
  texts.signOut = "Skrá út";
  texts.signUp = "Nýskrá";
  texts.incorrectPassword = "Rangt lykilorð";
  texts.forgotPassword = "Gleymt lykilorð";
  texts.passwordText = "Lykilorð";
  texts.passwordReset = "Endurstilla lykilorð";
  texts.clickOnLinkResetPassword = "Smelltu á tengilinn til að fá nýtt lykilorð";
  texts.enterNewPassword = "Sláðu inn nýtt lykilorð";
  texts.enterText = "Slá inn";
  texts.signInToChangeSettings = "Skráðu þig inn til að breyta stillingum";
  texts.verseOfDayTitle = "Vers dagsins";
  texts.verseOfDayPageTitle = " - " TIRSEL_SITE_NAME " Vers dagsins í dag";
  texts.verseOfDayKeywords = ",Vers, dagur, í dag, fyrir, í dag";
  texts.donationPageDescription = " Framlag þitt rennur til " TIRSEL_SITE_NAME " í gegnum Paypal og Bitcoin";
  texts.donationPageKeywords = ",Windows 10, Android, Paypal, Bitcoin";
  texts.donationBody =
      "Þú getur gefið til " TIRSEL_SITE_NAME
      " með Paypal-, Bitcoin- eða Ethereum-hnöppunum. Öll framlög eru vel þegin, hver sem upphæðin er. Framlögin renna "
      "til reksturs vefsíðunnar " TIRSEL_SITE_ADDRESS " og Windows 10- og Android-forritanna. Takk fyrir hjálpina.";
  texts.contactUsPageTitle = "Hafðu samband - Tölvupóstur " TIRSEL_SITE_NAME;
  texts.contactUsPageDescription = " Sendu okkur tölvupóst";
  texts.contactUsPageKeywords = ",Email, gefa, hjálpa";
  texts.contactUsBody1 = "Ef þú hefur spurningar getur þú sent okkur tölvupóst á netfangið okkar:";
  texts.emailDontDeleteSubject = "Vinsamlegast eyddu ekki efnislínunni.";
  texts.settingsPageVerse1 = "Því að Guð, sem ég þjóna í anda mínum með því að boða fagnaðarerindið, er vottur minn";
  texts.settingsPageVerse2 = "og bið þess að mér mætti loksins auðnast að komast";
  texts.languageText = "Tungumál";
  texts.bibleSelection = "Val á Biblíunni";
  setMonthNames(texts, 1, {"Janúar", "Febrúar", "Mars", "Apríl", "Maí", "Júní", "Júlí", "Ágúst"});  // months 1-8
  setMonthNames(texts, 10, {"Október", "Nóvember", "Desember"});                                    // months 10-12
  setBookNames(texts, 1,
               {"1 MÓSE",
                "2 MÓSE",
                "3 MÓSE",
                "4 MÓSE",
                "5 MÓSE",
                "JÓSÚABÓK",
                "DÓMARABÓKIN",
                "RUTARBÓK",
                "1 SAMÚELSBÓK",
                "2 SAMÚELSBÓK",
                "1 KONUNGANNA",
                "2 KONUNGANNA",
                "1 KRONÍKUBÓK",
                "2 KRONÍKUBÓK",
                "ESRABÓK",
                "NEHEMÍABÓK",
                "ESTERARBÓK",
                "JOBSBÓK",
                "SÁLMARNIR",
                "ORÐSKVIÐIRNIR",
                "PRÉDIKARINN",
                "LJÓÐALJÓÐIN",
                "JESAJA",
                "JEREMÍA",
                "HARMLJÓÐIN",
                "ESEKÍEL",
                "DANÍEL",
                "HÓSEA",
                "JÓEL",
                "AMOS",
                "ÓBADÍA",
                "JÓNAS",
                "MÍKA",
                "NAHÚM",
                "HABAKKUK",
                "SEFANÍA",
                "HAGGAÍ",
                "SAKARÍA",
                "MALAKÍ",
                "MATTEUSARGUÐSPJALL",
                "MARKÚSARGUÐSPJALL",
                "LÚKASARGUÐSPJALL",
                "JÓHANNESARGUÐSPJALL",
                "POSTULASAGAN",
                "RÓMVERJA",
                "1 KORIN",
                "2 KORIN",
                "GALATAMANNA",
                "EFESUSMANNA",
                "FILIPPÍMANN",
                "KÓLOSSUMANN",
                "1 ÞESSA",
                "2 ÞESSA",
                "1 TÍMÓT",
                "2 TÍMÓT",
                "TÍTUSAR",
                "FÍLEMONS",
                "HEBREA",
                "JAKOBS",
                "1 PÉTURS",
                "2 PÉTURS",
                "1 JÓHANNESAR",
                "2 JÓHANNESAR",
                "3 JÓHANNESAR",
                "JÚDASAR",
                "OPINBERUN"});  // books 1-66
  setShortBookNames(
      texts, 1,
      {"1MÓS", "2MÓS", "3MÓS", "4MÓS", "5MÓS", "JÓS",  "DÓM",  "RUT",  "1SAM", "2SAM", "1KON", "2KON", "1KRO", "2KRO",
       "ESR",  "NEH",  "EST",  "JOB",  "SÁLM", "ORÐS", "PRÉD", "LJÓÐ", "JES",  "JER",  "HARM", "ESE",  "DAN",  "HÓS",
       "JÓE",  "AMO",  "ÓBA",  "JÓN",  "MÍK",  "NAH",  "HAB",  "SEF",  "HAG",  "SAK",  "MAL",  "MATT", "MARK", "LÚK",
       "JÓH",  "POST", "RÓM",  "1KOR", "2KOR", "GAL",  "EFE",  "FIL",  "KÓL",  "1ÞES", "2ÞES", "1TÍM", "2TÍM", "TÍT",
       "FÍL",  "HEB",  "JAK",  "1PÉT", "2PÉT", "1JÓH", "2JÓH", "3JÓH", "JÚD",  "OPI"});  // books 1-66
  return texts;
}();

}  // namespace tirsel::groups
