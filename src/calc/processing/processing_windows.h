// The windows and boxes of the processing session, one row each: outer
// top-left corner on the 80x25 screen, outer size, colour scheme, title and
// opening sound.
#pragma once
#include "calc/common/schemes.h"
#include "toolkit/window_spec.h"

namespace vlt {

namespace win {
constexpr WindowSpec kInputSelection{12, 3, 58, 17, scheme::Menu, " Input Selection ", 2};
// One column wider than the toolkit's box of the variable-constant commands.
constexpr WindowSpec kParsingError{16, 9, 50, 7, scheme::Error, " COMMAND PARSING ERROR ", 0};
constexpr WindowSpec kAssignVcc{6, 16, 70, 5, scheme::ProcessingPrompt,
                                " Assign Vcc Prompt Box ", 3};
constexpr WindowSpec kResults{1, 4, 80, 10, scheme::Results, " Calculation Results ", 2};
constexpr WindowSpec kOutputTextFile{15, 13, 52, 5, scheme::ProcessingPrompt,
                                     " Output Text File ", 3};
}  // namespace win

}  // namespace vlt
