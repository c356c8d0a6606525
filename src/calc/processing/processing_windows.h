// The windows and boxes of the processing session, one row each: outer
// top-left corner on the 80x25 screen, outer size, colour scheme, title and
// opening sound.
#pragma once
#include "calc/common/schemes.h"
#include "toolkit/window_spec.h"

namespace vlt {

namespace win {
constexpr WindowSpec kInputSelection{12, 3, 58, 17, 2, " Input Selection ", 2};
constexpr WindowSpec kParsingError{16, 9, 50, 7, 23, " COMMAND PARSING ERROR ", 0};
constexpr WindowSpec kAssignVcc{6, 16, 70, 5, 13, " Assign Vcc Prompt Box ", 3};
constexpr WindowSpec kResults{1, 4, 80, 10, 8, " Calculation Results ", 2};
constexpr WindowSpec kOutputTextFile{15, 13, 52, 5, 13, " Output Text File ", 3};
}  // namespace win

}  // namespace vlt
