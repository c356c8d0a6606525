// Time for the terminal console: a monotonic millisecond clock and the pace
// that scales every timed pause (the environment variable VLT_PACE).
#pragma once
#include <cstdint>

namespace vlt {

// Milliseconds of a monotonic clock (its zero is arbitrary).
uint64_t MonotonicMs();
// The pace of VLT_PACE's value: a non-negative number (0 = no pauses); unset
// or anything else gives 1.
double PaceFromEnv(const char* value);
// A pause of ms at pace, in whole milliseconds.
int64_t PacedMs(int ms, double pace);

}  // namespace vlt
