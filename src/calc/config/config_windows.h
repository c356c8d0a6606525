// The windows and boxes of the configuration menu, the settings write and the
// About box, one row each.
#pragma once
#include "calc/common/schemes.h"
#include "toolkit/window_spec.h"

namespace vlt {

namespace win {
// Opened by the main loop for action 8; reopened silently (effect 0) after the
// colour setting changed and the main screen was redrawn.
constexpr WindowSpec kConfigurationMenu{18, 9, 46, 12, scheme::Menu, " CONFIGURATION MENU ", 2};
constexpr WindowSpec kPleaseWait{32, 12, 18, 5, scheme::Prompt, "", 0};
constexpr WindowSpec kSettingsNotSaved{25, 12, 32, 7, scheme::Error, " SETTINGS ", 0};
constexpr WindowSpec kAbout{13, 3, 56, 20, scheme::About, "\xB9 ABOUT \xCC", 4};
}  // namespace win

}  // namespace vlt
