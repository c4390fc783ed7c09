// Texts of the Sotho group (Sotho): Sesotho, with English web-page texts and captions. The texts not set here are the
// default group's.
#include "groups.hpp"
#include "groups/Default.hpp"
#include "site.hpp"

namespace tirsel::groups {

constexpr GroupTexts Sotho = [] {
  GroupTexts texts = Default;
  texts.languageCode = "st";
  texts.bibleNameInOwnLanguage = "Sotho Holy Bible";
  texts.success = "Katleho";
  texts.authorization = "Tumello";
  texts.notAuthorized = "Ha u a fuoa tumello";
  texts.accountAlreadyExsists = "Ak'haonte e se e ntse e le teng";
  texts.accountDoesNotExsist = "Ak'haonte ha e eo";
  texts.newAccountCreation = "Ho theha ak'haonte e ncha";
  texts.clickOnLinkToConfirmAccount = "Ka kopo tobetsa sehokelo ho netefatsa ak'haonte ea hao";
  texts.pleaseEnterPassword = "Ka kopo kenya phasewete";
  texts.newPasswordSaved = "Phasewete e ncha e bolokiloe";
  texts.pleaseCheckYourEmail = "Ka kopo sheba lengolo-tsoibila la hao";
  texts.emailSent = "Lengolo-tsoibila le rometsoe";
  texts.cannotCofirmEmail = "Ha ho khonehe ho netefatsa lengolo-tsoibila";
  texts.pleaseEnterValidEmail = "Ka kopo kenya lengolo-tsoibila le nepahetseng";
  texts.youAreSignedIn = "U kene";
  texts.pleaseSignIn = "Ka kopo kena";
  texts.signIn = "Kena";
  texts.signOut = "Tsoa";
  texts.signUp = "Ingolise";
  texts.incorrectPassword = "Phasewete e fosahetseng";
  texts.forgotPassword = "U lebetse phasewete";
  texts.passwordText = "Phasewete";
  texts.passwordReset = "Ho seta phasewete bocha";
  texts.clickOnLinkResetPassword = "Tobetsa sehokelo ho fumana phasewete e ncha";
  texts.enterNewPassword = "Kenya phasewete e ncha";
  texts.enterText = "Kenya";
  texts.signInToChangeSettings = "Ka kopo kena ho fetola litlhophiso";
  texts.enterTextHere = "Kenya mongolo mona";
  texts.save = "Boloka";
  texts.books = "Libuka";
  texts.noBooksSelected = "Ha ho libuka tse khethiloeng";
  texts.selected = "E khethiloe";
  texts.notEnoughCharacters = "Litlhaku ha lia lekana";
  texts.calculating = "E ea bala";
  texts.settings = "Litlhophiso";
  texts.foundIn = "ho";
  texts.clearAll = "Hlakola tsohle";
  texts.shuffle = "Kopanya";
  texts.instructions = "Litaelo";
  texts.today = "Kajeno";
  texts.fullScreen = "Skrine se felletseng";
  texts.playlist = "Lenane la ho bapala";
  texts.notesList = "Lenane la lintlha";
  texts.copyVerses = "Kopitsa litemana";
  texts.feedback = "Maikutlo";
  texts.highlight = "Totobatsa";
  texts.addNote = "Kenya ntlha";
  texts.setBookmark = "Beha letšoao la buka";
  texts.download_Languages = "Khoasolla / Lipuo";
  texts.pinToStart = "Khomarela ho Qala";
  texts.copyWholeChapter = "Kopitsa khaolo eohle";
  texts.recent = "Tsa morao tjena";
  texts.bookmarks = "Matšoao a libuka";
  texts.addedToPlaylist = "E kentsoe lenaneng la ho bapala";
  texts.find = "Fumana";
  texts.deleteRecentActivity = "Hlakola ketso?";
  texts.selectOneAtATime = "Khetha e le 'ngoe ka nako";
  texts.noteAdded = "Ntlha e kentsoe";
  texts.deleted = "E hlakotsoe";
  texts.copied = "E kopitsoe";
  texts.attention = "Tlhokomelo";
  texts.yesText = "E";
  texts.noText = "Che";
  texts.firstMessage =
      "Tobetsa bukeng ho bula libuka tse ling. Bakeng sa tlhahisoleseling e eketsehileng ka kopo shebella thuto.";
  texts.noConnection = "Ka kopo hokela inthaneteng";
  texts.favoritesAddOrRemove = "Kenya kapa Hlakola?";
  texts.favoritesYesNo = "E ho e etsa buka eo u e ratang kapa che ho e hlakola";
  texts.favoritesTutorialMessage =
      "Mona u ka tobetsa 'me u tšoare buka efe kapa efe ho e etsa buka eo u e ratang. Sena se thusa ho fumana buka eo "
      "u e ratang lenaneng la libuka.";
  texts.deleteThisNote = "Hlakola ntlha ena?";
  texts.cancel = "Khansela";
  texts.canceled = "E khanselitsoe";
  texts.error = "Phoso";
  texts.addedToStartScreen = "E kentsoe skrineng sa ho qala";
  texts.tapOnFolderAddBookmark = "Tobetsa foldara ho kenya foldareng";
  texts.enterFolderName = "Kenya lebitso la foldara";
  texts.rename = "Fetola lebitso";
  texts.folderNameExsists = "Lebitso la foldara ena le se le ntse le le teng";
  texts.folderIsEmpty = "Foldara ea hao ha e na letho";
  texts.addedVersesToFolder = "Litemana li kentsoe foldareng ea hao";
  texts.wasCreated = "e entsoe";
  texts.renamed = "Lebitso le fetotsoe";
  texts.folderTo = "ho";
  texts.emptyAddBookmark = "Ha ho letho, leka ho kenya letšoao la buka";
  texts.clickHere = "Tobetsa mona";
  texts.needRestart = "U hloka ho qala sesebelisoa sena bocha";
  texts.cropImage = "Khaola setšoantšo";
  texts.panelColor = "'Mala oa phanele";
  texts.numberColor = "'Mala oa linomoro";
  texts.verseColor = "'Mala oa temana";
  texts.backgroundColor = "'Mala oa bokamorao";
  texts.ourImage = "Setšoantšo sa rona";
  texts.yourImage = "Setšoantšo sa hao";
  texts.defaultSettings = "Litlhophiso tsa motheo";
  texts.numberSize = "Boholo ba linomoro";
  texts.verseSize = "Boholo ba temana";
  texts.verseSizeTextMargin = "Moeli oa temana";
  texts.verseIndentText = "Ho sutumetsa temana";
  texts.opacityText = "Ho hlaka ha setšoantšo";
  texts.opacityPanelText = "Ho hlaka ha phanele";
  texts.fontFamilyNumberPicker = "Nomoro";
  texts.fontFamilyVersePicker = "Temana";
  texts.settingsPageVerse1 =
      "Gobane Modimo wo ke o hlankelago ka moya wa ka Ebangeleng ya Morwa wa gagwe ke hlatse ya ka";
  texts.settingsPageVerse2 = "ke kgopela gore mafelelong ke tle ke atlege go tla go lena";
  texts.extras = "Tse ling";
  texts.defaultRestoreMessage =
      "Na u na le bonnete ba hore u batla ho khutlela ho tsa motheo? Sena se ke ke sa hlakola lintlha, matšoao a "
      "libuka joalo-joalo empa se tla seta litlhophiso feela bocha";
  texts.idelDetection = "U se ke ua fifatsa / ua tima skrine?";
  texts.nightMode = "Mokhoa oa bosiu?";
  texts.noInternetConnectionSetting = "Tima molaetsa oa ho hokela inthaneteng?";
  texts.reloadNextChapterAudio = "Qetellong ea khaolo ea li-audio e bapala khaolo e latelang?";
  texts.showVerseList = "Bontša litemana ha u khetha khaolo?";
  texts.fontWeightExtraBoldText = "Teteaneng haholo";
  texts.fontWeightMediumText = "Mahareng";
  texts.fontWeightNormalText = "Tloaelehileng";
  texts.fontWeightLightText = "Bobebe";
  texts.fontWeightExtraLightText = "Bobebe haholo";
  texts.fontWeightHeader = "Botenya ba fonte";
  texts.fontFamilyHeader = "Lelapa la fonte";
  texts.audioSpeedRateText = "Audio Lebelo:";
  texts.close = "Haufi";
  texts.add = "Kenya";
  texts.downloadBible = "Ka kopo khoasolla Bibele";
  texts.switchText = "Fetola";
  texts.switchBibleTo = "Fetolela Bibele ho";
  texts.translate_Help = "Phetolelo / Thuso";
  texts.languageText = "Puo";
  texts.bibleSelection = "Khetho ea Bibele";
  setBookNames(texts, 1, {"Genese", "Exoda", "Levitike", "Numere", "Phetolelo"});  // books 1-5
  setBookNames(texts, 7, {"Baahloli",          "Ruthe",       "1 Samuele", "2 Samuele",        "1 Marena", "2 Marena",
                          "1 Likronike",       "2 Likronike", "Esdrase",   "Nehemia",          "Esthere",  "Jobo",
                          "Lipesaleme",        "Liproverbia", "Moeklesia", "Pina ea Solomone", "Esaia",    "Jeremia",
                          "Lillo Tsa Jeremia", "Ezekiele"});  // books 7-26
  setBookNames(texts, 30,
               {"Amose", "Obadia", "Jonase", "Mikea", "Nahume", "Habakuke", "Sofonia", "Hagai", "Zakaria", "Malakia",
                "Matheu"});  // books 30-40
  setBookNames(texts, 42, {"Luka"});
  setBookNames(texts, 44,
               {"Liketso", "Baroma", "1 Bakorinthe", "2 Bakorinthe", "Bagalata", "Baefese", "Bafilippi", "Bakolose",
                "1 Bathesalonika", "2 Bathesalonika", "1 Timothea", "2 Timothea", "Tite", "Filemone",
                "Baheberu"});  // books 44-58
  setBookNames(texts, 60,
               {"1 Petrose", "2 Petrose", "1 Johanne", "2 Johanne", "3 Johanne", "Juda", "Tšenolo"});  // books 60-66
  setShortBookNames(texts, 2, {"Exo"});
  setShortBookNames(texts, 5, {"Phe"});
  setShortBookNames(texts, 7, {"Baah", "Rut"});                           // books 7-8
  setShortBookNames(texts, 11, {"1Mar", "2Mar", "1Lik", "2Lik", "Esd"});  // books 11-15
  setShortBookNames(texts, 19, {"Lip", "Lipr", "Moe", "Pin", "Esa"});     // books 19-23
  setShortBookNames(texts, 25, {"Lil"});
  setShortBookNames(texts, 30, {"Amo", "Oba"});  // books 30-31
  setShortBookNames(texts, 33, {"Mik"});
  setShortBookNames(texts, 36, {"Sof", "Hag", "Zak"});  // books 36-38
  setShortBookNames(texts, 40, {"Mat", "Mar", "Luk"});  // books 40-42
  setShortBookNames(texts, 44,
                    {"Lik", "Bar", "1Bak", "2Bak", "Bag", "Bae", "Baf", "Kol", "1Bat", "2Bat"});  // books 44-53
  setShortBookNames(texts, 57, {"Fil", "Bah"});                                                   // books 57-58
  setShortBookNames(texts, 62, {"1Joh", "2Joh", "3Joh", "Jud", "Tše"});                           // books 62-66
  return texts;
}();

}  // namespace tirsel::groups
