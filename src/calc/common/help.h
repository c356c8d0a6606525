// The help screens, one fixed text window per topic (-1 is the general help).
#pragma once
#include "toolkit/toolkit.h"

namespace vlt {

// Shows help topic `topic` in the HELP! window and returns after a key: the help
// of the screen that was active when F1 was pressed.
void ShowHelp(Toolkit& tk, int topic);
// The help command at the ACTION prompt (10 followed by the topic): only the Main
// Menu's own items 0..10 have a screen; 11 and higher numbers name no item.
void ShowHelpForCommand(Toolkit& tk, int topic);

}  // namespace vlt
