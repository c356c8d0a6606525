// Action 7: close the DataFiles and start again with another set, keeping the
// DataBase in memory.
#pragma once
#include "calc/context.h"

namespace vlt {

// Re-initializes the DataFiles; an abort there sets shell.actionNumber to 0.
void ReinitializeProgram(CalcContext& c);

}  // namespace vlt
