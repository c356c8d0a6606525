// The terminal's line modes: raw mode for the programs (every key byte reaches
// them at once, unechoed; Ctrl-C, Ctrl-\ and Ctrl-Z are plain characters, a
// break is no interrupt, output is not post-processed), and the modes found at
// start, which are put back on the way out.
#pragma once
#include <termios.h>

namespace vlt {

// The raw form of the modes cooked.
termios RawModeOf(const termios& cooked);
// Reads and sets the terminal's modes, retrying after signals; false on an error.
bool ReadTtyModes(int fd, termios& t);
bool SetTtyModes(int fd, const termios& t);

}  // namespace vlt
