// KIOCSOUND takes the divisor of the PC's 1193180 Hz timer clock; 0 is silence.
#include "platform/tty_speaker.h"

#include <linux/kd.h>
#include <sys/ioctl.h>

namespace vlt {

namespace {
constexpr long kTimerClockHz = 1193180;
}

bool SpeakerAvailable(int fd) { return ioctl(fd, KIOCSOUND, 0L) == 0; }

void SpeakerTone(int fd, int hz) {
  long divisor = 0;
  if (hz > 0) {
    divisor = kTimerClockHz / hz;
    if (divisor > 0xFFFF) divisor = 0xFFFF;
    if (divisor < 1) divisor = 1;
  }
  ioctl(fd, KIOCSOUND, divisor);
}

}  // namespace vlt
