// Action 7: close the DataFiles and start again with another set, keeping the
// DataBase in memory.
#pragma once
#include "calc/context.h"
#include "calc/shell/action_outcome.h"

namespace vlt {

// Re-initializes the DataFiles; an abort at their prompts ends the program.
ActionOutcome ReinitializeProgram(CalcContext& c);

}  // namespace vlt
