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
constexpr WindowSpec kConfigurationMenu{18, 9, 46, 12, scheme::Menu, " CONFIGURATION MENU ", 2};
constexpr WindowSpec kFileClosings{20, 7, 41, 15, scheme::Prompt, " FILE CLOSINGS ", 2};

// The action windows; the title is " Annexing " or " Viewing " with the file name.
constexpr WindowSpec kAnnexing{5, 7, 72, 13, scheme::DataFrame, "", 4};
constexpr WindowSpec kViewingDataFile{5, 2, 72, 23, scheme::DataFrame, "", 6};
constexpr WindowSpec kViewingDataBase{10, 2, 62, 23, scheme::DataFrame, "", 6};

// The ACTION command line.
constexpr WindowSpec kFilePrompt{16, 5, 50, 15, scheme::Initialization, " FILE PROMPT ", 2};
constexpr WindowSpec kActionNumberError{24, 10, 34, 7, scheme::Error, " ACTION ERROR ", 0};
constexpr WindowSpec kFileNumberError{23, 9, 34, 7, scheme::Error, " ACTION ERROR ", 0};
constexpr WindowSpec kOverflowError{15, 8, 50, 8, scheme::Error, " OVERFLOW ERROR ", 0};
constexpr WindowSpec kNoSuchFileError{22, 9, 36, 6, scheme::Error, " FILE No. ERROR ", 0};
}  // namespace win

}  // namespace vlt
