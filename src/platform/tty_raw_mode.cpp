// Raw mode is cfmakeraw's, written out so the changed flags can be seen.
#include "platform/tty_raw_mode.h"

#include <cerrno>

namespace vlt {

termios RawModeOf(const termios& cooked) {
  termios t = cooked;
  t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  // CSIZE masks a multi-bit field, so it is cleared before CS8 is set.
  t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  t.c_cflag |= CS8;
  // With ICANON off, a read blocks until one byte is there, and no timer runs.
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  return t;
}

bool ReadTtyModes(int fd, termios& t) {
  int r;
  do {
    r = tcgetattr(fd, &t);
  } while (r < 0 && errno == EINTR);
  return r == 0;
}

bool SetTtyModes(int fd, const termios& t) {
  int r;
  do {
    // TCSADRAIN lets output already written go out under the old modes and keeps unread input.
    r = tcsetattr(fd, TCSADRAIN, &t);
  } while (r < 0 && errno == EINTR);
  return r == 0;
}

}  // namespace vlt
