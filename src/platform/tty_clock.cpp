/*
 * Reads the monotonic clock and turns a pace text into a factor for pause lengths.
 */
#include "platform/tty_clock.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace vlt {

uint64_t MonotonicMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<uint64_t>(t.tv_sec) * 1000 + static_cast<uint64_t>(t.tv_nsec) / 1000000;
}

double PaceFromEnv(const char* value) {
  if (!value || !*value) return 1;
  char* end = nullptr;
  double v = std::strtod(value, &end);
  // "inf" and "nan" parse to the end, so isfinite has to turn them away.
  if (*end != '\0' || !std::isfinite(v) || v < 0) return 1;
  return v;
}

int64_t PacedMs(int ms, double pace) {
  constexpr double kLongestMs = 86400000;  // a day; keeps an absurd pace from overflowing
  if (ms <= 0) return 0;
  // Capped before rounding, so llround stays in range; 55 ms at pace 0.5 gives 28.
  return static_cast<int64_t>(std::llround(std::fmin(ms * pace, kLongestMs)));
}

}  // namespace vlt
