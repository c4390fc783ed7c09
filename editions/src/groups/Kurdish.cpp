// Texts of the Kurdish group (Kurdish): Kurdish (Kurmanji, Latin script), the sample verses in Sorani Arabic script.
// The texts not set here are the default group's.
#include "groups.hpp"
#include "groups/Default.hpp"
#include "site.hpp"

namespace tirsel::groups {

constexpr GroupTexts Kurdish = [] {
  GroupTexts texts = Default;
  texts.fromSelfToArmenian = "Ermenî";
  texts.fromSelfToMalaysian = "Malezyayî";
  texts.fromSelfToPapuaNewGuinea = "Papua Gîneya Nû";
  texts.fromSelfToRussianSynodal = "Rûsî Sînodal";
  texts.fromSelfToRussianRUVZ = "Rûsî RUVZ";
  texts.fromSelfToRussianCARS = "Rûsî CARS";
  texts.fromSelfToBelarusian = "Belarusî";
  texts.fromSelfToUkrainian = "Ukraynî";
  texts.fromSelfToPolish = "Polonî";
  texts.fromSelfToSerbian = "Sirbî";
  texts.fromSelfToBulgarian = "Bulgarî";
  texts.fromSelfToSlovakian = "Slovakî";
  texts.fromSelfToCzech = "Çekî";
  texts.fromSelfToRomanian = "Romanyayî";
  texts.fromSelfToAzerbaijan = "Azerbaycan";
  texts.fromSelfToAlbanian = "Albanî";
  texts.fromSelfToSlovenian = "Slovenî";
  texts.fromSelfToCroatian = "Xirwatî";
  texts.fromSelfToEstonian = "Estonî";
  texts.fromSelfToLatvian = "Letonî";
  texts.fromSelfToLithuanian = "Lîtwanî";
  texts.fromSelfToHungarian = "Macarî";
  texts.fromSelfToFinnish = "Fînî";
  texts.fromSelfToNorwegian = "Norwecî";
  texts.fromSelfToSwedish = "Swêdî";
  texts.fromSelfToIcelandic = "Îzlendî";
  texts.fromSelfToGreek = "Yewnanî";
  texts.fromSelfToHebrew = "Îbranî";
  texts.fromSelfToGerman = "Almanî";
  texts.fromSelfToGerman1545 = "Almanî";
  texts.fromSelfToFrench = "Fransî";
  texts.fromSelfToBasque = "Baskî";
  texts.fromSelfToItalian = "Îtalî";
  texts.fromSelfToSpanish = "Spanî";
  texts.fromSelfToPortuguese = "Portekizî";
  texts.fromSelfToTurkish = "Tirkî";
  texts.fromSelfToIndia = "Hindistanî";
  texts.fromSelfToHindi = "Hindî";
  texts.fromSelfToHindiERV = "Hindî";
  texts.fromSelfToGujarati = "Gujeratî";
  texts.fromSelfToMarathi = "Maratî";
  texts.fromSelfToAfrikaans = "Afrîkansî";
  texts.fromSelfToNdebele = "Azerbaijani";
  texts.fromSelfToEthiopia = "Etiyopya";
  texts.fromSelfToAmharic = "Amharî";
  texts.fromSelfToAlgerian = "Cezayîrî";
  texts.fromSelfToKabyle = "Kabîlî";
  texts.fromSelfToCongo = "Kongo";
  texts.fromSelfToSwahili = "Swahîlî";
  texts.fromSelfToMorocco = "Fas";
  texts.fromSelfToSomalian = "Somalî";
  texts.fromSelfToMadagascar = "Madagaskar";
  texts.fromSelfToBurmese = "Burmayî";
  texts.fromSelfToNepali = "Nepalî";
  texts.fromSelfToFilipino = "Fîlîpîn";
  texts.fromSelfToExtinct = "Mirî";
  texts.fromSelfToCambodianKhmer = "Kamboçyayî";
  texts.fromSelfToGuatemalian = "Guatemalayî";
  texts.fromSelfToRomani = "Romanî";
  texts.fromSelfToQuechuan = "Keçwayî";
  texts.fromSelfToNewZealand = "Zelandaya Nû";
  texts.fromSelfToKurdish = "Kurdî";
  texts.fromSelfToKazakhstan = "Qazaxistan";
  texts.fromSelfToHaitian = "Haîtî";
  texts.fromSelfToBengali = "Bengalî";
  texts.fromSelfToPunjabi = "Pencabî";
  texts.fromSelfToUrdu = "Urdûyî";
  texts.fromSelfToArabic = "Erebî NAV";
  texts.fromSelfToPersian = "Farisî";
  texts.fromSelfToPersianDari = "Farisî Derî";
  texts.fromSelfToThai = "Tayî";
  texts.fromSelfToIndonesian = "Endonezyayî";
  texts.fromSelfToVietnamese = "Vîetnamî";
  texts.fromSelfToChinese = "Çînî";
  texts.fromSelfToChineseSimplified = "Çînî ya Hêsankirî";
  texts.fromSelfToChineseTraditional = "Çînî ya Kevneşopî";
  texts.fromSelfToJapanese = "Japonî";
  texts.fromSelfToKorean = "Koreyî";
  texts.fromSelfToEnglish = "Îngilîzî";
  texts.fromSelfToEnglishASV = "Îngilîzî ASV";
  texts.fromSelfToEnglishESV = "Îngilîzî ESV";
  texts.fromSelfToEnglishKJ = "Îngilîzî KJ";
  texts.fromSelfToEnglishNASB = "Îngilîzî NASB";
  texts.fromSelfToEnglishNIV = "Îngilîzî NIV";
  texts.fromSelfToEnglishNKJ = "Îngilîzî NKJ";
  texts.fromSelfToEnglishNLT = "Îngilîzî NLT";
  texts.fromSelfToAramaic = "Aramî";
  texts.fromSelfToLatin = "Latînî";
  texts.fromSelfToCoptic = "Qiptî";
  texts.fromSelfToCopticSahidic = "Qiptî Saîdî";
  texts.fromSelfToGambian = "Gambiyayî";
  texts.fromSelfToNiger = "Nîjeryayî";
  texts.fromSelfToWelsh = "Weylsî";
  texts.fromSelfToDutch = "Holendî";
  texts.fromSelfToDanish = "Danîmarkî";
  texts.fromSelfToJamaican = "Jamaîkayî";
  texts.fromSelfToGermanSchlachter1951 = "Almanî Schlachter";
  texts.fromSelfToGermanElber1905 = "Almanî Elber";
  texts.fromSelfToGermanLuther1912 = "Almanî Luther";
  texts.fromSelfToItalianLaNuovaDiodati = "Îtalî La Nuova Diodati";
  texts.fromSelfToItalianRiveduta = "Îtalî Riveduta";
  texts.fromSelfToFrenchDarby = "Fransî Darby";
  texts.fromSelfToFrenchVigouroux = "Fransî Vigouroux";
  texts.fromSelfToFrenchJerusalem = "Fransî Orşelîm";
  texts.fromSelfToCzechEkumenicky = "Çekî Ekumenicky";
  texts.fromSelfToCzechKralichka1613 = "Çekî Kralichka";
  texts.fromSelfToCzechKralichka1998 = "Çekî Kralichka";
  texts.fromSelfToPolishGdansk = "Polonî";
  texts.fromSelfToSerbianLatin = "Sirbî Latînî";
  texts.fromSelfToBulgarian1914 = "Bulgarî";
  texts.fromSelfToAzerbaijanSouth = "Azerbaycana Başûr";
  texts.fromSelfToSlovenian1882 = "Slovenî";
  texts.fromSelfToSwedishFolk = "Swêdî Folk";
  texts.fromSelfToSwedish1873 = "Swêdî";
  texts.fromSelfToLatvianGluck = "Letonî Gluck";
  texts.fromSelfToHungarianKaroli = "Macarî Karoli";
  texts.fromSelfToFinnish1992 = "Fînî";
  texts.fromSelfToFinnish1776 = "Fînî";
  texts.fromSelfToNorwegian1921 = "Norwecî";
  texts.fromSelfToGreekGNT = "Yewnanî GNT";
  texts.fromSelfToGreekModern1904 = "Yewnaniya Nûjen";
  texts.fromSelfToGreekModernFPB = "Yewnanî";
  texts.fromSelfToDutch2007 = "Holendî";
  texts.fromSelfToDutch1939 = "Holendî";
  texts.fromSelfToDanish1819 = "Danîmarkî";
  texts.fromSelfToEnglishAmplified = "Îngilîzî Amplified";
  texts.fromSelfToEnglishDarby = "Îngilîzî Darby";
  texts.fromSelfToSpanish1989 = "Spanî";
  texts.fromSelfToSpanish1569 = "Spanî";
  texts.fromSelfToPortugueseAlmeida1753 = "Portekizî Almeida";
  texts.fromSelfToPortugueseAlmeida1628 = "Portekizî Almeida";
  texts.fromSelfToPortugueseVFL = "Portekizî VFL";
  texts.fromSelfToPortugueseCap = "Portekizî Cap";
  texts.fromSelfToPapuaNewGuineaTokPisin = "Papua Gîneya Nû Tok Pisin";
  texts.fromSelfToTurkishHADI = "Tirkî HADI";
  texts.fromSelfToNepaliTamang = "Nepalî Tamangî";
  texts.fromSelfToCambodianKhmer2012 = "Ximêrî";
  texts.fromSelfToAmharicTigrinya = "Amharî Tigrînyayî";
  texts.fromSelfToAmharicDawro = "Amharî Dawro";
  texts.fromSelfToAmharicGamo = "Amharî Gamo";
  texts.fromSelfToAmharicGofa = "Amharî Gofa";
  texts.fromSelfToBengali2017 = "Bengalî";
  texts.fromSelfToUrdu2017 = "Urdûyî";
  texts.fromSelfToArabicSVD = "Erebî SVD";
  texts.fromSelfToIndonesianVMD = "Endonezyayî VMD";
  texts.fromSelfToIndonesianTL = "Endonezyayî TL";
  texts.fromSelfToIndonesianBIS = "Endonezyayî BIS";
  texts.fromSelfToVietnameseNVB = "Vîetnamî NVB";
  texts.fromSelfToVietnameseERV = "Vîetnamî ERV";
  texts.fromSelfToChineseSimplifiedNew = "Çînî ya Hêsankirî ya Nû";
  texts.fromSelfToChineseTraditionalNew = "Çînî ya Kevneşopî ya Nû";
  texts.fromSelfToChineseTraditionalERV = "Çînî ya Kevneşopî ERV";
  texts.fromSelfToJapanese1965 = "Japonî";
  texts.fromSelfToKoreanAEB = "Koreyî AEB";
  texts.fromSelfToKoreanKLB = "Koreyî KLB";
  texts.fromSelfToKoreanTKV = "Koreyî TKV";
  texts.languageCode = "ku";
  texts.bibleNameInOwnLanguage = "Mizgînî Pîroz";
  texts.bibleOneYearTitle = "Pirtûka Pîroz di salekê de";
  texts.pageDescription_BibleOneYear = " Li gor salek bixwînin";
  texts.pageKeywords_BibleOneYear = ",xwendin,pirtûka pîroz,di,salekê,de";
  texts.searchText = "Lêgerîn";
  texts.searchOldTestamentText = "Peymana Kevin";
  texts.searchNewTestamentText = "Peymana Nû";
  texts.pageDescription_SearchPage = " : Li hemû Pirtûka Pîroz bigerin";
  texts.pageKeywords_SearchPage = ",lêgerîn,hemû,pirtûka pîroz";
  texts.searchNothingFound = "Tiştek nehat dîtin";
  texts.allText = "Hemû";
  texts.pageDescription_MainPage =
      " Pirtûka Pîroz bixwînin û bi dengî guhdarî bikin. Zêdetirî 100 Pirtûkên Pîroz bêpere";
  texts.pageKeywords_MainPage =
      "Pirtûka Pîroz, xwendin, dengê bêpere, lêgerîn, pirtûka pîroz di salekê de, plana xwendinê, ayeta rojê, 100 + "
      "ziman";
  texts.verseOfTheDay = "Verse ji Day";
  texts.donateText = "Bexşîn";
  texts.contactUsText = "Têkilî bi me re";
  texts.homeText = "Destpêk";
  texts.shareText = "Parve bike";
  texts.resourcesText = "Lêkolîn";
  texts.infoText = "Agahî";
  texts.audioDescription = "Guhdarî bikin";
  texts.submitText = "Nermijîn";
  texts.clearDeleteText = "Paqij bike";
  texts.searchFound = "Hat dîtin";
  texts.searchFoundInMultiple = "di çend pirtûkan de.";
  texts.searchWholeWord = "Hevoka Tevahî";
  texts.searchPartialWord = "Beşek ji Hevokê";
  texts.emptyTextEntered = "Nivîs tune";
  texts.searchNoBooksSelected = "Tiştek nehatiye hilbijartin";
  texts.audioVolume = "Bilindiya Deng";
  texts.success = "Serkeftin";
  texts.authorization = "Destûrdan";
  texts.notAuthorized = "Destûr nehatiye dayîn";
  texts.accountAlreadyExsists = "Hesab jixwe heye";
  texts.accountDoesNotExsist = "Hesab tune ye";
  texts.newAccountCreation = "Çêkirina hesabê nû";
  texts.clickOnLinkToConfirmAccount = "Ji kerema xwe li girêdanê bitikînin da ku hesabê xwe piştrast bikin";
  texts.pleaseEnterPassword = "Ji kerema xwe şîfreyê binivîsin";
  texts.newPasswordSaved = "Şîfreya nû hat tomarkirin";
  texts.pleaseCheckYourEmail = "Ji kerema xwe e-nameya xwe kontrol bikin";
  texts.emailSent = "E-name hat şandin";
  texts.cannotCofirmEmail = "E-name nayê piştrastkirin";
  texts.pleaseEnterValidEmail = "Ji kerema xwe e-nameyeke derbasdar binivîsin";
  texts.youAreSignedIn = "Tu têketî yî";
  texts.pleaseSignIn = "Ji kerema xwe têkevin";
  texts.signIn = "Têkeve";
  texts.signOut = "Derkeve";
  texts.signUp = "Tomar bibe";
  texts.incorrectPassword = "Şîfre şaş e";
  texts.forgotPassword = "Şîfre ji bîr kir";
  texts.passwordText = "Şîfre";
  texts.passwordReset = "Nûkirina Şîfreyê";
  texts.clickOnLinkResetPassword = "Li girêdanê bitikînin da ku şîfreya nû bistînin";
  texts.enterNewPassword = "Şîfreya Nû Binivîse";
  texts.enterText = "Têxe";
  texts.signInToChangeSettings = "Ji kerema xwe têkevin da ku mîhengan biguherînin";
  texts.verseOfDayTitle = "Verse ji Day";
  texts.verseOfDayPageTitle = " - " TIRSEL_SITE_NAME " Ayeta îro";
  texts.verseOfDayKeywords = ",ayet,roj,ji bo îro,ji bo,îro";
  texts.donationPageDescription = " Bexşîna we bi Paypal û Bitcoin ji " TIRSEL_SITE_NAME " re diçe";
  texts.donationPageKeywords = ",Windows, android, Paypal, Bitcoin, bexşîn";
  texts.donationBody = "Hûn dikarin bi bişkokên Paypal, Bitcoin an Ethereum bexşînê bidin " TIRSEL_SITE_NAME
                       ". Her mîqdar bi xêr hatiye. Bexşîn ji bo domandina malpera " TIRSEL_SITE_ADDRESS
                       " û sepanên Windows 10 û Android diçin. Spas ji bo alîkariya we.";
  texts.contactUsPageTitle = "Têkilî bi me re - E-name " TIRSEL_SITE_NAME;
  texts.contactUsPageDescription = " E-nameyekê ji me re bişînin";
  texts.contactUsPageKeywords = ",e-name,bexşîn,alîkarî";
  texts.contactUsBody1 = "Heke pirsên we hebin, hûn dikarin e-nameyekê ji navnîşana me re bişînin:";
  texts.emailDontDeleteSubject = "Ji kerema xwe mijarê jê nebin.";
  texts.settingsPageVerse1 = "چونکە خودا شایەتمە، ئەوەی بە ڕۆحی خۆم لە ڕێگەی ئینجیلی کوڕەکەیەوە خزمەتی دەکەم";
  texts.settingsPageVerse2 =
      "هەمیشە لە نوێژ\u200Cەکانمدا داوا دەکەم کە ئێستا بە خواستی خودا ڕێگام بۆ بکرێتەوە بێم بۆ لاتان ";
  setMonthNames(texts, 1,
                {"Rêbendan", "Reşemî", "Adar", "Avrêl", "Gulan", "Pûşper", "Tîrmeh", "Tebax", "Îlon", "Cotmeh",
                 "Mijdar", "Berfanbar"});  // months 1-12
  setBookNames(texts, 1,
               {"Destpêkirin", "Derketin", "Qanûna Kahîntiyê", "Hijmartin", "Dubarekirina Şerîetê", "Yêşû", "Hukumdar",
                "Rût", "1 Samûêl", "2 Samûêl", "1 Padîşah", "2 Padîşah", "1 Dîrok", "2 Dîrok"});  // books 1-14
  setBookNames(texts, 16,
               {"Nehemya", "Ester", "Eyûb", "Zebûr", "Gotinên Silêman", "Zanebêj", "Strana Stranan", "Îşaya", "Yêremya",
                "Lorînên Yêremya", "Hezekiyêl", "Daniyêl", "Hoşêya", "Yoêl"});  // books 16-29
  setBookNames(
      texts, 31,
      {"Obedya",         "Ûnis",          "Mîxa",         "Nehûm",       "Habaqûq",   "Sêfanya",   "Hagay",
       "Zekerya",        "Melaxî",        "Metta",        "Marqos",      "Lûqa",      "Yûhenna",   "Karên Şandiyan",
       "Romayiyan",      "1 Korîntiyan",  "2 Korîntiyan", "Galatiyan",   "Efesiyan",  "Filîpiyan", "Kolosiyan",
       "1 Selanîkiyan",  "2 Selanîkiyan", "1 Tîmotêyos",  "2 Tîmotêyos", "Tîtos",     "Filêmon",   "Îbraniyan",
       "Aqûb",           "1 Petrûs",      "2 Petrûs",     "1 Yûhenna",   "2 Yûhenna", "3 Yûhenna", "Cihûda",
       "Peyxama Yûhenna"});                                                                 // books 31-66
  setShortBookNames(texts, 1, {"Des", "Der", "QaKa", "Hij", "DuŞe", "Yêş", "Huk", "Rût"});  // books 1-8
  setShortBookNames(texts, 11, {"1Pad", "2Pad", "1Dîr", "2Dîr", "Ezr"});                    // books 11-15
  setShortBookNames(texts, 17,
                    {"Est", "Eyû", "Zeb", "GoSi", "Zan", "StSt", "Îşa", "Yêr", "LoYê", "Hez"});    // books 17-26
  setShortBookNames(texts, 28, {"Hoş", "Yoê", "Amo", "Obe", "Ûni", "Mîx", "Neh"});                 // books 28-34
  setShortBookNames(texts, 36, {"Sêf", "Hag", "Zek", "Mel", "Met", "Mar", "Lûq", "Yûh", "KaŞa"});  // books 36-44
  setShortBookNames(texts, 46, {"1Kor", "2Kor"});                                                  // books 46-47
  setShortBookNames(texts, 49,
                    {"Efe", "Fil", "Kol", "1Sel", "2Sel", "1Tîm", "2Tîm", "Tît", "Fil", "Îbr", "Aqû"});  // books 49-59
  setShortBookNames(texts, 62, {"1Yûh", "2Yûh", "3Yûh", "Cih", "PeYû"});                                 // books 62-66
  return texts;
}();

}  // namespace tirsel::groups
