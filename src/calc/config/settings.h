// The settings block kept inside the executable and the run-time switches
// taken from it.
#pragma once
#include "calc/context.h"

namespace vlt {

// Reads the settings and sets c.sw and the toolkit's sound and colour switches.
void LoadSettings(CalcContext& c);

}  // namespace vlt
