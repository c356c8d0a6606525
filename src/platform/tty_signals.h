// Signals of the terminal console. The handlers of the ordinary signals do no
// work: each writes its signal number into a self-pipe, and the console reads
// it from its main loop (key reads, pauses, presenting the screen):
//   SIGWINCH                        the window was resized: repaint
//   SIGTSTP / SIGCONT               suspend (terminal restored) / resume: repaint
//   SIGTERM SIGHUP SIGINT SIGQUIT   restore the terminal, then end by the same signal
// The crash signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS) restore
// the terminal right in the handler, remove the temporary files of unfinished
// writes and are raised again with their default action.
#pragma once

namespace vlt {

// Creates the self-pipe and installs the handlers; false when the pipe cannot be made.
bool InstallSignalHandling();
// Puts back the handlers found at install and closes the pipe.
void RemoveSignalHandling();
// The read end of the self-pipe, to wait on.
int SignalPipeFd();
// The next signal that arrived, or 0 when none is waiting.
int TakeSignal();
// True for the signals that end the program (after the terminal is restored).
bool EndsProgram(int sig);
// Ends the process by sig with its default action, unfinished temporary files removed.
[[noreturn]] void ReraiseSignal(int sig);
// Stops the process as SIGTSTP's default action does; returns when it is continued.
void StopForSuspend();

}  // namespace vlt
