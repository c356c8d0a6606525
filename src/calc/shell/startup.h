// Start-up of the calculator: banner, command line, console, machine
// inventory, settings, video mode, main screen and title windows, the record
// lists and the input files.
#pragma once
#include <string>
#include <vector>

#include "calc/context.h"

namespace vlt {

// Runs start-up up to and including input initialization. Returns -1 when the
// program goes on (possibly with shell.programAborted set), otherwise the exit
// code to end with (1 after the usage text, 2 without a console).
int StartCalculator(CalcContext& c, const std::vector<std::string>& params);

}  // namespace vlt
