// The configuration menu: window sound, error bell, the DataBase editing
// password, the colour setting and the DataBase transfer confirmation.
#pragma once
#include "calc/context.h"

namespace vlt {

// Runs the menu inside the CONFIGURATION MENU window (opened by the main loop) until
// choice 0 or Esc; writes the settings once when an item was chosen. `snowOption`: the
// "/c" option, which a colour switch keeps.
void RunConfigurationMenu(Toolkit& tk, Settings& settings, ConfigState& config, bool snowOption);
// Carries out item 1..5 on the settings as its row of the settings table says: 1, 2
// and 5 flip their switch, 3 runs the password dialog, 4 switches the colour
// setting and redraws the whole screen (snow checking as the "/c" option says).
void ApplyToggle(Toolkit& tk, Settings& settings, bool snowOption, int item);
// The value text of an item as the menu shows it ("on", "Color", "Auto"...).
std::string ItemValueText(const Toolkit& tk, const Settings& settings, int item);

}  // namespace vlt
