// The terminal console: our own renderer and key decoder on /dev/tty.
#pragma once
#include "platform/platform.h"

namespace vlt {

// Opens /dev/tty, enters raw mode and the alternate screen, installs the signal
// handling that restores the terminal on every way out, and sets p.console. False,
// with p.consoleError set, when there is no terminal.
bool AttachTerminalConsole(Platform& p);
// Restores the terminal (also done at exit and on fatal signals).
void DetachTerminalConsole(Platform& p);

}  // namespace vlt
