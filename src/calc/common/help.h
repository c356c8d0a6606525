// The help screens, one fixed text window per topic (-1 is the general help).
#pragma once
#include "calc/context.h"

namespace vlt {

// Shows help topic `topic` in the HELP! window and returns after a key.
void ShowHelp(CalcContext& c, int topic);

}  // namespace vlt
