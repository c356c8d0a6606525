// The About box with the machine inventory.
#pragma once
#include "calc/context.h"

namespace vlt {

// Shows the About box and waits for a key.
void ShowAboutBox(CalcContext& c);

}  // namespace vlt
