// The windows and boxes of the shell, one row each: outer top-left corner on
// the 80x25 screen, outer size, colour scheme, title and opening sound. The
// windows of actions 1 and 2 get their titles from the file they show.
#pragma once
#include "calc/common/schemes.h"
#include "toolkit/window_spec.h"

namespace vlt {

namespace win {
// Start-up and the menus.
constexpr WindowSpec kTitleBanner{19, 3, 45, 6, scheme::Title, "", 4};
constexpr WindowSpec kTitleSubtitle{23, 8, 37, 3, scheme::Title, "", 3};
constexpr WindowSpec kMainMenu{1, 2, 80, 17, scheme::Menu, " MAIN MENU ", 6};
constexpr WindowSpec kDataBaseMenu{24, 9, 34, 10, scheme::Menu, " DATABASE MENU ", 2};
constexpr WindowSpec kFileClosings{20, 7, 41, 15, scheme::Prompt, " FILE CLOSINGS ", 2};

// The action windows; the title is " Annexing " or " Viewing " with the file name.
constexpr WindowSpec kAnnexing{5, 7, 72, 13, scheme::DataFrame, "", 4};
constexpr WindowSpec kViewingDataFile{5, 2, 72, 23, scheme::DataFrame, "", 6};
constexpr WindowSpec kViewingDataBase{10, 2, 62, 23, scheme::DataFrame, "", 6};

// The ACTION command line (its error boxes are in calc/common/common_windows.h).
constexpr WindowSpec kFilePrompt{16, 5, 50, 15, scheme::Initialization, " FILE PROMPT ", 2};
}  // namespace win

}  // namespace vlt
