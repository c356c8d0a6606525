// The end of an installation: the end box, the restored screen and the
// keystroke text typed for the shell to read once the installer has ended.
#pragma once
#include <string>

#include "install/installer_context.h"

namespace vlt::ins {

void ShowEndBox(InstallerContext& ic);
// The keystrokes: the text and a carriage return, at most 15 characters in all.
std::string KeystrokesOf(const std::string& text);
// Puts the keystrokes into the terminal's input; where the terminal refuses, the plain
// screen shows them with a line asking the user to type them.
void TypeKeystrokes(InstallerContext& ic);

}  // namespace vlt::ins
