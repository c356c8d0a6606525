// The windows every subsystem opens, one row each: outer top-left corner on
// the 80x25 screen, outer size, colour scheme, title and opening sound.
#pragma once
#include "calc/common/schemes.h"
#include "toolkit/window_spec.h"

namespace vlt {

namespace win {
constexpr WindowSpec kHelp{2, 3, 78, 22, scheme::Help, " HELP! ", 6};
// The DataBase editor's password gate.
constexpr WindowSpec kEditorPassword{28, 11, 26, 6, scheme::Password, "", 0};

// The error boxes of the ACTION prompts (main, DataBase and configuration menus).
constexpr WindowSpec kActionNumberError{24, 10, 34, 7, scheme::Error, " ACTION ERROR ", 0};
constexpr WindowSpec kFileNumberError{23, 9, 34, 7, scheme::Error, " ACTION ERROR ", 0};
constexpr WindowSpec kOverflowError{15, 8, 50, 8, scheme::Error, " OVERFLOW ERROR ", 0};
constexpr WindowSpec kNoSuchFileError{22, 9, 36, 6, scheme::Error, " FILE No. ERROR ", 0};
}  // namespace win

}  // namespace vlt
