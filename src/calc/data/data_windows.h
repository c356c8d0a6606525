// The windows and boxes of opening, saving and closing files and of file
// names, one row each: outer top-left corner on the 80x25 screen, outer
// size, colour scheme, title and opening sound (the DOS error boxes both
// programs share are rows of toolkit/box_windows.h). The closing summary
// gets its column, width and height from the file names it lists.
#pragma once
#include "calc/common/schemes.h"
#include "toolkit/window_spec.h"

namespace vlt {

namespace win {
// Input initialization.
constexpr WindowSpec kInputFileInitialization{4, 18, 74, 6, scheme::Initialization,
                                              " INPUT FILE INITIALIZATION ", 5};
constexpr WindowSpec kInputFileHelp{6, 13, 70, 10, scheme::Initialization,
                                    " INPUT FILE INITIALIZATION HELP ", 5};
constexpr WindowSpec kNoInputFile{21, 12, 41, 5, scheme::Error, "", 0};
constexpr WindowSpec kAssignedVcc{22, 12, 39, 6, scheme::AssignedVcc, " ASSIGNED Vcc ", 0};
constexpr WindowSpec kInputEmpty{28, 11, 27, 7, scheme::Prompt, "", 2};
constexpr WindowSpec kPartialRecord{24, 10, 33, 9, scheme::Prompt, "", 2};
constexpr WindowSpec kDataBaseCreated{11, 14, 60, 7, scheme::Prompt, "", 2};
constexpr WindowSpec kDataBaseEmpty{22, 14, 39, 7, scheme::Prompt, "", 2};
constexpr WindowSpec kReadingDataBase{29, 16, 25, 5, scheme::Prompt, "", 3};

// Saving and closing.
constexpr WindowSpec kMustSave{25, 10, 33, 10, scheme::Error, " Disk Error ", 2};
constexpr WindowSpec kMustSaveNoRoom{25, 10, 33, 12, scheme::Error, " Disk Error ", 2};
constexpr WindowSpec kMustCreateDataBase{24, 12, 35, 10, scheme::Error, " Disk Error ", 2};
constexpr WindowSpec kCannotExitUnsaved{22, 14, 39, 5, scheme::Error, "", 0};
// Column, width and height follow the names listed (see ShowClosingSummary).
constexpr WindowSpec kClosingSummary{0, 8, 0, 0, scheme::IoInformation, " I/O INFORMATION ", 0};

// File names.
constexpr WindowSpec kNoRoom{28, 14, 26, 7, scheme::Error, " Disk Error ", 0};
constexpr WindowSpec kSyntaxError{28, 12, 25, 6, scheme::Error, " SYNTAX ERROR ", 0};
constexpr WindowSpec kFileReadErrorInput{23, 11, 37, 7, scheme::Error, " FILE READ ERROR ", 0};
// A name that reaches a file already in use (an input slot or the DataBase).
constexpr WindowSpec kNameRefused{25, 8, 31, 7, scheme::Error, " ERROR ", 0};
constexpr WindowSpec kFileReadErrorMerge{22, 8, 37, 7, scheme::Error, " FILE READ ERROR ", 0};
// CHIP.BSE found holding a DataFile at start-up.
constexpr WindowSpec kFileReadErrorChipBse{18, 14, 46, 7, scheme::Error, " FILE READ ERROR ", 0};
}  // namespace win

}  // namespace vlt
