// What both programs do at start before they draw: the one command-line
// option, the usage text on the plain screen, attaching the console (a
// terminal console needs a terminal), the machine inventory and the
// monochrome decision.
#pragma once
#include <string>
#include <vector>

#include "platform/platform.h"

namespace vlt {

enum class CommandLineOption { None, SnowCheck, Mono, Usage };

// The option given by the parameters after the program name: only the second character
// of a single parameter counts ("C" snow checking, "M" monochrome).
CommandLineOption ParseCommandLine(const std::vector<std::string>& params);
// Lines from row `row` of a cleared plain text screen: on the attached console's screen
// when there is one, otherwise on standard output.
void ShowPlainLines(Platform& pf, const std::vector<std::string>& lines, int row);
// Attaches the console unless one is attached; false after "<PROGRAM>: cannot start:
// <why>" on standard error.
bool AttachProgramConsole(Platform& pf, const std::string& programName);
// The adapter, the drives and the ports; a console without colours is a monochrome
// adapter in video mode 7. Returns the video mode found at start.
int TakeStartupInventory(Platform& pf);
// Whether the display is to be treated as monochrome.
bool DecideMonoMode(int videoMode, int adapterType, bool forcedMono);

}  // namespace vlt
