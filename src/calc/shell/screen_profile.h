// The calculator's side of the toolkit: its colour-scheme table, the
// monochrome rules and its main screen.
#pragma once
#include "toolkit/toolkit.h"

namespace vlt {

const ToolkitProfile& CalculatorProfile();

}  // namespace vlt
