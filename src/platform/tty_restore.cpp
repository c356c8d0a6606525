// The restore record is the one piece of process-wide state of the terminal
// console: a signal handler and an atexit handler can reach nothing else. It
// holds no program state, only how to hand the terminal back.
#include "platform/tty_restore.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "platform/tty_speaker.h"

namespace vlt {

namespace {

struct RestoreRecord {
  int fd = -1;
  termios cooked{};
  char bytes[128] = {};
  size_t length = 0;
  bool speaker = false;
  volatile sig_atomic_t armed = 0;    // a terminal is to be restored
  volatile sig_atomic_t pending = 0;  // it is in raw mode now
  bool atexitRegistered = false;
};

RestoreRecord gRestore;

void RestoreAtExit() { RestoreTerminal(); }

}  // namespace

void ArmTerminalRestore(int fd, const termios& cooked, std::string_view restoreBytes, bool speaker) {
  gRestore.armed = 0;
  gRestore.fd = fd;
  gRestore.cooked = cooked;
  gRestore.length = std::min(restoreBytes.size(), sizeof gRestore.bytes);
  std::memcpy(gRestore.bytes, restoreBytes.data(), gRestore.length);
  gRestore.speaker = speaker;
  gRestore.pending = 1;
  gRestore.armed = 1;
  if (!gRestore.atexitRegistered) {
    std::atexit(RestoreAtExit);
    gRestore.atexitRegistered = true;
  }
}

void RestoreTerminal() {
  if (!gRestore.armed || !gRestore.pending) return;
  gRestore.pending = 0;
  if (gRestore.speaker) SpeakerTone(gRestore.fd, 0);
  const char* p = gRestore.bytes;
  size_t left = gRestore.length;
  while (left > 0) {
    ssize_t n = write(gRestore.fd, p, left);
    if (n > 0) {
      p += n;
      left -= static_cast<size_t>(n);
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  while (tcsetattr(gRestore.fd, TCSADRAIN, &gRestore.cooked) < 0 && errno == EINTR) {
  }
}

void RearmTerminalRestore() { gRestore.pending = 1; }

void DisarmTerminalRestore() { gRestore.armed = 0; }

}  // namespace vlt
