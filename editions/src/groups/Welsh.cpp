// Texts of the Welsh group (Welsh): Welsh. The texts not set here are the default group's.
#include "groups.hpp"
#include "groups/Default.hpp"
#include "site.hpp"

namespace tirsel::groups {

constexpr GroupTexts Welsh = [] {
  GroupTexts texts = Default;
  texts.fromSelfToArmenian = "Armeneg";
  texts.fromSelfToMalaysian = "Maleieg";
  texts.fromSelfToPapuaNewGuinea = "Papua Gini Newydd";
  texts.fromSelfToRussianSynodal = "Rwseg Synodal";
  texts.fromSelfToRussianRUVZ = "Rwseg RUVZ";
  texts.fromSelfToRussianCARS = "Rwseg CARS";
  texts.fromSelfToBelarusian = "Belarwseg";
  texts.fromSelfToUkrainian = "Wcreineg";
  texts.fromSelfToPolish = "Pwyleg";
  texts.fromSelfToSerbian = "Serbeg";
  texts.fromSelfToBulgarian = "Bwlgareg";
  texts.fromSelfToSlovakian = "Slofaceg";
  texts.fromSelfToCzech = "Tsieceg";
  texts.fromSelfToRomanian = "Rwmaneg";
  texts.fromSelfToAzerbaijan = "Aserbaijaneg";
  texts.fromSelfToAlbanian = "Albaneg";
  texts.fromSelfToSlovenian = "Slofeneg";
  texts.fromSelfToCroatian = "Croateg";
  texts.fromSelfToEstonian = "Estoneg";
  texts.fromSelfToLatvian = "Latfieg";
  texts.fromSelfToLithuanian = "Lithwaneg";
  texts.fromSelfToHungarian = "Hwngareg";
  texts.fromSelfToFinnish = "Ffinneg";
  texts.fromSelfToNorwegian = "Norwyeg";
  texts.fromSelfToSwedish = "Swedeg";
  texts.fromSelfToIcelandic = "Islandeg";
  texts.fromSelfToGreek = "Groeg";
  texts.fromSelfToHebrew = "Hebraeg";
  texts.fromSelfToGerman = "Almaeneg";
  texts.fromSelfToGerman1545 = "Almaeneg";
  texts.fromSelfToFrench = "Ffrangeg";
  texts.fromSelfToBasque = "Basgeg";
  texts.fromSelfToItalian = "Eidaleg";
  texts.fromSelfToSpanish = "Sbaeneg";
  texts.fromSelfToPortuguese = "Portiwgaleg";
  texts.fromSelfToTurkish = "Twrceg";
  texts.fromSelfToIndia = "Indiaidd";
  texts.fromSelfToAmharic = "Amhareg";
  texts.fromSelfToAlgerian = "Algeriaidd";
  texts.fromSelfToKabyle = "Cabileg";
  texts.fromSelfToMorocco = "Moroco";
  texts.fromSelfToSomalian = "Somaleg";
  texts.fromSelfToMadagascar = "Madagasgar";
  texts.fromSelfToBurmese = "Byrmaneg";
  texts.fromSelfToNepali = "Nepaleg";
  texts.fromSelfToFilipino = "Ynysoedd y Philipinau";
  texts.fromSelfToExtinct = "Diflanedig";
  texts.fromSelfToCambodianKhmer = "Cambodieg";
  texts.fromSelfToGuatemalian = "Gwatemalaidd";
  texts.fromSelfToQuechuan = "Quechua";
  texts.fromSelfToNewZealand = "Seland Newydd";
  texts.fromSelfToKurdish = "Cwrdeg";
  texts.fromSelfToKazakhstan = "Casachstan";
  texts.fromSelfToHaitian = "Creol Haiti";
  texts.fromSelfToPunjabi = "Pwnjabeg";
  texts.fromSelfToArabic = "Arabeg NAV";
  texts.fromSelfToPersian = "Perseg";
  texts.fromSelfToPersianDari = "Perseg Dari";
  texts.fromSelfToIndonesian = "Indoneseg";
  texts.fromSelfToVietnamese = "Fietnameg";
  texts.fromSelfToChinese = "Tsieineeg";
  texts.fromSelfToChineseSimplified = "Tsieineeg Syml";
  texts.fromSelfToChineseTraditional = "Tsieineeg Traddodiadol";
  texts.fromSelfToJapanese = "Japaneeg";
  texts.fromSelfToKorean = "Coreeg";
  texts.fromSelfToEnglish = "Saesneg";
  texts.fromSelfToEnglishASV = "Saesneg ASV";
  texts.fromSelfToEnglishESV = "Saesneg ESV";
  texts.fromSelfToEnglishKJ = "Saesneg KJ";
  texts.fromSelfToEnglishNASB = "Saesneg NASB";
  texts.fromSelfToEnglishNIV = "Saesneg NIV";
  texts.fromSelfToEnglishNKJ = "Saesneg NKJ";
  texts.fromSelfToEnglishNLT = "Saesneg NLT";
  texts.fromSelfToAramaic = "Aramaeg";
  texts.fromSelfToLatin = "Lladin";
  texts.fromSelfToCoptic = "Copteg";
  texts.fromSelfToCopticSahidic = "Copteg Sahidig";
  texts.fromSelfToGambian = "Gambiaidd";
  texts.fromSelfToNiger = "Nigeriaidd";
  texts.fromSelfToWelsh = "Cymraeg";
  texts.fromSelfToDutch = "Iseldireg";
  texts.fromSelfToDanish = "Daneg";
  texts.fromSelfToJamaican = "Jamaicaidd";
  texts.fromSelfToGermanSchlachter1951 = "Almaeneg Schlachter";
  texts.fromSelfToGermanElber1905 = "Almaeneg Elber";
  texts.fromSelfToGermanLuther1912 = "Almaeneg Luther";
  texts.fromSelfToItalianLaNuovaDiodati = "Eidaleg La Nuova Diodati";
  texts.fromSelfToItalianRiveduta = "Eidaleg Riveduta";
  texts.fromSelfToFrenchDarby = "Ffrangeg Darby";
  texts.fromSelfToFrenchVigouroux = "Ffrangeg Vigouroux";
  texts.fromSelfToFrenchJerusalem = "Ffrangeg Jerwsalem";
  texts.fromSelfToCzechEkumenicky = "Tsieceg Ekumenicky";
  texts.fromSelfToCzechKralichka1613 = "Tsieceg Kralichka";
  texts.fromSelfToCzechKralichka1998 = "Tsieceg Kralichka";
  texts.fromSelfToPolishGdansk = "Pwyleg";
  texts.fromSelfToSerbianLatin = "Serbeg Lladin";
  texts.fromSelfToBulgarian1914 = "Bwlgareg";
  texts.fromSelfToAzerbaijanSouth = "Aserbaijaneg y De";
  texts.fromSelfToSlovenian1882 = "Slofeneg";
  texts.fromSelfToSwedishFolk = "Swedeg y Werin";
  texts.fromSelfToSwedish1873 = "Swedeg";
  texts.fromSelfToLatvianGluck = "Latfieg Gluck";
  texts.fromSelfToHungarianKaroli = "Hwngareg Karoli";
  texts.fromSelfToFinnish1992 = "Ffinneg";
  texts.fromSelfToFinnish1776 = "Ffinneg";
  texts.fromSelfToNorwegian1921 = "Norwyeg";
  texts.fromSelfToGreekGNT = "Groeg GNT";
  texts.fromSelfToGreekModern1904 = "Groeg Modern";
  texts.fromSelfToGreekModernFPB = "Groeg";
  texts.fromSelfToDutch2007 = "Iseldireg";
  texts.fromSelfToDutch1939 = "Iseldireg";
  texts.fromSelfToDanish1819 = "Daneg";
  texts.fromSelfToEnglishAmplified = "Saesneg Amplified";
  texts.fromSelfToEnglishDarby = "Saesneg Darby";
  texts.fromSelfToSpanish1989 = "Sbaeneg";
  texts.fromSelfToSpanish1569 = "Sbaeneg";
  texts.fromSelfToPortugueseAlmeida1753 = "Portiwgaleg Almeida";
  texts.fromSelfToPortugueseAlmeida1628 = "Portiwgaleg Almeida";
  texts.fromSelfToPortugueseVFL = "Portiwgaleg VFL";
  texts.fromSelfToPortugueseCap = "Portiwgaleg Cap";
  texts.fromSelfToPapuaNewGuineaTokPisin = "Papua Gini Newydd Tok Pisin";
  texts.fromSelfToTurkishHADI = "Twrceg HADI";
  texts.fromSelfToNepaliTamang = "Nepaleg Tamang";
  texts.fromSelfToAmharicTigrinya = "Amhareg Tigrinya";
  texts.fromSelfToAmharicDawro = "Amhareg Dawro";
  texts.fromSelfToAmharicGamo = "Amhareg Gamo";
  texts.fromSelfToAmharicGofa = "Amhareg Gofa";
  texts.fromSelfToArabicSVD = "Arabeg SVD";
  texts.fromSelfToIndonesianVMD = "Indoneseg VMD";
  texts.fromSelfToIndonesianTL = "Indoneseg TL";
  texts.fromSelfToIndonesianBIS = "Indoneseg BIS";
  texts.fromSelfToVietnameseNVB = "Fietnameg NVB";
  texts.fromSelfToVietnameseERV = "Fietnameg ERV";
  texts.fromSelfToChineseSimplifiedNew = "Tsieineeg Syml Newydd";
  texts.fromSelfToChineseTraditionalNew = "Tsieineeg Traddodiadol Newydd";
  texts.fromSelfToChineseTraditionalERV = "Tsieineeg Traddodiadol ERV";
  texts.fromSelfToJapanese1965 = "Japaneeg";
  texts.fromSelfToKoreanAEB = "Coreeg AEB";
  texts.fromSelfToKoreanKLB = "Coreeg KLB";
  texts.fromSelfToKoreanTKV = "Coreeg TKV";
  texts.languageCode = "cy";
  texts.bibleNameInOwnLanguage = "Beibl Sanctaidd";
  texts.bibleOneYearTitle = "Beibl mewn blwyddyn";
  texts.pageDescription_BibleOneYear = " Darllenwch y Beibl mewn blwyddyn";
  texts.pageKeywords_BibleOneYear = ",darllen, Beibl, mewn, un, blwyddyn";
  texts.searchText = "Chwilio";
  texts.searchOldTestamentText = "Hen Destament";
  texts.searchNewTestamentText = "Testament Newydd";
  texts.pageDescription_SearchPage = " : Chwilio'r Beibl cyfan";
  texts.pageKeywords_SearchPage = ",chwilio,y cyfan,beibl";
  texts.searchNothingFound = "Ni chafwyd dim";
  texts.allText = "Y cyfan";
  texts.pageDescription_MainPage = " Darllenwch a gwrandewch ar y Beibl ar sain. Mwy na 100 o Feiblau am ddim";
  texts.pageKeywords_MainPage =
      "Beibl, darllen, sain am ddim, chwilio, beibl mewn blwyddyn, cynllun darllen, adnod y dydd, 100 + o ieithoedd";
  texts.verseOfTheDay = "Adnod y Dydd";
  texts.donateText = "Cyfrannu";
  texts.contactUsText = "Cysylltu â Ni";
  texts.homeText = "Hafan";
  texts.shareText = "Rhannu";
  texts.resourcesText = "Astudio";
  texts.AppsText = "Apiau";
  texts.infoText = "Gwybodaeth";
  texts.audioDescription = "Gwrando ar Sain";
  texts.submitText = "Anfonwch";
  texts.clearDeleteText = "Clirio";
  texts.searchFound = "Canfuwyd";
  texts.searchFoundInMultiple = "mewn sawl llyfr.";
  texts.searchWholeWord = "Ymadrodd Cyfan";
  texts.searchPartialWord = "Rhan o Ymadrodd";
  texts.emptyTextEntered = "Dim testun";
  texts.searchNoBooksSelected = "Does dim wedi'i ddewis";
  texts.audioVolume = "Cyfrol Sain";
  texts.success = "Llwyddiant";
  texts.authorization = "Awdurdodi";
  texts.notAuthorized = "Heb eich awdurdodi";
  texts.accountAlreadyExsists = "Mae'r cyfrif yn bodoli eisoes";
  texts.accountDoesNotExsist = "Nid yw'r cyfrif yn bodoli";
  texts.newAccountCreation = "Creu cyfrif newydd";
  texts.clickOnLinkToConfirmAccount = "Cliciwch ar y ddolen i gadarnhau eich cyfrif";
  texts.pleaseEnterPassword = "Rhowch gyfrinair";
  texts.newPasswordSaved = "Cadwyd y cyfrinair newydd";
  texts.pleaseCheckYourEmail = "Gwiriwch eich e-bost";
  texts.emailSent = "Anfonwyd yr e-bost";
  texts.cannotCofirmEmail = "Methu cadarnhau'r e-bost";
  texts.pleaseEnterValidEmail = "Rhowch gyfeiriad e-bost dilys";
  texts.youAreSignedIn = "Rydych wedi mewngofnodi";
  texts.pleaseSignIn = "Mewngofnodwch";
  texts.signIn = "Mewngofnodi";
  texts.signOut = "Allgofnodi";
  texts.signUp = "Cofrestru";
  texts.incorrectPassword = "Cyfrinair anghywir";
  texts.forgotPassword = "Wedi Anghofio'r Cyfrinair";
  texts.passwordText = "Cyfrinair";
  texts.passwordReset = "Ailosod Cyfrinair";
  texts.clickOnLinkResetPassword = "Cliciwch ar y ddolen i gael cyfrinair newydd";
  texts.enterNewPassword = "Rhowch Gyfrinair Newydd";
  texts.enterText = "Mynd i mewn";
  texts.signInToChangeSettings = "Mewngofnodwch i newid y gosodiadau";
  texts.verseOfDayTitle = "Adnod y Dydd";
  texts.verseOfDayPageTitle = " - " TIRSEL_SITE_NAME " Adnod ar gyfer heddiw";
  texts.verseOfDayKeywords = ",adnod,dydd,ar gyfer heddiw,ar gyfer,heddiw";
  texts.donationPageDescription = " Mae eich rhodd yn mynd i " TIRSEL_SITE_NAME " drwy Paypal a Bitcoin";
  texts.donationPageKeywords = ",rhodd, Windows, android, Paypal, Bitcoin";
  texts.donationBody =
      "Gallwch gyfrannu i " TIRSEL_SITE_NAME
      " gyda'r botymau Paypal, Bitcoin neu Ethereum. Mae croeso i unrhyw swm. Mae'r rhoddion yn mynd at gynnal y "
      "wefan " TIRSEL_SITE_ADDRESS " a'r rhaglenni Windows 10 ac Android. Diolch am eich help.";
  texts.contactUsPageTitle = "Cysylltu â Ni - E-bost " TIRSEL_SITE_NAME;
  texts.contactUsPageDescription = " Anfonwch e-bost atom";
  texts.contactUsPageKeywords = ",e-bost,cyfrannu,help";
  texts.contactUsBody1 = "Os oes gennych gwestiynau, gallwch anfon e-bost atom i'n cyfeiriad:";
  texts.emailDontDeleteSubject = "Peidiwch â dileu'r pwnc, os gwelwch yn dda.";
  texts.settingsPageVerse1 = "Canys Duw sydd dyst i mi, yr hwn yr wyf yn ei wasanaethu yn fy ysbryd yn yr efengyl";
  texts.settingsPageVerse2 = "Gan atolwg, a allai fod un amser bellach y caffwn rwydd hynt";
  texts.languageText = "Iaith";
  texts.bibleSelection = "Dewis Beibl";
  setMonthNames(texts, 1,
                {"Ionawr", "Chwefror", "Mawrth", "Ebrill", "Mai", "Mehefin", "Gorffennaf", "Awst", "Medi", "Hydref",
                 "Tachwedd", "Rhagfyr"});                                                 // months 1-12
  setBookNames(texts, 3, {"Lefiticus", "Numeri", "Deuteronomium", "Josua", "Barnwyr"});   // books 3-7
  setBookNames(texts, 11, {"1 Brenhinoedd", "2 Brenhinoedd", "1 Cronicl", "2 Cronicl"});  // books 11-14
  setBookNames(texts, 16, {"Nehemeia"});
  setBookNames(texts, 19,
               {"Salmau", "Diarhebion", "Pregethwr", "Caniad Solomon", "Eseia", "Jeremeia", "Galarnad",
                "Eseciel"});                              // books 19-26
  setBookNames(texts, 31, {"Obadeia", "Jona", "Micha"});  // books 31-33
  setBookNames(texts, 35, {"Habacuc", "Seffaneia"});      // books 35-36
  setBookNames(texts, 38, {"Sechareia"});
  setBookNames(texts, 40,
               {"Mathew", "Marc", "Luc", "Ioan", "Actau'r Apostolion", "Rhufeiniaid", "1 Corinthiaid", "2 Corinthiaid",
                "Galatiaid", "Effesiaid", "Philipiaid", "Colosiaid", "1 Thesaloniaid", "2 Thesaloniaid", "1 Timotheus",
                "2 Timotheus"});  // books 40-55
  setBookNames(texts, 58,
               {"Hebreaid", "Iago", "1 Pedr", "2 Pedr", "1 Ioan", "2 Ioan", "3 Ioan", "Jwdas",
                "Datguddiad Ioan"});                                                           // books 58-66
  setShortBookNames(texts, 2, {"Exo", "Lef"});                                                 // books 2-3
  setShortBookNames(texts, 5, {"Deut", "Josu", "Bar"});                                        // books 5-7
  setShortBookNames(texts, 11, {"1Bre", "2Bre", "1Cr", "2Cr"});                                // books 11-14
  setShortBookNames(texts, 19, {"Sal", "Diar", "Preg", "Can", "Ese"});                         // books 19-23
  setShortBookNames(texts, 25, {"Gal", "Ese"});                                                // books 25-26
  setShortBookNames(texts, 31, {"Oba", "Jona"});                                               // books 31-32
  setShortBookNames(texts, 36, {"Seff", "Hag", "Sech"});                                       // books 36-38
  setShortBookNames(texts, 40, {"Math", "Marc", "Luc", "Ioan", "Act", "Rhuf", "1Co", "2Co"});  // books 40-47
  setShortBookNames(texts, 49, {"Eff", "Phi"});                                                // books 49-50
  setShortBookNames(texts, 54, {"1Ti", "2Ti"});                                                // books 54-55
  setShortBookNames(texts, 57, {"Phi"});
  setShortBookNames(texts, 59, {"Iago", "1Pe", "2Pe", "1Io", "2Io", "3Io", "Jwd", "DaIo"});  // books 59-66
  return texts;
}();

}  // namespace tirsel::groups
