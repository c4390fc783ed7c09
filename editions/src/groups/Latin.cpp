// Texts of the Latin group (Latin): Latin. The texts not set here are the default group's.
#include "groups.hpp"
#include "groups/Default.hpp"
#include "site.hpp"

namespace tirsel::groups {

constexpr GroupTexts Latin = [] {
  GroupTexts texts = Default;
  texts.fromSelfToArmenian = "Armeniaca";
  texts.fromSelfToMalaysian = "Malaica";
  texts.fromSelfToPapuaNewGuinea = "Papua Nova Guinea";
  texts.fromSelfToRussianSynodal = "Russica Synodalis";
  texts.fromSelfToRussianRUVZ = "Russica RUVZ";
  texts.fromSelfToRussianCARS = "Russica CARS";
  texts.fromSelfToBelarusian = "Ruthenica Alba";
  texts.fromSelfToUkrainian = "Ucrainica";
  texts.fromSelfToPolish = "Polonica";
  texts.fromSelfToSerbian = "Serbica";
  texts.fromSelfToBulgarian = "Bulgarica";
  texts.fromSelfToCzech = "Bohemica";
  texts.fromSelfToRomanian = "Romancica";
  texts.fromSelfToAzerbaijan = "Azerbaigiana";
  texts.fromSelfToAlbanian = "Albanica";
  texts.fromSelfToSlovenian = "Slovenica";
  texts.fromSelfToCroatian = "Croatica";
  texts.fromSelfToEstonian = "Estonica";
  texts.fromSelfToLatvian = "Lettonica";
  texts.fromSelfToLithuanian = "Lituanica";
  texts.fromSelfToHungarian = "Hungarica";
  texts.fromSelfToFinnish = "Finnica";
  texts.fromSelfToNorwegian = "Norvegica";
  texts.fromSelfToSwedish = "Suecica";
  texts.fromSelfToIcelandic = "Islandica";
  texts.fromSelfToGreek = "Graeca";
  texts.fromSelfToHebrew = "Hebraica";
  texts.fromSelfToGerman = "Germanica";
  texts.fromSelfToGerman1545 = "Germanica";
  texts.fromSelfToFrench = "Gallica";
  texts.fromSelfToBasque = "Vasconica";
  texts.fromSelfToItalian = "Italica";
  texts.fromSelfToSpanish = "Hispanica";
  texts.fromSelfToPortuguese = "Lusitana";
  texts.fromSelfToTurkish = "Turcica";
  texts.fromSelfToIndia = "Indica";
  texts.fromSelfToMarathi = "Norvegica";
  texts.fromSelfToEthiopia = "Aethiopia";
  texts.fromSelfToAmharic = "Amharica";
  texts.fromSelfToAlgerian = "Algeriana";
  texts.fromSelfToKabyle = "Kabylica";
  texts.fromSelfToCongo = "Congensis";
  texts.fromSelfToMorocco = "Mauretania";
  texts.fromSelfToSomalian = "Somalica";
  texts.fromSelfToMadagascar = "Madagascaria";
  texts.fromSelfToBurmese = "Birmanica";
  texts.fromSelfToNepali = "Nepalica";
  texts.fromSelfToFilipino = "Philippinae";
  texts.fromSelfToExtinct = "Exstincta";
  texts.fromSelfToCambodianKhmer = "Cambodiana";
  texts.fromSelfToGuatemalian = "Guatimalensis";
  texts.fromSelfToRomani = "Zingarica";
  texts.fromSelfToQuechuan = "Quichuana";
  texts.fromSelfToNewZealand = "Nova Zelandia";
  texts.fromSelfToKurdish = "Curdica";
  texts.fromSelfToKazakhstan = "Kazachica";
  texts.fromSelfToHaitian = "Haitiana";
  texts.fromSelfToBengali = "Bengalica";
  texts.fromSelfToPunjabi = "Romancica";
  texts.fromSelfToArabic = "Arabica NAV";
  texts.fromSelfToPersian = "Persica";
  texts.fromSelfToPersianDari = "Persica Dari";
  texts.fromSelfToIndonesian = "Indonesiana";
  texts.fromSelfToVietnamese = "Vietnamica";
  texts.fromSelfToChinese = "Seres";
  texts.fromSelfToChineseSimplified = "Seres Facilius";
  texts.fromSelfToChineseTraditional = "Sinica Traditionalis";
  texts.fromSelfToJapanese = "Iaponica";
  texts.fromSelfToKorean = "Coreana";
  texts.fromSelfToEnglish = "Anglicus";
  texts.fromSelfToEnglishASV = "Anglica ASV";
  texts.fromSelfToEnglishESV = "Anglicus ESV";
  texts.fromSelfToEnglishKJ = "Anglica KJ";
  texts.fromSelfToEnglishNASB = "Anglicus NASB";
  texts.fromSelfToEnglishNIV = "Anglicus NIV";
  texts.fromSelfToEnglishNKJ = "Anglicus NKJ";
  texts.fromSelfToEnglishNLT = "Anglicus NLT";
  texts.fromSelfToAramaic = "Aramaica";
  texts.fromSelfToLatin = "Latina";
  texts.fromSelfToCoptic = "Coptica";
  texts.fromSelfToCopticSahidic = "Coptica Sahidica";
  texts.fromSelfToGambian = "Gambiana";
  texts.fromSelfToNiger = "Nigeriana";
  texts.fromSelfToWelsh = "Cambrica";
  texts.fromSelfToDutch = "Batavica";
  texts.fromSelfToDanish = "Danica";
  texts.fromSelfToJamaican = "Iamaicana";
  texts.fromSelfToGermanSchlachter1951 = "Germanica Schlachter";
  texts.fromSelfToGermanElber1905 = "Germanica Elber";
  texts.fromSelfToGermanLuther1912 = "Germanica Luther";
  texts.fromSelfToItalianLaNuovaDiodati = "Italica La Nuova Diodati";
  texts.fromSelfToItalianRiveduta = "Italica Riveduta";
  texts.fromSelfToFrenchDarby = "Gallica Darby";
  texts.fromSelfToFrenchVigouroux = "Gallica Vigouroux";
  texts.fromSelfToFrenchJerusalem = "Gallica Hierosolymitana";
  texts.fromSelfToCzechEkumenicky = "Bohemica Ekumenicky";
  texts.fromSelfToCzechKralichka1613 = "Bohemica Kralichka";
  texts.fromSelfToCzechKralichka1998 = "Bohemica Kralichka";
  texts.fromSelfToPolishGdansk = "Polonica";
  texts.fromSelfToSerbianLatin = "Serbica Latina";
  texts.fromSelfToBulgarian1914 = "Bulgarica";
  texts.fromSelfToAzerbaijanSouth = "Azerbaigiana Australis";
  texts.fromSelfToSlovenian1882 = "Slovenica";
  texts.fromSelfToSwedishFolk = "Suecica Popularis";
  texts.fromSelfToSwedish1873 = "Suecica";
  texts.fromSelfToLatvianGluck = "Lettonica Gluck";
  texts.fromSelfToHungarianKaroli = "Hungarica Karoli";
  texts.fromSelfToFinnish1992 = "Finnica";
  texts.fromSelfToFinnish1776 = "Finnica";
  texts.fromSelfToNorwegian1921 = "Norvegica";
  texts.fromSelfToGreekGNT = "Graeca GNT";
  texts.fromSelfToGreekModern1904 = "Graeca Recentior";
  texts.fromSelfToGreekModernFPB = "Graeca";
  texts.fromSelfToDutch2007 = "Batavica";
  texts.fromSelfToDutch1939 = "Batavica";
  texts.fromSelfToDanish1819 = "Danica";
  texts.fromSelfToEnglishAmplified = "Anglicus Amplificatus";
  texts.fromSelfToEnglishDarby = "Anglicus Darby";
  texts.fromSelfToSpanish1989 = "Hispanica";
  texts.fromSelfToSpanish1569 = "Hispanica";
  texts.fromSelfToPortugueseAlmeida1753 = "Lusitana Almeida";
  texts.fromSelfToPortugueseAlmeida1628 = "Lusitana Almeida";
  texts.fromSelfToPortugueseVFL = "Lusitana VFL";
  texts.fromSelfToPortugueseCap = "Lusitana Cap";
  texts.fromSelfToPapuaNewGuineaTokPisin = "Papua Nova Guinea Tok Pisin";
  texts.fromSelfToTurkishHADI = "Turcica HADI";
  texts.fromSelfToNepaliTamang = "Nepalica Tamang";
  texts.fromSelfToAmharicTigrinya = "Aethiopica TIGRINYA";
  texts.fromSelfToAmharicDawro = "Aethiopica  DAWRO";
  texts.fromSelfToAmharicGamo = "Aethiopica GAMO";
  texts.fromSelfToAmharicGofa = "Aethiopica GOFA";
  texts.fromSelfToBengali2017 = "Bengalica";
  texts.fromSelfToArabicSVD = "Arabica SVD";
  texts.fromSelfToIndonesianVMD = "Indonesiana VMD";
  texts.fromSelfToIndonesianTL = "Indonesiana TL";
  texts.fromSelfToIndonesianBIS = "Indonesiana BIS";
  texts.fromSelfToVietnameseNVB = "Vietnamica NVB";
  texts.fromSelfToVietnameseERV = "Vietnamica ERV";
  texts.fromSelfToChineseSimplifiedNew = "Seres Facilius Novum";
  texts.fromSelfToChineseTraditionalNew = "Seres Traditionalis Novum";
  texts.fromSelfToChineseTraditionalERV = "Seres Traditionalis ERV";
  texts.fromSelfToJapanese1965 = "Iaponica";
  texts.fromSelfToKoreanAEB = "Coreana AEB";
  texts.fromSelfToKoreanKLB = "Coreana KLB";
  texts.fromSelfToKoreanTKV = "Coreana TKV";
  texts.languageCode = "la";
  texts.bibleNameInOwnLanguage = "Sacris Bibliis";
  texts.bibleOneYearTitle = "Biblia uno anno";
  texts.pageDescription_BibleOneYear = " Lege Biblia uno anno";
  texts.pageKeywords_BibleOneYear = ",legitur, sacrarum literarum in unum, annos singulos";
  texts.searchText = "Quaere";
  texts.searchOldTestamentText = "Vetus Testamentum";
  texts.searchNewTestamentText = "Novum Testamentum";
  texts.pageDescription_SearchPage = " : Quaere in tota Biblia";
  texts.pageKeywords_SearchPage = ",quaerere,omnia,biblia";
  texts.searchNothingFound = "Nihil inventum est";
  texts.allText = "Omnia";
  texts.verseOfDayTitle = "Versus Diei";
  texts.verseOfDayPageTitle = " - " TIRSEL_SITE_NAME " Versus hodiernus";
  texts.verseOfDayKeywords = ",versus,dies,hodiernus,pro,hodie";
  texts.donationPageDescription = " Donum tuum per Paypal et Bitcoin ad " TIRSEL_SITE_NAME " pervenit";
  texts.donationPageKeywords = ",donum, Windows, android, Paypal, Bitcoin";
  texts.donationBody = "Bullis Paypal, Bitcoin vel Ethereum " TIRSEL_SITE_NAME
                       " donare potes. Quaevis summa grata est. Dona ad curationem situs " TIRSEL_SITE_ADDRESS
                       " et applicationum Windows 10 et Android conferuntur. Gratias pro auxilio tuo agimus.";
  texts.contactUsPageTitle = "Scribe Nobis - Epistula Electronica " TIRSEL_SITE_NAME;
  texts.contactUsPageDescription = " Mitte nobis epistulam electronicam";
  texts.contactUsPageKeywords = ",epistula,donare,auxilium";
  texts.contactUsBody1 = "Si quaestiones habes, epistulam electronicam ad inscriptionem nostram mittere potes:";
  texts.emailDontDeleteSubject = "Quaeso, argumentum ne deleas.";
  texts.enterTextHere = "Textum hic inscribe";
  texts.save = "Serva";
  texts.books = "Libri";
  texts.noBooksSelected = "Nulli libri electi sunt";
  texts.selected = "Electi";
  texts.notEnoughCharacters = "Litterae non sufficiunt";
  texts.calculating = "Computatur";
  texts.settings = "Optiones";
  texts.clearAll = "Omnia dele";
  texts.shuffle = "Misce";
  texts.instructions = "Praecepta";
  texts.today = "Hodie";
  texts.notesList = "Index Notarum";
  texts.addNote = "Adde Notam";
  texts.download_Languages = "Demitte / Linguae";
  texts.pinToStart = "Affige ad Initium";
  texts.copyWholeChapter = "Exscribe totum caput";
  texts.recent = "Recentia";
  texts.addedToPlaylist = "Additum ad indicem auditionum";
  texts.find = "Inveni";
  texts.deleteRecentActivity = "Delere actionem?";
  texts.selectOneAtATime = "Elige singula";
  texts.deleted = "Deletum";
  texts.yesText = "Ita";
  texts.noText = "Non";
  texts.firstMessage = "Librum preme ut plures libros aperias. Ad plura cognoscenda, institutionem specta.";
  texts.noConnection = "Quaeso, te cum interrete coniunge";
  texts.favoritesAddOrRemove = "Addere an delere?";
  texts.favoritesYesNo = "Ita, ut liber tibi dilectus fiat, aut non, ut deleatur";
  texts.favoritesTutorialMessage =
      "Hic quemlibet librum premere et tenere potes, ut tibi dilectus fiat. Hoc te adiuvat librum dilectum in indice "
      "librorum invenire.";
  texts.deleteThisNote = "Delere hanc notam?";
  texts.cancel = "Abroga";
  texts.canceled = "Abrogatum";
  texts.error = "Errorem";
  texts.addedToStartScreen = "Additum ad paginam initialem";
  texts.enterFolderName = "Nomen thecae inscribe";
  texts.rename = "Renomina";
  texts.folderNameExsists = "Nomen huius thecae iam exstat";
  texts.folderIsEmpty = "Theca tua vacua est";
  texts.addedVersesToFolder = "Versus ad thecam tuam additi sunt";
  texts.newFolder = "Nova Theca";
  texts.wasCreated = "creata est";
  texts.renamed = "Renominatum";
  texts.folderTo = "ad";
  texts.settingsPageVerse1 = "Testis enim mihi est Deus, cui servio in spiritu meo in evangelio";
  texts.settingsPageVerse2 = "Obsecrans, si quomodo tandem aliquando prosperum iter habeam";
  texts.languageText = "Lingua";
  texts.bibleSelection = "Electio Bibliorum";
  setMonthNames(texts, 1, {"Ianuarii", "Februarius", "Martii", "Aprilis"});  // months 1-4
  setMonthNames(texts, 6,
                {"Iunii", "Iulii", "Augustam", "Septembris", "Octobris", "Novembris", "Decembris"});  // months 6-12
  setBookNames(texts, 4, {"Numeri", "Deuteronomii", "Iosue", "Ludicum"});                             // books 4-7
  setBookNames(texts, 9,
               {"1 Samuelis", "2 Samuelis", "1 Regum", "2 Regum", "1 Paralipomenon", "2 Paralipomenon", "Esdrae",
                "Nehemiae"});  // books 9-16
  setBookNames(texts, 18,
               {"Lob", "Psalmorum", "Proverbiorum", "Ecclesiastae", "Cantici Canticorum", "Isaiae", "Ieremiae",
                "Lamentationes", "Ezechielis", "Danielis", "Osee", "Ioel"});  // books 18-29
  setBookNames(texts, 31, {"Abdiae", "Ionae", "Michaeae"});                   // books 31-33
  setBookNames(texts, 35,
               {"Habacuc",
                "Sophoniae",
                "Aggaei",
                "Zachariae",
                "Malachiae",
                "Matthaeum",
                "Marcum",
                "Lucam",
                "Ioannem",
                "Apostolorum",
                "Romanos",
                "1 Corinthios",
                "2 Corinthios",
                "Galatas",
                "Ephesios",
                "Philippenses",
                "Colossenses",
                "1 Thessalonicenses",
                "2 Thessalonicenses",
                "1 Timotheum",
                "2 Timotheum",
                "Titum",
                "Philemonem",
                "Hebraeos",
                "Iacobi",
                "1 Petri",
                "2 Petri",
                "1 Ioannis",
                "2 Ioannis",
                "3 Ioannis",
                "Iudae",
                "Ioannis Apostoli"});  // books 35-66
  setShortBookNames(texts, 2, {"Exo"});
  setShortBookNames(texts, 6,
                    {"Ios", "Lud", "Rut", "1Sa", "2Sa", "1Reg", "2Reg", "1Par", "2Par", "Esd"});  // books 6-15
  setShortBookNames(texts, 17, {"Est", "Lob", "Psa"});                                            // books 17-19
  setShortBookNames(texts, 22, {"Cant"});
  setShortBookNames(texts, 24, {"Ier"});
  setShortBookNames(texts, 28, {"Ose", "Ioel"});                      // books 28-29
  setShortBookNames(texts, 31, {"Abd", "Ion"});                       // books 31-32
  setShortBookNames(texts, 36, {"Sop", "Agg", "Zac"});                // books 36-38
  setShortBookNames(texts, 40, {"Mat", "Mar", "Luc", "Ioa", "Apo"});  // books 40-44
  setShortBookNames(texts, 46, {"1Co", "2Co"});                       // books 46-47
  setShortBookNames(texts, 50, {"Phi"});
  setShortBookNames(texts, 54, {"1Ti", "2Ti"});  // books 54-55
  setShortBookNames(texts, 57, {"Phm"});
  setShortBookNames(texts, 59, {"Iac", "1Pe", "2Pe", "1Io", "2Io", "3Io", "Iud", "IoAp"});  // books 59-66
  return texts;
}();

}  // namespace tirsel::groups
