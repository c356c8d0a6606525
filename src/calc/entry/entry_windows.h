// The windows and boxes of data entry and of the variable constants, one row
// each: outer top-left corner on the 80x25 screen, outer size, colour scheme,
// title and opening sound.
#pragma once
#include "calc/common/schemes.h"
#include "toolkit/window_spec.h"

namespace vlt {

namespace win {
constexpr WindowSpec kConstantsAssignment{18, 8, 45, 13, scheme::Menu, " VARIABLE CONSTANTS ASSIGNMENT ",
                                          2};
constexpr WindowSpec kNoConstants{24, 8, 34, 5, scheme::Prompt, " CURRENT CONSTANTS ", 2};
constexpr WindowSpec kCurrentConstants{21, 8, 40, 10, scheme::Prompt, " CURRENT CONSTANTS ", 2};
constexpr WindowSpec kConstantsDisabled{22, 11, 39, 6, scheme::Prompt, " VARIABLE CONSTANTS ASSIGNMENT ",
                                        2};
// No memory is left for the node of another record.
constexpr WindowSpec kNoMemoryLeft{19, 11, 43, 7, scheme::Error, " MEMORY ERROR ", 0};
}  // namespace win

}  // namespace vlt
