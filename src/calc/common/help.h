// The help screens, one fixed text window per topic (-1 is the general help).
#pragma once
#include "calc/context.h"
#include "toolkit/toolkit.h"

namespace vlt {

// Shows help topic `topic` in the HELP! window and returns after a key: the help
// of the screen that was active when F1 was pressed.
void ShowHelp(Toolkit& tk, int topic);
// The same for the callers that still hand over the whole run (the data layer, the
// viewer, processing and maintenance), until they pass their toolkit.
inline void ShowHelp(CalcContext& c, int topic) { ShowHelp(c.tk, topic); }
// The help command at the ACTION prompt (10 followed by the topic): only the Main
// Menu's own items 0..10 have a screen; 11 and higher numbers name no item.
void ShowHelpForCommand(Toolkit& tk, int topic);

}  // namespace vlt
