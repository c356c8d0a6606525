// The calculator's main procedure: start-up, main loop, exit sequence.
#pragma once
#include "calc/context.h"

namespace vlt {

// Runs the whole program on an already set-up platform (console, DOS, inventory);
// returns the exit code. argv[0] is the program name.
int RunCalculator(CalcContext& c, int argc, char** argv);

}  // namespace vlt
