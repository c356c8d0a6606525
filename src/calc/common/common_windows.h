// The windows every subsystem opens, one row each: outer top-left corner on
// the 80x25 screen, outer size, colour scheme, title and opening sound.
#pragma once
#include "calc/common/schemes.h"
#include "toolkit/window_spec.h"

namespace vlt {

namespace win {
constexpr WindowSpec kHelp{2, 3, 78, 22, scheme::Help, " HELP! ", 6};
// Column and width follow the text (see ShowNotBuiltYet).
constexpr WindowSpec kNotBuiltYet{0, 11, 0, 6, scheme::Notice, "", 0};
}  // namespace win

}  // namespace vlt
