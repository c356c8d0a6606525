// Every window and box of the installer, one row each: outer top-left
// corner, outer size, colour scheme, title, opening sound. The three windows
// whose column and size follow their text (the subtitle, the package list,
// the MISSINGF.TXT notice) have their row here too, with 0 for what the text
// decides, and the function beside it that fills that in.
#pragma once
#include "toolkit/window_spec.h"

namespace vlt::ins::win {

// Opening screens.
constexpr WindowSpec Banner{10, 3, 61, 6, 0, "", 4};
constexpr WindowSpec DefaultSubtitle{25, 8, 32, 3, 0, "", 3};
constexpr WindowSpec Subtitle{0, 8, 0, 3, 0, "", 3};
// Centred, four columns wider than the text.
constexpr WindowSpec SubtitleFor(int length) {
  WindowSpec w = Subtitle;
  w.x = (80 - length) / 2;
  w.width = length + 4;
  return w;
}
constexpr WindowSpec Start{19, 14, 45, 10, 6, "", 5};
// Checking the package.
constexpr WindowSpec Checking{21, 10, 39, 3, 4, "", 3};
constexpr WindowSpec PackageList{0, 14, 0, 0, 7, "", 2};
// 36 columns wider than the source directory, centred; a row for each file and three
// more, from 6 to 10 rows.
constexpr WindowSpec PackageListFor(int sourceLength, int files) {
  WindowSpec w = PackageList;
  w.width = sourceLength + 36;
  w.x = (80 - w.width) / 2 + 1;
  w.height = files + 3 < 6 ? 6 : files + 3 > 10 ? 10 : files + 3;
  return w;
}
constexpr WindowSpec FilesNotFound{14, 11, 53, 13, 9, " File(s) Not Found ", 0};
// Choosing the target.
constexpr WindowSpec UserConfiguration{30, 10, 22, 3, 4, "", 3};
constexpr WindowSpec DriveQuestion{11, 17, 60, 6, 5, "", 3};
constexpr WindowSpec DirectoryQuestion{3, 17, 76, 6, 5, "", 3};
constexpr WindowSpec DirectoryExists{21, 12, 38, 7, 7, "", 2};
// Copying and afterwards.
constexpr WindowSpec FileCopy{20, 10, 40, 14, 7, " File Copy ", 2};
constexpr WindowSpec MissingFiles{26, 10, 28, 14, 9, " Missing Files ", 0};
constexpr WindowSpec CreatingNotice{0, 14, 0, 3, 4, "", 3};
// 13 columns wider than the name of MISSINGF.TXT in the target.
constexpr WindowSpec CreatingNoticeFor(int nameLength) {
  WindowSpec w = CreatingNotice;
  w.x = (67 - nameLength) / 2;
  w.width = nameLength + 13;
  return w;
}
constexpr WindowSpec DeletionOffer{8, 16, 66, 7, 5, "", 4};
constexpr WindowSpec SourceFilesDeleted{22, 15, 37, 3, 4, "", 0};
constexpr WindowSpec ZipFileDeleted{24, 15, 31, 3, 4, "", 0};
constexpr WindowSpec NoFilesDeleted{30, 15, 20, 3, 4, "", 0};
constexpr WindowSpec EndOfInstallation{24, 14, 32, 5, 7, "", 0};
// Help and About.
constexpr WindowSpec HelpStart{20, 16, 43, 7, 10, "", 2};
constexpr WindowSpec HelpDrive{21, 16, 39, 6, 10, "", 2};
constexpr WindowSpec HelpDirectory{19, 14, 44, 8, 10, "", 2};
constexpr WindowSpec AuthorHelp1{2, 3, 78, 22, 10, " HELP ", 6};
constexpr WindowSpec AuthorHelp2{2, 12, 78, 12, 10, " HELP ", 6};
constexpr WindowSpec About{7, 3, 68, 20, 1, "\xB9 ABOUT \xCC", 4};
// The author mode.
constexpr WindowSpec AuthorMenu{13, 5, 55, 16, 2, " AUTHOR ACCESS MENU ", 2};
constexpr WindowSpec ConfigurationMenu{17, 7, 47, 13, 2, " CONFIGURATION MENU ", 2};
constexpr WindowSpec HotKeyPrompt{22, 12, 37, 5, 4, " HOT-KEY ", 3};
constexpr WindowSpec AuthorNotice{14, 12, 53, 6, 4, " AUTHOR ACCESS ", 0};
constexpr WindowSpec AuthorError{14, 12, 53, 7, 9, " INSTAL.DAT ERROR ", 0};

}  // namespace vlt::ins::win
