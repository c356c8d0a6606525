// The calculator's usage text, shown for every command line but the one option
// (toolkit/program_start.h reads it).
#pragma once
#include <string>
#include <vector>

#include "platform/platform.h"
#include "toolkit/program_start.h"

namespace vlt {

// The three lines of the usage text.
const std::vector<std::string>& UsageLines();
// Shows the usage text at row 14: on the attached console's screen when there is
// one, otherwise on standard output.
void ShowUsageText(Platform& pf);

}  // namespace vlt
