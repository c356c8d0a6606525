// What the terminal's terminfo entry tells the console: how many colours it
// shows, whether it has an alternate screen, and its own key sequences for
// the keys the programs use (added to the decoder's built-in grammar).
#pragma once

#include "platform/key_decoder.h"

namespace vlt {

struct TerminalInfo {
  bool known = false;         // TERM has a terminfo entry
  int colours = 8;            // colours the terminal shows (8 when it is not known)
  bool alternateScreen = true;
  KeyTable keys;
};

// Reads the entry of $TERM for the terminal on fd.
TerminalInfo ReadTerminalInfo(int fd);

}  // namespace vlt
