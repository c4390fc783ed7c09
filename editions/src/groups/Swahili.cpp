// Texts of the Swahili group (Swahili): Swahili. The texts not set here are the default group's.
#include "groups.hpp"
#include "groups/Default.hpp"
#include "site.hpp"

namespace tirsel::groups {

constexpr GroupTexts Swahili = [] {
  GroupTexts texts = Default;
  texts.fromSelfToArmenian = "Kiarmenia";
  texts.fromSelfToMalaysian = "Kimalesia";
  texts.fromSelfToPapuaNewGuinea = "Papua Guinea Mpya";
  texts.fromSelfToRussianSynodal = "Kirusi Sinodi";
  texts.fromSelfToRussianRUVZ = "Kirusi RUVZ";
  texts.fromSelfToRussianCARS = "Kirusi CARS";
  texts.fromSelfToBelarusian = "Kibelarusi";
  texts.fromSelfToUkrainian = "Kiukreni";
  texts.fromSelfToPolish = "Kipolandi";
  texts.fromSelfToSerbian = "Kiserbia";
  texts.fromSelfToBulgarian = "Kibulgaria";
  texts.fromSelfToSlovakian = "Kislovakia";
  texts.fromSelfToCzech = "Kicheki";
  texts.fromSelfToRomanian = "Kiromania";
  texts.fromSelfToAzerbaijan = "Kiazabajani";
  texts.fromSelfToAlbanian = "Kialbania";
  texts.fromSelfToSlovenian = "Kislovenia";
  texts.fromSelfToCroatian = "Kikroeshia";
  texts.fromSelfToEstonian = "Kiestonia";
  texts.fromSelfToLatvian = "Kilatvia";
  texts.fromSelfToLithuanian = "Kilithuania";
  texts.fromSelfToHungarian = "Kihungaria";
  texts.fromSelfToFinnish = "Kifini";
  texts.fromSelfToNorwegian = "Kinorwe";
  texts.fromSelfToSwedish = "Kiswidi";
  texts.fromSelfToIcelandic = "Kiaislandi";
  texts.fromSelfToGreek = "Kigiriki";
  texts.fromSelfToHebrew = "Kiebrania";
  texts.fromSelfToGerman = "Kijerumani";
  texts.fromSelfToGerman1545 = "Kijerumani";
  texts.fromSelfToFrench = "Kifaransa";
  texts.fromSelfToBasque = "Kibaski";
  texts.fromSelfToItalian = "Kiitaliano";
  texts.fromSelfToSpanish = "Kihispania";
  texts.fromSelfToPortuguese = "Kireno";
  texts.fromSelfToTurkish = "Kituruki";
  texts.fromSelfToIndia = "Kiindia";
  texts.fromSelfToHindi = "Kihindi";
  texts.fromSelfToHindiERV = "Kihindi";
  texts.fromSelfToGujarati = "Kigujarati";
  texts.fromSelfToKannada = "Kikannada";
  texts.fromSelfToMalayalam = "Kimalayalam";
  texts.fromSelfToMarathi = "Kimarathi";
  texts.fromSelfToOdia = "Kioriya";
  texts.fromSelfToTamil = "Kitamil";
  texts.fromSelfToTelugu = "Kitelugu";
  texts.fromSelfToAfrikaans = "Kiafrikana";
  texts.fromSelfToNdebele = "Kindebele";
  texts.fromSelfToXhosa = "Kixhosa";
  texts.fromSelfToZulu = "Kizulu";
  texts.fromSelfToSotho = "Kisotho";
  texts.fromSelfToEthiopia = "Uhabeshi";
  texts.fromSelfToAmharic = "Kiamhari";
  texts.fromSelfToWolaytta = "Kiwolaytta";
  texts.fromSelfToDinka = "Kidinka";
  texts.fromSelfToAlgerian = "Kialjeria";
  texts.fromSelfToKabyle = "Kikabili";
  texts.fromSelfToCongo = "Kongo";
  texts.fromSelfToEwe = "Kiewe";
  texts.fromSelfToSwahili = "Kiswahili";
  texts.fromSelfToMorocco = "Moroko";
  texts.fromSelfToSomalian = "Kisomali";
  texts.fromSelfToShona = "Kiingereza";
  texts.fromSelfToMadagascar = "Madagaska";
  texts.fromSelfToBurmese = "Kiburma";
  texts.fromSelfToNepali = "Kinepali";
  texts.fromSelfToFilipino = "Ufilipino";
  texts.fromSelfToCebuano = "Kisebuano";
  texts.fromSelfToTagalog = "Kitagalogi";
  texts.fromSelfToTausug = "Kitausug";
  texts.fromSelfToExtinct = "Zilizotoweka";
  texts.fromSelfToCambodianKhmer = "Kikambodia";
  texts.fromSelfToGuatemalian = "Kiguatemala";
  texts.fromSelfToKiche = "Kikiche";
  texts.fromSelfToQeqchi = "Kikekchi";
  texts.fromSelfToRomani = "Kiromani";
  texts.fromSelfToQuechuan = "Kikechua";
  texts.fromSelfToNewZealand = "Nyuzilandi";
  texts.fromSelfToKurdish = "Kikurdi";
  texts.fromSelfToKazakhstan = "Kazakistani";
  texts.fromSelfToHaitian = "Kihaiti";
  texts.fromSelfToBengali = "Kibengali";
  texts.fromSelfToPunjabi = "Kipunjabi";
  texts.fromSelfToUrdu = "Kiurdu";
  texts.fromSelfToArabic = "Kiarabu NAV";
  texts.fromSelfToPersian = "Kiajemi";
  texts.fromSelfToPersianDari = "Kiajemi Dari";
  texts.fromSelfToThai = "Kithai";
  texts.fromSelfToIndonesian = "Kiindonesia";
  texts.fromSelfToVietnamese = "Kivietinamu";
  texts.fromSelfToChinese = "Kichina";
  texts.fromSelfToChineseSimplified = "Kichina Kilichorahisishwa";
  texts.fromSelfToChineseTraditional = "Kichina cha Jadi";
  texts.fromSelfToJapanese = "Kijapani";
  texts.fromSelfToKorean = "Kikorea";
  texts.fromSelfToEnglish = "Kiingereza";
  texts.fromSelfToEnglishASV = "Kiingereza ASV";
  texts.fromSelfToEnglishESV = "Kiingereza ESV";
  texts.fromSelfToEnglishKJ = "Kiingereza KJ";
  texts.fromSelfToEnglishNASB = "Kiingereza NASB";
  texts.fromSelfToEnglishNIV = "Kiingereza NIV";
  texts.fromSelfToEnglishNKJ = "Kiingereza NKJ";
  texts.fromSelfToEnglishNLT = "Kiingereza NLT";
  texts.fromSelfToAramaic = "Kiaramu";
  texts.fromSelfToLatin = "Kilatini";
  texts.fromSelfToEsperanto = "Kiesperanto";
  texts.fromSelfToCoptic = "Kikopti";
  texts.fromSelfToCopticSahidic = "Kikopti Kisahidi";
  texts.fromSelfToGambian = "Kigambia";
  texts.fromSelfToZarma = "Kizarma";
  texts.fromSelfToWolof = "Kiwolofu";
  texts.fromSelfToNiger = "Kinigeria";
  texts.fromSelfToNahuatl = "Kinahuatl";
  texts.fromSelfToWelsh = "Kiwelisi";
  texts.fromSelfToDutch = "Kiholanzi";
  texts.fromSelfToDanish = "Kideni";
  texts.fromSelfToJamaican = "Kijamaika";
  texts.fromSelfToGermanSchlachter1951 = "Kijerumani Schlachter";
  texts.fromSelfToGermanElber1905 = "Kijerumani Elber";
  texts.fromSelfToGermanLuther1912 = "Kijerumani Luther";
  texts.fromSelfToItalianLaNuovaDiodati = "Kiitaliano La Nuova Diodati";
  texts.fromSelfToItalianRiveduta = "Kiitaliano Riveduta";
  texts.fromSelfToFrenchDarby = "Kifaransa Darby";
  texts.fromSelfToFrenchVigouroux = "Kifaransa Vigouroux";
  texts.fromSelfToFrenchJerusalem = "Kifaransa Jerusalem";
  texts.fromSelfToCzechEkumenicky = "Kicheki Ekumenicky";
  texts.fromSelfToCzechKralichka1613 = "Kicheki Kralichka";
  texts.fromSelfToCzechKralichka1998 = "Kicheki Kralichka";
  texts.fromSelfToPolishGdansk = "Kipolandi";
  texts.fromSelfToSerbianLatin = "Kiserbia Kilatini";
  texts.fromSelfToBulgarian1914 = "Kibulgaria";
  texts.fromSelfToAzerbaijanSouth = "Kiazabajani Kusini";
  texts.fromSelfToSlovenian1882 = "Kislovenia";
  texts.fromSelfToSwedishFolk = "Kiswidi cha Watu";
  texts.fromSelfToSwedish1873 = "Kiswidi";
  texts.fromSelfToLatvianGluck = "Kilatvia Gluck";
  texts.fromSelfToHungarianKaroli = "Kihungaria Karoli";
  texts.fromSelfToFinnish1992 = "Kifini";
  texts.fromSelfToFinnish1776 = "Kifini";
  texts.fromSelfToNorwegian1921 = "Kinorwe";
  texts.fromSelfToGreekGNT = "Kigiriki GNT";
  texts.fromSelfToGreekModern1904 = "Kigiriki cha Kisasa";
  texts.fromSelfToGreekModernFPB = "Kigiriki";
  texts.fromSelfToDutch2007 = "Kiholanzi";
  texts.fromSelfToDutch1939 = "Kiholanzi";
  texts.languageCode = "sw";
  texts.bibleNameInOwnLanguage = "Biblia Takatifu";
  texts.bibleOneYearTitle = "Biblia kwa mwaka mmoja";
  texts.pageDescription_BibleOneYear = " Soma Biblia kwa mwaka mmoja";
  texts.pageKeywords_BibleOneYear = ",Soma, Biblia, katika, moja, mwaka";
  texts.searchText = "Tafuta";
  texts.searchOldTestamentText = "Agano la Kale";
  texts.searchNewTestamentText = "Agano Jipya";
  texts.pageDescription_SearchPage = " : Tafuta katika Biblia nzima";
  texts.pageKeywords_SearchPage = ",tafuta,yote,biblia";
  texts.searchNothingFound = "Hakuna kilichopatikana";
  texts.allText = "Yote";
  texts.pageDescription_MainPage = " Soma na usikilize Biblia kwa sauti. Zaidi ya Biblia 100 bure";
  texts.pageKeywords_MainPage =
      "Biblia, soma, sauti bure, tafuta, Biblia kwa mwaka mmoja, mpango wa kusoma, aya ya siku, lugha 100 +";
  texts.verseOfTheDay = "Aya ya Siku";
  texts.donateText = "Changia";
  texts.contactUsText = "Wasiliana Nasi";
  texts.homeText = "Nyumbani";
  texts.shareText = "Shiriki";
  texts.resourcesText = "Jifunze";
  texts.AppsText = "Programu";
  texts.infoText = "Taarifa";
  texts.audioDescription = "Sikiliza Sauti";
  texts.submitText = "Tuma";
  texts.clearDeleteText = "Futa";
  texts.searchFound = "Imepatikana";
  texts.searchFoundInMultiple = "katika vitabu kadhaa.";
  texts.searchWholeWord = "Kifungu Kizima";
  texts.searchPartialWord = "Sehemu ya Kifungu";
  texts.emptyTextEntered = "Hakuna maandishi";
  texts.searchNoBooksSelected = "Hakuna kilichochaguliwa";
  texts.audioVolume = "Kiwango cha Sauti";
  texts.success = "Imefanikiwa";
  texts.authorization = "Uidhinishaji";
  texts.notAuthorized = "Hujaidhinishwa";
  texts.accountAlreadyExsists = "Akaunti tayari ipo";
  texts.accountDoesNotExsist = "Akaunti haipo";
  texts.newAccountCreation = "Kuunda akaunti mpya";
  texts.clickOnLinkToConfirmAccount = "Tafadhali bofya kiungo ili kuthibitisha akaunti yako";
  texts.pleaseEnterPassword = "Tafadhali weka nenosiri";
  texts.newPasswordSaved = "Nenosiri jipya limehifadhiwa";
  texts.pleaseCheckYourEmail = "Tafadhali angalia barua pepe yako";
  texts.emailSent = "Barua pepe imetumwa";
  texts.cannotCofirmEmail = "Haiwezekani kuthibitisha barua pepe";
  texts.pleaseEnterValidEmail = "Tafadhali weka barua pepe halali";
  texts.youAreSignedIn = "Umeingia";
  texts.pleaseSignIn = "Tafadhali ingia";
  texts.signIn = "Ingia";
  texts.signOut = "Toka";
  texts.signUp = "Jisajili";
  texts.incorrectPassword = "Nenosiri si sahihi";
  texts.forgotPassword = "Umesahau Nenosiri";
  texts.passwordText = "Nenosiri";
  texts.passwordReset = "Kuweka Upya Nenosiri";
  texts.clickOnLinkResetPassword = "Bofya kiungo ili kupata nenosiri jipya";
  texts.enterNewPassword = "Weka Nenosiri Jipya";
  texts.enterText = "Ingiza";
  texts.signInToChangeSettings = "Tafadhali ingia ili kubadilisha mipangilio";
  texts.verseOfDayTitle = "Aya ya Siku";
  texts.verseOfDayPageTitle = " - " TIRSEL_SITE_NAME " Aya ya leo";
  texts.verseOfDayKeywords = ",aya,siku,ya leo,kwa,leo";
  texts.donationPageDescription = " Mchango wako unakwenda kwa " TIRSEL_SITE_NAME " kupitia Paypal na Bitcoin";
  texts.donationPageKeywords = ",Windows 10, android, Paypal, Bitcoin";
  texts.donationBody =
      "Unaweza kuchangia " TIRSEL_SITE_NAME
      " kwa vitufe vya Paypal, Bitcoin au Ethereum. Kiasi chochote kinakaribishwa. Michango inatumika kutunza "
      "tovuti " TIRSEL_SITE_ADDRESS " na programu za Windows 10 na Android. Asante kwa msaada wako.";
  texts.contactUsPageTitle = "Wasiliana Nasi - Barua pepe " TIRSEL_SITE_NAME;
  texts.contactUsPageDescription = " Tutumie barua pepe";
  texts.contactUsPageKeywords = ",barua pepe,changia,msaada";
  texts.contactUsBody1 = "Ikiwa una maswali unaweza kututumia barua pepe kwa anwani yetu:";
  texts.emailDontDeleteSubject = "Tafadhali usifute kichwa cha ujumbe.";
  texts.settingsPageVerse1 = "Kwa maana Mungu ni shahidi wangu, ninayemtumikia kwa roho yangu katika Injili ya Mwanawe";
  texts.settingsPageVerse2 = "Nikiomba kwamba kwa njia yoyote sasa hatimaye nifanikiwe kuja kwenu";
  setMonthNames(texts, 1,
                {"Januari", "Februari", "Machi", "Aprili", "Mei", "Juni", "Julai", "Agosti", "Septemba", "Oktoba",
                 "Novemba", "Desemba"});  // months 1-12
  setBookNames(
      texts, 1,
      {"Mwanzo", "Kutoka", "Walawi", "Hesabu", "Kumbukumbu la Sheria", "Yoshua", "Waamuzi", "Ruthu", "1 Samueli",
       "2 Samueli", "1 Wafalme", "2 Wafalme", "1 Mambo ya Nyakati", "2 Mambo ya Nyakati"});  // books 1-14
  setBookNames(texts, 16,
               {"Nehemia", "Esta", "Yobu", "Zaburi", "Methali", "Mhubiri", "Hekima", "Isaya", "Yeremia", "Maombolezo",
                "Ezekieli", "Danieli"});  // books 16-27
  setBookNames(texts, 29,
               {"Yoeli",
                "Amosi",
                "Obadia",
                "Yona",
                "Mika",
                "Nahumu",
                "Habakuki",
                "Sefania",
                "Hagai",
                "Zekaria",
                "Malaki",
                "Matthayo",
                "Marko",
                "Luka",
                "Yohane",
                "Matendo ya Mitume",
                "Waroma",
                "1 Wakorinto",
                "2 Wakorinto",
                "Wagalatia",
                "Waefeso",
                "Wafilipi",
                "Wakolosai",
                "1 Wathesalonike",
                "2 Wathesalonike",
                "1 Timotheo",
                "2 Timotheo",
                "Tito",
                "Filemoni",
                "Waebrania",
                "Yakobo",
                "1 Petro",
                "2 Petro",
                "1 Yohane",
                "2 Yohane",
                "3 Yohane",
                "Yuda",
                "Ufunuo wa Yohane"});  // books 29-66
  setShortBookNames(texts, 1,
                    {"Mwa", "Kut", "Wal", "Hes", "Kum", "Yos", "Waa", "Rut", "1Sa", "2Sa", "1 Wa", "2 Wa", "1Nya",
                     "2Nya"});                                                                            // books 1-14
  setShortBookNames(texts, 17, {"Est", "Yob", "Zab", "Met", "Mhu", "Hek"});                               // books 17-22
  setShortBookNames(texts, 24, {"Yer", "Mao"});                                                           // books 24-25
  setShortBookNames(texts, 29, {"Yoe", "Amo", "Oba", "Yon", "Mik"});                                      // books 29-33
  setShortBookNames(texts, 36, {"Sef", "Hag", "Zek"});                                                    // books 36-38
  setShortBookNames(texts, 40, {"Mat", "Mar", "Luk", "Yoh", "MaMi", "War", "1Ko", "2Ko"});                // books 40-47
  setShortBookNames(texts, 49, {"Efe", "Flp", "Kol"});                                                    // books 49-51
  setShortBookNames(texts, 54, {"1Ti", "2Ti"});                                                           // books 54-55
  setShortBookNames(texts, 57, {"Flm", "Ebr", "Yak", "1Pe", "2Pe", "1Yo", "2Yo", "3Yo", "Yud", "UfYo"});  // books 57-66
  return texts;
}();

}  // namespace tirsel::groups
