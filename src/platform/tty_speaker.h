// The PC speaker of a Linux virtual console (the KIOCSOUND ioctl). On any
// other terminal, or where the console refuses it, there is no speaker and
// tones are silent.
#pragma once

namespace vlt {

// True when the terminal lets this process sound its speaker.
bool SpeakerAvailable(int fd);
// Starts a tone of hz; 0 stops it. Async-signal-safe.
void SpeakerTone(int fd, int hz);

}  // namespace vlt
