// Texts of the Shona group (Shona): Shona. The texts not set here are the default group's.
#include "groups.hpp"
#include "groups/Default.hpp"
#include "site.hpp"

namespace tirsel::groups {

constexpr GroupTexts Shona = [] {
  GroupTexts texts = Default;
  texts.fromSelfToPapuaNewGuinea = "Papa Nyu Gini";
  texts.fromSelfToRussianSynodal = "Russian Synoidal";
  texts.fromSelfToGreek = "ChiGiriki";
  texts.fromSelfToHebrew = "ChiHebheru";
  texts.fromSelfToGerman = "Jerimani";
  texts.fromSelfToGerman1545 = "Jerimani";
  texts.fromSelfToSpanish = "ChiSpanishi";
  texts.fromSelfToPortuguese = "ChiPutukezi";
  texts.fromSelfToEthiopia = "Etiopia";
  texts.fromSelfToShona = "ChiShona";
  texts.fromSelfToMadagascar = "Madagasikari";
  texts.fromSelfToArabic = "ChiArabhu NAV";
  texts.fromSelfToChinese = "ChiChina";
  texts.fromSelfToChineseSimplified = "ChiChina Chakareruka";
  texts.fromSelfToChineseTraditional = "ChiChina Chechinyakare";
  texts.fromSelfToJapanese = "ChiJapani";
  texts.fromSelfToEnglish = "Rungu";
  texts.fromSelfToEnglishASV = "Rungu ASV";
  texts.fromSelfToEnglishESV = "Rungu ESV";
  texts.fromSelfToEnglishKJ = "Rungu KJ";
  texts.fromSelfToEnglishNASB = "Rungu NASB";
  texts.fromSelfToEnglishNIV = "Rungu NIV";
  texts.fromSelfToEnglishNKJ = "Rungu NKJ";
  texts.fromSelfToEnglishNLT = "Rungu NLT";
  texts.fromSelfToLatin = "ChiLatini";
  texts.fromSelfToGermanSchlachter1951 = "Jerimani Schlachter";
  texts.fromSelfToGermanElber1905 = "Jerimani Elber";
  texts.fromSelfToGermanLuther1912 = "Jerimani";
  texts.fromSelfToGreekGNT = "ChiGiriki GNT";
  texts.fromSelfToGreekModern1904 = "ChiGiriki Chazvino";
  texts.fromSelfToGreekModernFPB = "ChiGiriki";
  texts.fromSelfToEnglishAmplified = "Rungu Amplified";
  texts.fromSelfToEnglishDarby = "Rungu Darby";
  texts.fromSelfToSpanish1989 = "ChiSpanishi";
  texts.fromSelfToSpanish1569 = "ChiSpanishi";
  texts.fromSelfToPortugueseAlmeida1753 = "ChiPutukezi Almeida";
  texts.fromSelfToPortugueseAlmeida1628 = "ChiPutukezi Almeida";
  texts.fromSelfToPortugueseVFL = "ChiPutukezi VFL";
  texts.fromSelfToPortugueseCap = "ChiPutukezi Cap";
  texts.fromSelfToPapuaNewGuineaTokPisin = "Papa Nyu Gini Tok Pisin";
  texts.fromSelfToArabicSVD = "ChiArabhu SVD";
  texts.fromSelfToChineseSimplifiedNew = "ChiChina Chakareruka Chitsva";
  texts.fromSelfToChineseTraditionalNew = "ChiChina Chechinyakare Chitsva";
  texts.fromSelfToChineseTraditionalERV = "ChiChina Chechinyakare ERV";
  texts.fromSelfToJapanese1965 = "ChiJapani";
  texts.languageCode = "sn";
  texts.bibleNameInOwnLanguage = "Bhaibheri Dzvene";
  texts.bibleOneYearTitle = "Bhaibheri mugore rimwe";
  texts.pageDescription_BibleOneYear = " Verenga Bhaibheri mugore rimwe";
  texts.pageKeywords_BibleOneYear = ",Verenga, bhaibheri, mune, rimwe, gore";
  texts.searchText = "Tsvaga";
  texts.pageDescription_SearchPage = " : Tsvaga muBhaibheri rose";
  texts.pageKeywords_SearchPage = ",tsvaga,zvese,bhaibheri";
  texts.searchNothingFound = "Hapana chawanikwa";
  texts.allText = "Zvese";
  texts.pageDescription_MainPage = " Verenga uye teerera Bhaibheri nenzwi. Mabhaibheri anopfuura 100 emahara";
  texts.pageKeywords_MainPage =
      "Bhaibheri, verenga, odhiyo yemahara, tsvaga, bhaibheri mugore rimwe, chirongwa chekuverenga, vhesi rezuva, "
      "mitauro 100 +";
  texts.verseOfTheDay = "Vhesi reZuva";
  texts.donateText = "Ipa Chipo";
  texts.contactUsText = "Taura Nesu";
  texts.homeText = "Kumba";
  texts.shareText = "Govera";
  texts.resourcesText = "Dzidza";
  texts.infoText = "Ruzivo";
  texts.audioDescription = "Teerera Odhiyo";
  texts.submitText = "Tumira";
  texts.searchFoundInMultiple = "mumabhuku akati wandei.";
  texts.searchWholeWord = "Chirevo Chose";
  texts.searchPartialWord = "Chikamu cheChirevo";
  texts.emptyTextEntered = "Hapana mashoko";
  texts.searchNoBooksSelected = "Hapana chasarudzwa";
  texts.success = "Zvabudirira";
  texts.authorization = "Mvumo";
  texts.notAuthorized = "Hauna kubvumidzwa";
  texts.accountAlreadyExsists = "Akaundi iyi yatovepo";
  texts.accountDoesNotExsist = "Akaundi iyi haipo";
  texts.newAccountCreation = "Kugadzira akaundi itsva";
  texts.clickOnLinkToConfirmAccount = "Ndapota baya pachinongedzo kuti usimbise akaundi yako";
  texts.pleaseEnterPassword = "Ndapota isa pasiwedhi";
  texts.newPasswordSaved = "Pasiwedhi itsva yachengetwa";
  texts.pleaseCheckYourEmail = "Ndapota tarisa email yako";
  texts.emailSent = "Email yatumirwa";
  texts.cannotCofirmEmail = "Hazvigoneke kusimbisa email";
  texts.pleaseEnterValidEmail = "Ndapota isa email chaiyo";
  texts.youAreSignedIn = "Wapinda";
  texts.pleaseSignIn = "Ndapota pinda";
  texts.signIn = "Pinda";
  texts.signOut = "Buda";
  texts.signUp = "Nyoresa";
  texts.incorrectPassword = "Pasiwedhi haina kururama";
  texts.forgotPassword = "Wakanganwa Pasiwedhi";
  texts.passwordText = "Pasiwedhi";
  texts.passwordReset = "Kugadzirisa Pasiwedhi";
  texts.clickOnLinkResetPassword = "Baya pachinongedzo kuti uwane pasiwedhi itsva";
  texts.enterNewPassword = "Isa Pasiwedhi Itsva";
  texts.enterText = "Isa";
  texts.signInToChangeSettings = "Ndapota pinda kuti uchinje marongero";
  texts.verseOfDayTitle = "Vhesi reZuva";
  texts.verseOfDayPageTitle = " - " TIRSEL_SITE_NAME " Vhesi ranhasi";
  texts.verseOfDayKeywords = ",vhesi,zuva,ranhasi,re,nhasi";
  texts.donationPageDescription = " Chipo chako chinoenda ku" TIRSEL_SITE_NAME " kuburikidza nePaypal \u0438 Bitcoin";
  texts.donationPageKeywords = ",Windows 10, uyeroid, Paypal, Bitcoin";
  texts.donationBody =
      "Unogona kupa chipo ku" TIRSEL_SITE_NAME
      " nemabhatani ePaypal, Bitcoin kana Ethereum. Mari ipi neipi inogamuchirwa. Zvipo zvinoshandiswa kuchengetedza "
      "webhusaiti " TIRSEL_SITE_ADDRESS " nemaapplication eWindows 10 neAndroid. Tinotenda nerubatsiro rwenyu.";
  texts.contactUsPageTitle = "Taura Nesu - Email " TIRSEL_SITE_NAME;
  texts.contactUsPageDescription = " Titumire email";
  texts.contactUsPageKeywords = ",email,chipo,rubatsiro";
  texts.contactUsBody1 = "Kana uine mibvunzo unogona kutitumira email pakero yedu:";
  texts.emailDontDeleteSubject = "Ndapota usadzima musoro wenyaya.";
  texts.settingsPageVerse1 =
      "Nokuti Mwari, wandinoshumira nomweya wangu muevhangeri yoMwanakomana wake, ndiye chapupu changu";
  texts.settingsPageVerse2 = "Ndichikumbira kuti, kana zvichibvira, pakupedzisira ndibudirire kuuya kwamuri";
  setMonthNames(texts, 1,
                {"Ndira", "Kukadzi", "Kurume", "Kubvumbi", "Chivabvu", "Chikumi", "Chikunguru", "Nyamavhuvhu",
                 "Gunyana", "Gumiguru", "Mbudzi", "Zvita"});                                 // months 1-12
  setBookNames(texts, 1, {"Genesisi", "Ekisodho", "Revhitiko", "Numeri", "Dheuteronomio"});  // books 1-5
  setBookNames(texts, 7, {"Vatongi",      "Rute",         "1 Samueri",    "2 Samueri",
                          "1 Madzimambo", "2 Madzimambo", "1 Makoronike", "2 Makoronike",
                          "Ezira",        "Nehemia",      "Esteri",       "Jobho",
                          "Mapisarema",   "Zvirevo",      "Muparidzi",    "Rwiyo rwaSoromoni",
                          "Isaya",        "Jeremiya",     "Mariro",       "Ezekieri",
                          "Dhanyeri",     "Hosiya",       "Joeri",        "Amosi",
                          "Obhadhiya",    "Jona",         "Mika",         "Nahumi",
                          "Habhakuki",    "Zefaniya",     "Hagai",        "Zekaria",
                          "Maraki",       "Mateu",        "Mako",         "Ruka"});  // books 7-42
  setBookNames(
      texts, 44,
      {"Mabasa", "VaRoma", "1 VaKorinte", "2 VaKorinte", "VaGaratiya", "VaEfeso", "VaFiripi", "VaKorose",
       "1 VaTesaronika", "2 VaTesaronika", "1 Timoti", "2 Timoti", "Tito", "Firimoni", "VaHebheru"});  // books 44-58
  setBookNames(texts, 60,
               {"1 Petro", "2 Petro", "1 Johani", "2 Johani", "3 Johani", "Judha", "Zvakazarurwa"});  // books 60-66
  setShortBookNames(texts, 2, {"Eki", "Rev"});                                                        // books 2-3
  setShortBookNames(texts, 5, {"Dheu"});
  setShortBookNames(texts, 7, {"Vat", "Rute"});                                 // books 7-8
  setShortBookNames(texts, 11, {"1Mad", "2Mad", "1Mak", "2Mak", "Ezi"});        // books 11-15
  setShortBookNames(texts, 17, {"Est", "Jobh", "Mapi", "Zvir", "Mup", "Rwi"});  // books 17-22
  setShortBookNames(texts, 25, {"Mar"});
  setShortBookNames(texts, 27, {"Dha"});
  setShortBookNames(texts, 29, {"Joe", "Amo", "Obh", "Jona", "Mika"});                         // books 29-33
  setShortBookNames(texts, 35, {"Habh", "Zef", "Hag", "Zek", "Mara", "Mat", "Mako", "Ruka"});  // books 35-42
  setShortBookNames(texts, 44,
                    {"Mab", "VaR", "1VaK", "2VaK", "VaG", "VaE", "VaF", "VaKo", "1VaT", "2VaT"});  // books 44-53
  setShortBookNames(texts, 56, {"Tito", "Firi", "VaH"});                                           // books 56-58
  setShortBookNames(texts, 62, {"1Joh", "2Joh", "3Joh", "Judh", "Zva"});                           // books 62-66
  return texts;
}();

}  // namespace tirsel::groups
