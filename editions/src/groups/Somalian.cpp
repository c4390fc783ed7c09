// Texts of the Somalian group (Somalian): Somali. The texts not set here are the default group's.
#include "groups.hpp"
#include "groups/Default.hpp"
#include "site.hpp"

namespace tirsel::groups {

constexpr GroupTexts Somalian = [] {
  GroupTexts texts = Default;
  texts.fromSelfToArmenian = "Armeeniyaan";
  texts.fromSelfToMalaysian = "Malaysiyaan";
  texts.fromSelfToPapuaNewGuinea = "Babua Niyuu Gini";
  texts.fromSelfToRussianSynodal = "Ruush Synodal";
  texts.fromSelfToRussianRUVZ = "Ruush RUVZ";
  texts.fromSelfToRussianCARS = "Ruush CARS";
  texts.fromSelfToBelarusian = "Belaruusiyaan";
  texts.fromSelfToUkrainian = "Yukreeniyaan";
  texts.fromSelfToPolish = "Boolish";
  texts.fromSelfToSerbian = "Seerbiyaan";
  texts.fromSelfToBulgarian = "Bulgaariyaan";
  texts.fromSelfToSlovakian = "Islofaakiyaan";
  texts.fromSelfToCzech = "Jeek";
  texts.fromSelfToRomanian = "Roomaaniyaan";
  texts.fromSelfToAzerbaijan = "Asarbayjaan";
  texts.fromSelfToAlbanian = "Albaaniyaan";
  texts.fromSelfToSlovenian = "Islofeeniyaan";
  texts.fromSelfToCroatian = "Korowaatiyaan";
  texts.fromSelfToEstonian = "Estooniyaan";
  texts.fromSelfToLatvian = "Laatfiyaan";
  texts.fromSelfToLithuanian = "Lituweeniyaan";
  texts.fromSelfToHungarian = "Hangeeriyaan";
  texts.fromSelfToFinnish = "Finlandees";
  texts.fromSelfToNorwegian = "Noorwiiji";
  texts.fromSelfToSwedish = "Iswiidhish";
  texts.fromSelfToIcelandic = "Iislaandik";
  texts.fromSelfToGreek = "Giriig";
  texts.fromSelfToHebrew = "Cibraani";
  texts.fromSelfToGerman = "Jarmal";
  texts.fromSelfToGerman1545 = "Jarmal";
  texts.fromSelfToFrench = "Faransiis";
  texts.fromSelfToBasque = "Baaskiis";
  texts.fromSelfToItalian = "Talyaani";
  texts.fromSelfToSpanish = "Isbaanish";
  texts.fromSelfToPortuguese = "Boortaqiis";
  texts.fromSelfToTurkish = "Turki";
  texts.fromSelfToIndia = "Hindiya";
  texts.fromSelfToGujarati = "Gujaraati";
  texts.fromSelfToKannada = "Kanaada";
  texts.fromSelfToMalayalam = "Malayaalam";
  texts.fromSelfToMarathi = "Maraati";
  texts.fromSelfToOdia = "Oodiya";
  texts.fromSelfToTelugu = "Teluguu";
  texts.fromSelfToAfrikaans = "Afrikaan";
  texts.fromSelfToNdebele = "Ndebeele";
  texts.fromSelfToXhosa = "Hoosa";
  texts.fromSelfToZulu = "Zuulu";
  texts.fromSelfToSotho = "Sooto";
  texts.fromSelfToEthiopia = "Itoobiya";
  texts.fromSelfToAmharic = "Amxaari";
  texts.fromSelfToWolaytta = "Woolaytta";
  texts.fromSelfToAlgerian = "Aljeeriyaan";
  texts.fromSelfToKabyle = "Qabaa'il";
  texts.fromSelfToCongo = "Koongo";
  texts.fromSelfToSwahili = "Sawaaxili";
  texts.fromSelfToMorocco = "Marooko";
  texts.fromSelfToSomalian = "Soomaaliya";
  texts.fromSelfToShona = "Shoona";
  texts.fromSelfToMadagascar = "Madagaskar";
  texts.fromSelfToBurmese = "Burmiis";
  texts.fromSelfToNepali = "Nebaali";
  texts.fromSelfToFilipino = "Filibiin";
  texts.fromSelfToCebuano = "Sebuwaano";
  texts.fromSelfToTagalog = "Tagaalog";
  texts.fromSelfToExtinct = "Dabar go'ay";
  texts.fromSelfToCambodianKhmer = "Kambodiyaan";
  texts.fromSelfToGuatemalian = "Guwaatamaala";
  texts.fromSelfToRomani = "Roomaani";
  texts.fromSelfToQuechuan = "Keejuwa";
  texts.fromSelfToNewZealand = "Cusub Sjælland";
  texts.fromSelfToKurdish = "Kurdi";
  texts.fromSelfToKazakhstan = "Kasaakhistaan";
  texts.fromSelfToHaitian = "Haytiyaan";
  texts.fromSelfToBengali = "Bangaali";
  texts.fromSelfToPunjabi = "Bunjaabi";
  texts.fromSelfToUrdu = "Urduu";
  texts.fromSelfToArabic = "Carabi NAV";
  texts.fromSelfToPersian = "Faarisi";
  texts.fromSelfToPersianDari = "Faarisi Dari";
  texts.fromSelfToThai = "Taylandays";
  texts.fromSelfToIndonesian = "Indoneesiyaan";
  texts.fromSelfToVietnamese = "Fiitnaamiis";
  texts.fromSelfToChinese = "Shiinees";
  texts.fromSelfToChineseSimplified = "Shiinees La Fududeeyay";
  texts.fromSelfToChineseTraditional = "Shiinees Dhaqameed";
  texts.fromSelfToJapanese = "Jabbaan";
  texts.fromSelfToKorean = "Kuuriyaan";
  texts.fromSelfToEnglish = "Ingiriisi";
  texts.fromSelfToEnglishASV = "Ingiriisi ASV";
  texts.fromSelfToEnglishESV = "Ingiriisi ESV";
  texts.fromSelfToEnglishKJ = "Ingiriisi KJ";
  texts.fromSelfToEnglishNASB = "Ingiriisi NASB";
  texts.fromSelfToEnglishNIV = "Ingiriisi NIV";
  texts.fromSelfToEnglishNKJ = "Ingiriisi NKJ";
  texts.fromSelfToEnglishNLT = "Ingiriisi NLT";
  texts.fromSelfToAramaic = "Aaraami";
  texts.fromSelfToLatin = "Laatiin";
  texts.fromSelfToCoptic = "Qibdi";
  texts.fromSelfToCopticSahidic = "Qibdi Saciidi";
  texts.fromSelfToGambian = "Gaambiyaan";
  texts.fromSelfToWolof = "Woolof";
  texts.fromSelfToNiger = "Nayjeeriyaan";
  texts.fromSelfToWelsh = "Weylish";
  texts.fromSelfToDutch = "Holandays";
  texts.fromSelfToDanish = "Deenish";
  texts.fromSelfToJamaican = "Jamaykaan";
  texts.fromSelfToGermanSchlachter1951 = "Jarmal Schlachter";
  texts.fromSelfToGermanElber1905 = "Jarmal Elber";
  texts.fromSelfToGermanLuther1912 = "Jarmal Luther";
  texts.fromSelfToItalianLaNuovaDiodati = "Talyaani La Nuova Diodati";
  texts.fromSelfToItalianRiveduta = "Talyaani Riveduta";
  texts.fromSelfToFrenchDarby = "Faransiis Darby";
  texts.fromSelfToFrenchVigouroux = "Faransiis Vigouroux";
  texts.fromSelfToFrenchJerusalem = "Faransiis Jerusalem";
  texts.fromSelfToCzechEkumenicky = "Jeek Ekumenicky";
  texts.fromSelfToCzechKralichka1613 = "Jeek Kralichka";
  texts.fromSelfToCzechKralichka1998 = "Jeek Kralichka";
  texts.fromSelfToPolishGdansk = "Boolish";
  texts.fromSelfToSerbianLatin = "Seerbiyaan Laatiin";
  texts.fromSelfToBulgarian1914 = "Bulgaariyaan";
  texts.fromSelfToAzerbaijanSouth = "Asarbayjaan Koonfur";
  texts.fromSelfToSlovenian1882 = "Islofeeniyaan";
  texts.fromSelfToSwedishFolk = "Iswiidhish Dadweyne";
  texts.fromSelfToSwedish1873 = "Iswiidhish";
  texts.fromSelfToLatvianGluck = "Laatfiyaan Gluck";
  texts.fromSelfToHungarianKaroli = "Hangeeriyaan Karoli";
  texts.fromSelfToFinnish1992 = "Finlandees";
  texts.fromSelfToFinnish1776 = "Finlandees";
  texts.fromSelfToNorwegian1921 = "Noorwiiji";
  texts.fromSelfToGreekGNT = "Giriig GNT";
  texts.fromSelfToGreekModern1904 = "Giriig Casri";
  texts.fromSelfToGreekModernFPB = "Giriig";
  texts.fromSelfToDutch2007 = "Holandays";
  texts.fromSelfToDutch1939 = "Holandays";
  texts.fromSelfToDanish1819 = "Deenish";
  texts.languageCode = "so";
  texts.bibleNameInOwnLanguage = "Kitaabka Quduuska";
  texts.bibleOneYearTitle = "Kitaabka Quduuska hal sano";
  texts.pageDescription_BibleOneYear = " Akhri Kitaabka Quduuska hal sano gudaheed";
  texts.pageKeywords_BibleOneYear = ",akhriyo, bible, ee, mid ka mid ah, sanad";
  texts.searchText = "Raadi";
  texts.searchOldTestamentText = "Axdigii Hore";
  texts.searchNewTestamentText = "Axdiga Cusub";
  texts.pageDescription_SearchPage = " : Ka raadi Kitaabka Quduuska oo dhan";
  texts.pageKeywords_SearchPage = ",raadi,dhammaan,kitaabka";
  texts.searchNothingFound = "Waxba lama helin";
  texts.allText = "Dhammaan";
  texts.pageDescription_MainPage =
      " Akhri oo dhegeyso Kitaabka Quduuska oo cod ah. In ka badan 100 Kitaab oo bilaash ah";
  texts.pageKeywords_MainPage =
      "Kitaabka Quduuska, akhri, cod bilaash ah, raadi, Kitaabka hal sano, qorshe akhris, aayadda maalinta, 100 + "
      "luqadood";
  texts.verseOfTheDay = "Aayadda Maalinta";
  texts.donateText = "Deeq bixi";
  texts.contactUsText = "Nala Soo Xiriir";
  texts.homeText = "Bogga Hore";
  texts.shareText = "La wadaag";
  texts.resourcesText = "Barasho";
  texts.AppsText = "Barnaamijyada";
  texts.infoText = "Macluumaad";
  texts.audioDescription = "Dhegeyso Codka";
  texts.submitText = "Gudbi";
  texts.clearDeleteText = "Tirtir";
  texts.searchFound = "La helay";
  texts.searchFoundInMultiple = "dhowr buug gudahood.";
  texts.searchWholeWord = "Weedh Dhan";
  texts.searchPartialWord = "Qayb Weedh ah";
  texts.emptyTextEntered = "Qoraal ma jiro";
  texts.searchNoBooksSelected = "Waxba lama dooran";
  texts.audioVolume = "Heerka Codka";
  texts.success = "Guul";
  texts.authorization = "Oggolaansho";
  texts.notAuthorized = "Lama oggola";
  texts.accountAlreadyExsists = "Akoonku horey ayuu u jiray";
  texts.accountDoesNotExsist = "Akoonku ma jiro";
  texts.newAccountCreation = "Samaynta akoon cusub";
  texts.clickOnLinkToConfirmAccount = "Fadlan guji xiriirka si aad u xaqiijiso akoonkaaga";
  texts.pleaseEnterPassword = "Fadlan geli erayga sirta ah";
  texts.newPasswordSaved = "Erayga sirta ah ee cusub waa la keydiyay";
  texts.pleaseCheckYourEmail = "Fadlan hubi iimaylkaaga";
  texts.emailSent = "Iimaylka waa la diray";
  texts.cannotCofirmEmail = "Iimaylka lama xaqiijin karo";
  texts.pleaseEnterValidEmail = "Fadlan geli iimayl sax ah";
  texts.youAreSignedIn = "Waad gashay";
  texts.pleaseSignIn = "Fadlan soo gal";
  texts.signIn = "Gal";
  texts.signOut = "Ka bax";
  texts.signUp = "Isdiiwaangeli";
  texts.incorrectPassword = "Erayga sirta ah waa khalad";
  texts.forgotPassword = "Waxaan Ilaaway Erayga Sirta";
  texts.passwordText = "Erayga sirta ah";
  texts.passwordReset = "Dib u Dejinta Erayga Sirta";
  texts.clickOnLinkResetPassword = "Guji xiriirka si aad u hesho eray sir ah oo cusub";
  texts.enterNewPassword = "Geli Eray Sir ah oo Cusub";
  texts.enterText = "Geli";
  texts.signInToChangeSettings = "Fadlan soo gal si aad u beddesho dejinta";
  texts.verseOfDayTitle = "Aayadda Maalinta";
  texts.verseOfDayPageTitle = " - " TIRSEL_SITE_NAME " Aayadda maanta";
  texts.verseOfDayKeywords = ",aayad,maalin,maanta,loogu,talagalay";
  texts.donationPageDescription =
      " Deeqdaadu waxay u socotaa " TIRSEL_SITE_NAME " iyada oo loo marayo Paypal iyo Bitcoin";
  texts.donationPageKeywords = ",Windows 10, android, Paypal, Seeraar";
  texts.donationBody = "Waxaad deeq ugu bixin kartaa " TIRSEL_SITE_NAME
                       " badhamada Paypal, Bitcoin ama Ethereum. Lacag kasta oo ay tahay waa la soo dhaweynayaa. "
                       "Deeqaha waxaa loo isticmaalaa dayactirka bogga " TIRSEL_SITE_ADDRESS
                       " iyo barnaamijyada Windows 10 iyo Android. Waad ku mahadsan tahay caawimaaddaada.";
  texts.contactUsPageTitle = "Nala Soo Xiriir - Iimayl " TIRSEL_SITE_NAME;
  texts.contactUsPageDescription = " Noo soo dir iimayl";
  texts.contactUsPageKeywords = ",iimayl,deeq,caawimaad";
  texts.contactUsBody1 = "Haddii aad su'aalo qabtid waxaad iimayl noogu soo diri kartaa cinwaankayaga:";
  texts.emailDontDeleteSubject = "Fadlan ha tirtirin cinwaanka farriinta.";
  texts.settingsPageVerse1 = "Waayo, Ilaah oo aan ruuxayga ugu adeego injiilka Wiilkiisa ayaa markhaati ii ah";
  texts.settingsPageVerse2 = "Anigoo baryaya in si uun haatan ugu dambaysta jid la ii furo aan idiinku imaado";
  setMonthNames(texts, 1, {"Janaayo", "Febraayo", "Maarso", "Abriil"});  // months 1-4
  setMonthNames(texts, 6, {"Juun", "Luuliyo", "Agoosto"});               // months 6-8
  setMonthNames(texts, 10, {"Oktoobar"});
  setMonthNames(texts, 12, {"Diseembar"});
  setBookNames(texts, 1,
               {"Bilowgii",
                "Baxniintii",
                "Laawiyiintii",
                "Lambaro",
                "Sharciga Kunoqoshadiisa",
                "Yashuuca",
                "Garsoorayaashu",
                "Ruud",
                "1 Samuu'eel",
                "2 Samuu'eel",
                "1 Boqorrada",
                "2 Boqorrada",
                "1 Taariikhdii",
                "2 Taariikhdii",
                "Cesraa",
                "Nexemyaah",
                "Esteer",
                "Ayuub",
                "Sabuurrada",
                "Maahmaahyadii",
                "Wacdiyahii",
                "Gabaygii Sulaymaan",
                "Ishacyaah",
                "Yeremyaah",
                "Baroorashadii"});  // books 1-25
  setBookNames(texts, 27,
               {"Daanyeel", "Hooseeca", "Yoo'eel", "Caamoos", "Cobadyaah", "Yoonis", "Miikaah", "Naxuum", "Xabaquuq",
                "Sefanyaah", "Xaggay", "Sekaryaah", "Malaakii", "Matayos"});  // books 27-40
  setBookNames(texts, 42, {"Lukos",       "Yooxanaa",      "Falimaha Rasuullada",
                           "Rooma",       "1 Korintos",    "2 Korintos",
                           "Galatiya",    "Efesos",        "Filiboy",
                           "Kolosay",     "1 Tesaloniika", "2 Tesaloniika",
                           "1 Timoteyos", "2 Timoteyos",   "Tiitos",
                           "Filemon",     "Cibraaniyada",  "Yacquub",
                           "1 Butros",    "2 Butros",      "1 Yoxanaa",
                           "2 Yoxanaa",   "3 Yoxanaa",     "Yuudas",
                           "Muujintii"});                                                    // books 42-66
  setShortBookNames(texts, 1, {"Bil", "Bax", "Laaw", "Lam", "Sha", "Yash", "Gar", "Ruud"});  // books 1-8
  setShortBookNames(texts, 11,
                    {"1Boq", "2Boq", "1Taa", "2Taa", "Ces", "Nex", "Est", "Ayu", "Sab", "Maah", "Wac", "Gab", "Ish",
                     "Yer", "Bar"});  // books 11-25
  setShortBookNames(
      texts, 27,
      {"Daan", "Hoo", "Yoo", "Caa", "Cob", "Yoon", "Mii", "Nax", "Xab", "Sef", "Xag", "Sek"});  // books 27-38
  setShortBookNames(texts, 40, {"Mat"});
  setShortBookNames(texts, 42, {"Luk", "Yoox", "Fal", "Roo", "1Kor", "2Kor"});  // books 42-47
  setShortBookNames(texts, 49, {"Efe", "Fil", "Kol", "1Tes", "2Tes"});          // books 49-53
  setShortBookNames(texts, 56,
                    {"Tii", "Flm", "Cib", "Yac", "1But", "2But", "1Yox", "2Yox", "3Yox", "Yuu", "Muu"});  // books 56-66
  return texts;
}();

}  // namespace tirsel::groups
