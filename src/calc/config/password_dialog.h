// Item 3 of the configuration menu: toggle the DataBase editing password, or
// change it, each after the current password was typed.
#pragma once
#include "calc/context.h"

namespace vlt {

// Runs the dialog inside the configuration window; it leaves the window cleared.
void RunPasswordDialog(Toolkit& tk, Settings& settings);

}  // namespace vlt
