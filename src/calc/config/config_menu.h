// The configuration menu: sound, password, colour and transfer switches.
#pragma once
#include "calc/context.h"

namespace vlt {

// Runs the menu inside the CONFIGURATION MENU window.
void RunConfigurationMenu(CalcContext& c);

}  // namespace vlt
