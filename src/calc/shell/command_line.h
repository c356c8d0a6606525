// The calculator's command line: at most one parameter, of which only the
// second character counts ("C" snow checking, "M" monochrome), and the usage
// text for everything else.
#pragma once
#include <string>
#include <vector>

#include "calc/context.h"

namespace vlt {

enum class CommandLineOption { None, SnowCheck, Mono, Usage };

// The option given by the parameters after the program name.
CommandLineOption ParseCommandLine(const std::vector<std::string>& params);
// The three lines of the usage text.
const std::vector<std::string>& UsageLines();
// Shows the usage text at row 14: on the attached console's screen when there is
// one, otherwise on standard output.
void ShowUsageText(CalcContext& c);

}  // namespace vlt
