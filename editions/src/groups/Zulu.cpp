// Texts of the Zulu group (Zulu): Zulu, with English web-page texts and captions. The texts not set here are the
// default group's.
#include "groups.hpp"
#include "groups/Default.hpp"
#include "site.hpp"

namespace tirsel::groups {

constexpr GroupTexts Zulu = [] {
  GroupTexts texts = Default;
  texts.fromSelfToSotho = "IsiSuthu";
  texts.languageCode = "zu";
  texts.audioVolume = "Ivolumu yomsindo";
  texts.success = "Kuphumelele";
  texts.authorization = "Ukugunyazwa";
  texts.notAuthorized = "Awugunyaziwe";
  texts.accountAlreadyExsists = "I-akhawunti isivele ikhona";
  texts.accountDoesNotExsist = "I-akhawunti ayikho";
  texts.newAccountCreation = "Ukwakha i-akhawunti entsha";
  texts.clickOnLinkToConfirmAccount = "Sicela uchofoze isixhumanisi ukuze uqinisekise i-akhawunti yakho";
  texts.pleaseEnterPassword = "Sicela ufake iphasiwedi";
  texts.newPasswordSaved = "Iphasiwedi entsha ilondoloziwe";
  texts.pleaseCheckYourEmail = "Sicela uhlole i-imeyili yakho";
  texts.emailSent = "I-imeyili ithunyelwe";
  texts.cannotCofirmEmail = "Ayikwazi ukuqinisekisa i-imeyili";
  texts.pleaseEnterValidEmail = "Sicela ufake i-imeyili evumelekile";
  texts.youAreSignedIn = "Ungene ngemvume";
  texts.pleaseSignIn = "Sicela ungene ngemvume";
  texts.signIn = "Ngena ngemvume";
  texts.signOut = "Phuma";
  texts.signUp = "Bhalisa";
  texts.incorrectPassword = "Iphasiwedi engalungile";
  texts.forgotPassword = "Ukhohlwe iphasiwedi";
  texts.passwordText = "Iphasiwedi";
  texts.passwordReset = "Ukusetha kabusha iphasiwedi";
  texts.clickOnLinkResetPassword = "Chofoza isixhumanisi ukuze uthole iphasiwedi entsha";
  texts.enterNewPassword = "Faka iphasiwedi entsha";
  texts.enterText = "Faka";
  texts.signInToChangeSettings = "Sicela ungene ngemvume ukuze ushintshe izilungiselelo";
  texts.enterTextHere = "Faka umbhalo lapha";
  texts.save = "Londoloza";
  texts.books = "Izincwadi";
  texts.noBooksSelected = "Azikho izincwadi ezikhethiwe";
  texts.selected = "Kukhethiwe";
  texts.notEnoughCharacters = "Izinhlamvu azanele";
  texts.calculating = "Iyabala";
  texts.settings = "Izilungiselelo";
  texts.foundIn = "ku";
  texts.clearAll = "Sula konke";
  texts.shuffle = "Xuba";
  texts.instructions = "Imiyalelo";
  texts.rateApp = "Linganisa uhlelo lokusebenza";
  texts.today = "Namuhla";
  texts.fullScreen = "Isikrini esigcwele";
  texts.playlist = "Uhlu lokudlala";
  texts.notesList = "Uhlu lwamanothi";
  texts.copyVerses = "Kopisha amavesi";
  texts.feedback = "Impendulo";
  texts.highlight = "Gqamisa";
  texts.addNote = "Engeza inothi";
  texts.setBookmark = "Setha ibhukhimaki";
  texts.share = "Yabelana";
  texts.download_Languages = "Landa / Izilimi";
  texts.pinToStart = "Phina ku-Qala";
  texts.copyWholeChapter = "Kopisha isahluko sonke";
  texts.recent = "Okwakamuva";
  texts.bookmarks = "Amabhukhimaki";
  texts.addedToPlaylist = "Kungezwe ohlwini lokudlala";
  texts.audio = "Umsindo";
  texts.find = "Thola";
  texts.deleteRecentActivity = "Susa umsebenzi?";
  texts.selectOneAtATime = "Khetha okukodwa ngesikhathi";
  texts.noteAdded = "Inothi lingeziwe";
  texts.deleted = "Kususiwe";
  texts.okText = "Kulungile";
  texts.copied = "Kukopishiwe";
  texts.attention = "Qaphela";
  texts.yesText = "Yebo";
  texts.noText = "Cha";
  texts.firstMessage =
      "Chofoza incwadi ukuze uvule ezinye izincwadi. Ukuze uthole ulwazi olwengeziwe sicela ubuke isifundo.";
  texts.noConnection = "Sicela uxhume ku-inthanethi";
  texts.favoritesAddOrRemove = "Engeza noma Susa?";
  texts.favoritesYesNo = "Yebo ukuze ibe yincwadi yakho oyithandayo noma cha ukuze uyisuse";
  texts.favoritesTutorialMessage =
      "Lapha ungacindezela futhi ubambe noma iyiphi incwadi ukuze ibe yincwadi yakho oyithandayo. Lokhu kusiza "
      "ukuthola incwadi yakho oyithandayo ohlwini lwezincwadi.";
  texts.deleteThisNote = "Susa leli nothi?";
  texts.cancel = "Khansela";
  texts.canceled = "Kukhanseliwe";
  texts.error = "Iphutha";
  texts.addedToStartScreen = "Kungezwe esikrinini sokuqala";
  texts.tapOnFolderAddBookmark = "Thepha ifolda ukuze wengeze kufolda";
  texts.loadingText = "Iyalayisha";
  texts.enterFolderName = "Faka igama lefolda";
  texts.rename = "Qamba kabusha";
  texts.folderNameExsists = "Igama lale folda selivele likhona";
  texts.folderIsEmpty = "Ifolda yakho ayinalutho";
  texts.addedVersesToFolder = "Amavesi angezwe kufolda yakho";
  texts.newFolder = "Ifolda entsha";
  texts.renamed = "Kuqanjwe kabusha";
  texts.folderTo = "ku";
  texts.emptyAddBookmark = "Akunalutho, zama ukwengeza ibhukhimaki";
  texts.clickHere = "Thepha lapha";
  texts.needRestart = "Udinga ukuqala kabusha lolu hlelo lokusebenza";
  texts.cropImage = "Nqampuna isithombe";
  texts.panelColor = "Umbala wephaneli";
  texts.numberColor = "Umbala wezinombolo";
  texts.verseColor = "Umbala wevesi";
  texts.backgroundColor = "Umbala wangemuva";
  texts.ourImage = "Isithombe sethu";
  texts.yourImage = "Isithombe sakho";
  texts.defaultSettings = "Izilungiselelo ezizenzakalelayo";
  texts.numberSize = "Usayizi wezinombolo";
  texts.verseSize = "Usayizi wevesi";
  texts.numberSizeTextMargin = "Umkhawulo wezinombolo";
  texts.verseSizeTextMargin = "Umkhawulo wevesi";
  texts.verseIndentText = "Ukuhlehlisa kwevesi";
  texts.opacityText = "Ukufiphala kwesithombe";
  texts.opacityPanelText = "Ukufiphala kwephaneli";
  texts.fontFamilyNumberPicker = "Inombolo";
  texts.fontFamilyVersePicker = "Ivesi";
  texts.settingsPageVerse1 = "Ngokuba uNkulunkulu engimkhonza ngomoya wami evangelini leNdodana yakhe ungufakazi wami";
  texts.settingsPageVerse2 = "ngincenga ukuba ngandlela-thile ekugcineni ngiphumelele ukuza kini";
  texts.extras = "Okwengeziwe";
  texts.defaultRestoreMessage =
      "Uqinisekile ukuthi ufuna ukubuyela kokuzenzakalelayo? Lokhu ngeke kususe amanothi, amabhukhimaki nokunye kodwa "
      "kuzosetha kabusha izilungiselelo kuphela";
  texts.idelDetection = "Ungafiphalisi / ungacimi isikrini?";
  texts.nightMode = "Imodi yasebusuku?";
  texts.noInternetConnectionSetting = "Vala umlayezo wokuxhuma ku-inthanethi?";
  texts.reloadNextChapterAudio = "Ekupheleni kwesahluko somsindo ngokuzenzekelayo udlale isahluko esilandelayo?";
  texts.showVerseList = "Bonisa amavesi uma ukhetha isahluko?";
  texts.fontWeightMediumText = "Maphakathi";
  texts.fontWeightNormalText = "Okujwayelekile";
  texts.fontWeightLightText = "Lula";
  texts.fontWeightExtraLightText = "Lula kakhulu";
  texts.fontWeightHeader = "Ubukhulu befonti";
  texts.fontFamilyHeader = "Umndeni wefonti";
  texts.audioSpeedRateText = "Isivinini somsindo:";
  texts.close = "Vala";
  texts.add = "Engeza";
  texts.email = "I-imeyili";
  texts.downloadBible = "Sicela ulande iBhayibheli";
  texts.download = "Landa";
  texts.downloading = "Iyalanda";
  texts.switchText = "Shintsha";
  texts.switchBibleTo = "Shintsha iBhayibheli libe";
  texts.translate_Help = "Ukuhumusha / Usizo";
  texts.languageText = "Ulimi";
  texts.bibleSelection = "Ukukhetha iBhayibheli";
  setBookNames(texts, 1,
               {"Genesise", "Eksodusi", "Levitikusi", "Numeri", "Duteronomi", "Joshuwa", "AbAhluleli", "Ruthe",
                "1 Samuweli", "2 Samuweli", "1 AmaKhosi", "2 AmaKhosi", "1 IziKronike", "2 IziKronike"});  // books 1-14
  setBookNames(texts, 16,
               {"Nehemiya",
                "Esteri",
                "Jobe",
                "AmaHubo",
                "IzAga",
                "UmShumayeli",
                " IsiHlabelelo SeziHlabelelo",
                "Isaya",
                "Jeremiya",
                "IsiLilo",
                "Hezekeli",
                "Daniyeli",
                "Hoseya",
                "Joweli",
                "Amose",
                "Obadiya",
                "Jona",
                "Mika",
                "Nahume",
                "Habakuki",
                "Zefaniya",
                "Hagayi",
                "Zakariya",
                "Malaki",
                "Mathewu",
                "Marku",
                "Luka",
                "Johane",
                "IzEnzo",
                "Roma",
                "1 Korinte",
                "2 Korinte",
                "Galathiya",
                "Efesu",
                "Filipi",
                "Kolose",
                "1 Thesalonika",
                "2 Thesalonika",
                "1 Thimothewu",
                "2 Thimothewu",
                "Thithu",
                "Filemoni",
                "Heberu",
                "Jakobe",
                "1 Petru",
                "2 Petru",
                "1 Johane",
                "2 Johane",
                "3 Johane",
                "Juda",
                "IsAmbulo"});                    // books 16-66
  setShortBookNames(texts, 2, {"Eks", "Levi"});  // books 2-3
  setShortBookNames(texts, 5, {"Dut"});
  setShortBookNames(texts, 7, {"AbAh"});
  setShortBookNames(texts, 11, {"1Kho", "2Kho", "1Kro", "2Kro"});                                      // books 11-14
  setShortBookNames(texts, 17, {"Est", "Jobe", "AmHu", "IzAg", "UmSh", " IsSe"});                      // books 17-22
  setShortBookNames(texts, 25, {"IsLi", "Hez"});                                                       // books 25-26
  setShortBookNames(texts, 29, {"Jow", "Amo", "Oba", "Jona", "Mika"});                                 // books 29-33
  setShortBookNames(texts, 36, {"Zef", "Hag", "Zak"});                                                 // books 36-38
  setShortBookNames(texts, 40, {"Mat", "Mar", "Luk", "Joh", "IzEn"});                                  // books 40-44
  setShortBookNames(texts, 46, {"1Kor", "2Kor"});                                                      // books 46-47
  setShortBookNames(texts, 49, {"Efe", "Fil", "Kol", "1The", "2The", "1Thi", "2Thi", "Thit", "Fil"});  // books 49-57
  setShortBookNames(texts, 59, {"Jak", "1Pe", "2Pe", "1Jo", "2Jo", "3Jo", "Jud", "IsAm"});             // books 59-66
  return texts;
}();

}  // namespace tirsel::groups
