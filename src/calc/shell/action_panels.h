// The panels drawn inside the menu windows: the ACTIONS AVAILABLE panel of the
// main menu (actions, file names, memory figures) and the DataBase menu's choices.
#pragma once
#include <cstdint>
#include <string>

#include "calc/context.h"

namespace vlt {

// Number of actions of the main menu (0..11) and of the DataBase menu (0..3).
constexpr int kMainMenuActions = 12;
constexpr int kDataBaseMenuActions = 4;

// Draws the ACTIONS AVAILABLE panel into the current (main menu) window, with the
// names of the DataFiles loaded.
void ShowActionsPanel(Toolkit& tk, const DataState& data);
// Draws the DataBase menu's four choices into the current window.
void ShowDataBaseMenuPanel(Toolkit& tk);
// "Memory free:     " or "Largest block:   " line text: the figure right-aligned
// in 8 characters (wider when it needs more) and " bytes".
std::string MemoryLine(const std::string& label, int64_t bytes);

}  // namespace vlt
