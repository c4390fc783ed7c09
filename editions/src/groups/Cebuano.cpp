// Texts of the Cebuano group (Cebuano): Cebuano, with the reader texts and most captions in English. The texts not set
// here are the default group's.
#include "groups.hpp"
#include "groups/Default.hpp"
#include "site.hpp"

namespace tirsel::groups {

constexpr GroupTexts Cebuano = [] {
  GroupTexts texts = Default;
  texts.fromSelfToRussianSynodal = "Ruso Synodal";
  texts.fromSelfToRussianRUVZ = "Ruso RUVZ";
  texts.fromSelfToRussianCARS = "Ruso CARS";
  texts.fromSelfToGerman = "Aleman";
  texts.fromSelfToGerman1545 = "Aleman";
  texts.fromSelfToSpanish = "Kinatsila";
  texts.fromSelfToPortuguese = "Portuges";
  texts.fromSelfToOdia = "Odia";
  texts.fromSelfToFilipino = "Pilipinas";
  texts.fromSelfToCebuano = "Sinugboanon";
  texts.fromSelfToTagalog = "Tinagalog";
  texts.fromSelfToGuatemalian = "Guatemalan";
  texts.fromSelfToQeqchi = "Q'eqchi";
  texts.fromSelfToChinese = "Intsik";
  texts.fromSelfToChineseSimplified = "Intsik Tsino";
  texts.fromSelfToChineseTraditional = "Intsik Tradisyonal";
  texts.fromSelfToJapanese = "Hapon";
  texts.fromSelfToEnglish = "Iningles";
  texts.fromSelfToEnglishASV = "Iningles ASV";
  texts.fromSelfToEnglishESV = "Iningles ESV";
  texts.fromSelfToEnglishKJ = "Iningles KJ";
  texts.fromSelfToEnglishNASB = "Iningles NASB";
  texts.fromSelfToEnglishNIV = "Iningles NIV";
  texts.fromSelfToEnglishNKJ = "Iningles NKJ";
  texts.fromSelfToEnglishNLT = "Iningles NLT";
  texts.fromSelfToGermanSchlachter1951 = "Aleman Schlachter";
  texts.fromSelfToGermanElber1905 = "Aleman Elber";
  texts.fromSelfToGermanLuther1912 = "Aleman Luther";
  texts.fromSelfToEnglishAmplified = "Iningles Amplified";
  texts.fromSelfToEnglishDarby = "Iningles Darby";
  texts.fromSelfToSpanish1989 = "Kinatsila";
  texts.fromSelfToSpanish1569 = "Kinatsila";
  texts.fromSelfToPortugueseAlmeida1753 = "Portuges Almeida";
  texts.fromSelfToPortugueseAlmeida1628 = "Portuges Almeida";
  texts.fromSelfToPortugueseVFL = "Portuges VFL";
  texts.fromSelfToPortugueseCap = "Portuges Cap";
  texts.fromSelfToChineseSimplifiedNew = "Intsik Tsino New";
  texts.fromSelfToChineseTraditionalNew = "Intsik Tradisyonal New";
  texts.fromSelfToChineseTraditionalERV = "Intsik Tradisyonal ERV";
  texts.fromSelfToJapanese1965 = "Hapon";
  texts.languageCode = "ceb";
  texts.bibleNameInOwnLanguage = "Balaan Nga Biblia";
  texts.bibleOneYearTitle = "Biblia sa usa ka tuig";
  texts.pageDescription_BibleOneYear = " Basaha ang Biblia sa usa ka tuig";
  texts.pageKeywords_BibleOneYear = ",basaha,biblia,sa,usa ka,tuig";
  texts.searchText = "Pangita";
  texts.searchOldTestamentText = "Daang Tugon";
  texts.searchNewTestamentText = "Bag-ong Tugon";
  texts.pageDescription_SearchPage = " : Pangitaa sa tibuok biblia";
  texts.pageKeywords_SearchPage = ",pangita,tanan,biblia";
  texts.searchNothingFound = "Walay nakit-an";
  texts.allText = "Tanan";
  texts.pageDescription_MainPage = " Basaha ug paminawa ang Biblia sa audio. Kapin sa 100 ka Biblia nga libre";
  texts.pageKeywords_MainPage =
      "Biblia, basaha, libreng audio, pangita, biblia sa usa ka tuig, plano sa pagbasa, bersikulo sa adlaw, 100 + ka "
      "pinulongan";
  texts.verseOfTheDay = "Bersikulo sa Adlaw";
  texts.donateText = "Pagdonar";
  texts.contactUsText = "Kontaka Kami";
  texts.homeText = "Panid";
  texts.shareText = "Ipakigbahin";
  texts.resourcesText = "Pagtuon";
  texts.AppsText = "Mga App";
  texts.infoText = "Impormasyon";
  texts.audioDescription = "Paminawa ang Audio";
  texts.submitText = "Pagsumiter";
  texts.clearDeleteText = "Hawani";
  texts.searchFound = "Nakit-an";
  texts.searchFoundInMultiple = "sa pipila ka libro.";
  texts.searchWholeWord = "Tibuok nga Hugpong";
  texts.searchPartialWord = "Bahin sa Hugpong";
  texts.emptyTextEntered = "Walay teksto";
  texts.searchNoBooksSelected = "Walay gipili";
  texts.audioVolume = "Kakusog sa Audio";
  texts.success = "Malampuson";
  texts.authorization = "Pagtugot";
  texts.notAuthorized = "Walay pagtugot";
  texts.accountAlreadyExsists = "Naa na kini nga account";
  texts.accountDoesNotExsist = "Wala kini nga account";
  texts.newAccountCreation = "Paghimo og bag-ong account";
  texts.clickOnLinkToConfirmAccount = "Palihug i-klik ang link aron makumpirma ang imong account";
  texts.pleaseEnterPassword = "Palihug isulod ang password";
  texts.newPasswordSaved = "Natipigan ang bag-ong password";
  texts.pleaseCheckYourEmail = "Palihug susiha ang imong email";
  texts.emailSent = "Napadala ang email";
  texts.cannotCofirmEmail = "Dili makumpirma ang email";
  texts.pleaseEnterValidEmail = "Palihug isulod ang husto nga email";
  texts.youAreSignedIn = "Naka-sign in ka na";
  texts.pleaseSignIn = "Palihug pag-sign in";
  texts.signIn = "Sign Sa";
  texts.incorrectPassword = "Sayop nga password";
  texts.forgotPassword = "Nakalimot sa Password";
  texts.passwordReset = "Pag-reset sa Password";
  texts.clickOnLinkResetPassword = "I-klik ang link aron makakuha og bag-ong password";
  texts.enterNewPassword = "Pagsulod sa New Password";
  texts.enterText = "Isulod";
  texts.signInToChangeSettings = "Palihug pag-sign in aron usbon ang mga setting";
  texts.verseOfDayTitle = "Bersikulo sa Adlaw";
  texts.verseOfDayPageTitle = " - " TIRSEL_SITE_NAME " Bersikulo alang karong adlawa";
  texts.verseOfDayKeywords = ",bersikulo,adlaw,alang karong adlawa,alang,karon";
  texts.donationPageTitle = " " TIRSEL_SITE_NAME " - Donasyon pinaagi sa Paypal + Bitcoin";
  texts.donationPageDescription = " Ang imong donasyon moadto sa " TIRSEL_SITE_NAME " pinaagi sa Paypal ug Bitcoin";
  texts.donationPageKeywords = ",donasyon,Windows, android, Paypal, Bitcoin";
  texts.donationBody = "Makadonar ka sa " TIRSEL_SITE_NAME
                       " pinaagi sa mga buton sa Paypal, Bitcoin o Ethereum. Bisan pila nga kantidad giabiabi. Ang mga "
                       "donasyon moadto sa pag-atiman sa web site nga " TIRSEL_SITE_ADDRESS
                       " ug sa mga aplikasyon sa Windows 10 ug Android. Salamat sa imong tabang.";
  texts.contactUsPageTitle = "Kontaka Kami - Email sa " TIRSEL_SITE_NAME;
  texts.contactUsPageDescription = " Padalhi kami og email";
  texts.contactUsPageKeywords = ",email,donasyon,tabang";
  texts.contactUsBody1 = "Kung naa kay pangutana, mahimo kang magpadala kanamo og email sa among adres:";
  texts.emailDontDeleteSubject = "Palihug ayaw papasa ang hilisgutan.";
  texts.settingsPageVerse1 =
      "Kay ang Dios, nga akong ginaalagaran sa akong espiritu diha sa Maayong Balita mahitungod sa iyang Anak, mao ang "
      "akong saksi";
  texts.settingsPageVerse2 =
      "Nga nagapangamuyo nga kon mahimo unta sa katapusan, pinaagi sa kabubut-on sa Dios, ako makaadto kaninyo";
  texts.languageText = "Pinulongan";
  texts.bibleSelection = "Pagpili sa Biblia";
  setMonthNames(texts, 1,
                {"Enero", "Pebrero", "Marso", "Abril", "Mayo", "Hunyo", "Hulyo", "Agosto", "Septyembre", "Oktubre",
                 "Nobyembre", "Disyembre"});                                                        // months 1-12
  setBookNames(texts, 2, {"Exodo", "Levitico", "Numeros", "Deuteronomio", "Josue", "Maghuhukom"});  // books 2-7
  setBookNames(texts, 11,
               {"1 Hari", "2 Hari", "1 Cronicas", "2 Cronicas", "Esdras", "Nehemias", "Ester"});    // books 11-17
  setBookNames(texts, 19, {"Salmo", "Proverbio"});                                                  // books 19-20
  setBookNames(texts, 22, {"Awit ni Solomon", "Isaias", "Jeremias", "Lamentaciones", "Ezequiel"});  // books 22-26
  setBookNames(texts, 28, {"Oseas"});
  setBookNames(texts, 31, {"Obadias", "Jonas", "Miqueas"});  // books 31-33
  setBookNames(texts, 35,
               {"Habacuc",      "Sofonias",  "Haggeo",    "Zacarias", "Malaquias", "Mateo",
                "Marcos",       "Lucas",     "Juan",      "Buhat",    "Roma",      "1 Corinto",
                "2 Corinto",    "Galacia",   "Efeso",     "Filipos",  "Colosas",   "1 Tesalonica",
                "2 Tesalonica", "1 Timoteo", "2 Timoteo", "Tito",     "Filemon",   "Hebreohanon"});     // books 35-58
  setBookNames(texts, 60, {"1 Pedro", "2 Pedro", "1 Juan", "2 Juan", "3 Juan", "Judas", "Pinadayag"});  // books 60-66
  setShortBookNames(texts, 2, {"Exo"});
  setShortBookNames(texts, 5, {"Deut", "Jos", "Mag"});                             // books 5-7
  setShortBookNames(texts, 9, {"1Sa", "2Sa", "1Ha", "2Ha", "1Cr", "2Cr", "Esd"});  // books 9-15
  setShortBookNames(texts, 17, {"Est"});
  setShortBookNames(texts, 19, {"Sal"});
  setShortBookNames(texts, 26, {"Ezq"});
  setShortBookNames(texts, 28, {"Ose"});
  setShortBookNames(texts, 31, {"Oba"});
  setShortBookNames(texts, 33, {"Miq"});
  setShortBookNames(texts, 36, {"Sof", "Hag", "Zac"});                // books 36-38
  setShortBookNames(texts, 40, {"Mat", "Mar", "Luc", "Jua", "Buh"});  // books 40-44
  setShortBookNames(texts, 46, {"1Co", "2Co"});                       // books 46-47
  setShortBookNames(texts, 49, {"Efe", "Fil"});                       // books 49-50
  setShortBookNames(texts, 52, {"1Te", "2Te", "1Ti", "2Ti"});         // books 52-55
  setShortBookNames(texts, 57, {"Fil"});
  setShortBookNames(texts, 60, {"1Pe", "2Pe", "1Ju", "2Ju", "3Ju", "Judas", "Pin"});  // books 60-66
  return texts;
}();

}  // namespace tirsel::groups
