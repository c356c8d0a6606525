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

// Draws the ACTIONS AVAILABLE panel into the current (main menu) window.
void ShowActionsPanel(CalcContext& c);
// Draws the DataBase menu's four choices into the current window.
void ShowDataBaseMenuPanel(CalcContext& c);
// "Memory free:     " or "Largest block:   " line text: the figure right-aligned
// in 8 characters (wider when it needs more) and " bytes".
std::string MemoryLine(const std::string& label, int64_t bytes);

}  // namespace vlt
