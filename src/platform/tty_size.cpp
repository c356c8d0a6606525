// The window size comes from the TIOCGWINSZ ioctl; a terminal that answers 0x0
// (a serial line) is taken to be large enough.
#include "platform/tty_size.h"

#include <sys/ioctl.h>

#include "platform/screen.h"

namespace vlt {

bool ReadTtySize(int fd, int& cols, int& rows) {
  winsize w{};
  if (ioctl(fd, TIOCGWINSZ, &w) < 0 || w.ws_col == 0 || w.ws_row == 0) return false;
  cols = w.ws_col;
  rows = w.ws_row;
  return true;
}

bool SizeHoldsScreen(int cols, int rows) { return cols >= kScreenCols && rows >= kScreenRows; }

}  // namespace vlt
