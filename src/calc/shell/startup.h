// Start-up of the calculator: banner, command line, console, machine
// inventory, settings, video mode, main screen and title windows, and the
// record lists; the input files follow (RunCalculator).
#pragma once
#include <string>
#include <vector>

#include "calc/context.h"

namespace vlt {

// Runs start-up up to the three empty record lists. Returns -1 when the program goes
// on to input initialization, otherwise the exit code to end with (1 after the usage
// text, 2 without a console).
int StartCalculator(CalcContext& c, const std::vector<std::string>& params);

}  // namespace vlt
