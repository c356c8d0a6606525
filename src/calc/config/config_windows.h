// The windows and boxes of the configuration menu, the settings write and the
// About box.
#pragma once
#include "calc/common/schemes.h"
#include "toolkit/window_spec.h"

namespace vlt {

inline constexpr WindowSpec kConfigurationMenuWindow{18, 9, 46, 12, scheme::Menu,
                                                     " CONFIGURATION MENU ", 2};
// Reopened silently after the colour setting changed and the main screen was redrawn.
inline constexpr WindowSpec kConfigurationMenuReopened{18, 9, 46, 12, scheme::Menu,
                                                       " CONFIGURATION MENU ", 0};
inline constexpr WindowSpec kPleaseWaitBox{32, 12, 18, 5, scheme::Prompt, "", 0};
inline constexpr WindowSpec kAboutBox{13, 3, 56, 20, scheme::About, "\xB9 ABOUT \xCC", 4};

}  // namespace vlt
