// Action 6: the processing session.
#pragma once
#include "calc/context.h"

namespace vlt {

void ProcessDataFiles(CalcContext& c);

}  // namespace vlt
