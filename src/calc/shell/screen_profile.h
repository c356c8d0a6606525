// The calculator's side of the toolkit: its colour-scheme table, the
// monochrome rules, its main screen, and the texts the main screen shows.
#pragma once
#include "toolkit/toolkit.h"

namespace vlt {

const ToolkitProfile& CalculatorProfile();
// The program name, subtitle, status text and colour-setting texts of the main screen.
void SetCalculatorTexts(Toolkit& tk);

}  // namespace vlt
