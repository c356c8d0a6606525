// The calculator's About box (main-menu action 11).
#pragma once
#include "calc/context.h"

namespace vlt {

// Shows the About box with the machine inventory and waits for a key.
void ShowAbout(Toolkit& tk, const ConfigState& config, const MachineInfo& machine);

}  // namespace vlt
