// The self-pipe and the dispositions found at install are process-wide, as
// signal dispositions are; they exist only while a terminal console is attached.
#include "platform/tty_signals.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "platform/dos.h"
#include "platform/tty_restore.h"

namespace vlt {

namespace {

constexpr int kForwarded[] = {SIGWINCH, SIGTSTP, SIGCONT, SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr int kCrash[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS};
constexpr int kSignalSlots = 65;

struct SignalState {
  int pipeRead = -1;
  int pipeWrite = -1;
  struct sigaction old[kSignalSlots];
  bool installed = false;
};

SignalState gSignals;

// Forwards the signal to the main loop through the self-pipe.
void ForwardSignal(int sig) {
  int saved = errno;
  unsigned char b = static_cast<unsigned char>(sig);
  if (gSignals.pipeWrite >= 0) {
    ssize_t r = write(gSignals.pipeWrite, &b, 1);
    (void)r;
  }
  errno = saved;
}

// Restores the terminal after a crash; the default action follows (SA_RESETHAND).
void CrashSignal(int sig) {
  RestoreTerminal();
  DosRemoveUnfinishedTemporaries();
  raise(sig);
}

// Sets handler for sig; old, when given, receives the disposition it replaces.
void Install(int sig, void (*handler)(int), int flags, struct sigaction* old) {
  struct sigaction a {};
  a.sa_handler = handler;
  sigemptyset(&a.sa_mask);
  a.sa_flags = flags;
  sigaction(sig, &a, old);
}

// Gives sig its default action.
void SetDefault(int sig) {
  struct sigaction a {};
  a.sa_handler = SIG_DFL;
  sigemptyset(&a.sa_mask);
  sigaction(sig, &a, nullptr);
}

// Lets sig be delivered.
void Unblock(int sig) {
  sigset_t s;
  sigemptyset(&s);
  sigaddset(&s, sig);
  sigprocmask(SIG_UNBLOCK, &s, nullptr);
}

}  // namespace

bool InstallSignalHandling() {
  if (gSignals.installed) return true;
  int fds[2];
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) < 0) return false;
  gSignals.pipeRead = fds[0];
  gSignals.pipeWrite = fds[1];
  for (int sig : kForwarded) Install(sig, ForwardSignal, SA_RESTART, &gSignals.old[sig]);
  for (int sig : kCrash) Install(sig, CrashSignal, SA_RESETHAND, &gSignals.old[sig]);
  gSignals.installed = true;
  return true;
}

void RemoveSignalHandling() {
  if (!gSignals.installed) return;
  for (int sig : kForwarded) sigaction(sig, &gSignals.old[sig], nullptr);
  for (int sig : kCrash) sigaction(sig, &gSignals.old[sig], nullptr);
  close(gSignals.pipeRead);
  close(gSignals.pipeWrite);
  gSignals.pipeRead = gSignals.pipeWrite = -1;
  gSignals.installed = false;
}

int SignalPipeFd() { return gSignals.pipeRead; }

int TakeSignal() {
  if (gSignals.pipeRead < 0) return 0;
  unsigned char b;
  for (;;) {
    ssize_t n = read(gSignals.pipeRead, &b, 1);
    if (n == 1) return b;
    if (n < 0 && errno == EINTR) continue;
    return 0;
  }
}

bool EndsProgram(int sig) { return sig == SIGTERM || sig == SIGHUP || sig == SIGINT || sig == SIGQUIT; }

void ReraiseSignal(int sig) {
  DosRemoveUnfinishedTemporaries();
  SetDefault(sig);
  Unblock(sig);
  raise(sig);
  _exit(128 + sig);  // the default action of sig was to be ignored or to stop
}

void StopForSuspend() {
  SetDefault(SIGTSTP);
  Unblock(SIGTSTP);
  raise(SIGTSTP);
  Install(SIGTSTP, ForwardSignal, SA_RESTART, nullptr);
}

}  // namespace vlt
