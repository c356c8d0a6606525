// The COMMAND PARSING ERROR boxes of the constants assignment dialog.
#pragma once
#include "calc/entry/constants_command.h"
#include "toolkit/toolkit.h"

namespace vlt {

// Shows one box of a checked command and waits for a key; rejections close with a
// line to re-enter the command, warnings with one to continue.
void ShowCommandBox(Toolkit& tk, const CommandCheck& check, CommandBox box);

}  // namespace vlt
