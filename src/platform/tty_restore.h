// Putting the terminal back the way the program found it, from every way out:
// the console's detach, a normal exit (an atexit handler), a signal that ends
// the program, a crash. What to do is prepared when the console attaches
// (the descriptor, the modes found at start, the bytes that put the screen
// back), so that doing it needs only async-signal-safe calls.
#pragma once
#include <string_view>
#include <termios.h>

namespace vlt {

// Prepares restoring fd to modes cooked by writing restoreBytes (at most 128
// bytes); speaker: the speaker is to be silenced too.
void ArmTerminalRestore(int fd, const termios& cooked, std::string_view restoreBytes, bool speaker);
// Restores the terminal if armed and not yet restored; async-signal-safe.
void RestoreTerminal();
// Takes the terminal back after a restore (it is in raw mode again).
void RearmTerminalRestore();
// Forgets the prepared restore (after the console detached).
void DisarmTerminalRestore();

}  // namespace vlt
