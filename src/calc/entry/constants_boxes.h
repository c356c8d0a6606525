// The COMMAND PARSING ERROR boxes of the constants assignment dialog.
#pragma once
#include "calc/context.h"
#include "calc/entry/constants_command.h"

namespace vlt {

// Shows one box of a checked command and waits for a key; rejections close with a
// line to re-enter the command, warnings with one to continue.
void ShowCommandBox(CalcContext& c, const CommandCheck& check, CommandBox box);

}  // namespace vlt
