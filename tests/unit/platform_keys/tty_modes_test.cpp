// Raw mode and the pace of pauses.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tty_clock.h"
#include "platform/tty_raw_mode.h"

namespace vlt {
namespace {

// The input sets each flag that must be cleared, since a zeroed termios would pass the zero checks
// even if RawModeOf did nothing.
TEST(RawMode, KeysReachTheProgramAndNoSignalComesFromTheKeyboard) {
  termios cooked{};
  cooked.c_iflag = BRKINT | ICRNL | IXON | ISTRIP;
  cooked.c_oflag = OPOST | ONLCR;
  cooked.c_lflag = ECHO | ICANON | ISIG | IEXTEN;
  // CREAD is here to prove that control bits unrelated to character size and parity survive.
  cooked.c_cflag = CS7 | PARENB | CREAD;
  termios raw = RawModeOf(cooked);
  EXPECT_EQ(raw.c_lflag & (ECHO | ICANON | ISIG | IEXTEN), 0u);  // Ctrl-C, Ctrl-Z are characters
  EXPECT_EQ(raw.c_iflag & (BRKINT | ICRNL | IXON | ISTRIP), 0u);  // a break interrupts nothing
  EXPECT_EQ(raw.c_oflag & OPOST, 0u);
  EXPECT_EQ(raw.c_cflag & (CSIZE | PARENB), static_cast<tcflag_t>(CS8));
  EXPECT_TRUE(raw.c_cflag & CREAD);
  // With ICANON off, 1 and 0 make a read wait for at least one byte, with no timeout.
  EXPECT_EQ(raw.c_cc[VMIN], 1);
  EXPECT_EQ(raw.c_cc[VTIME], 0);
}

TEST(Pace, ComesFromANonNegativeNumberAndDefaultsToOne) {
  struct Row {
    const char* value;
    double pace;
  };
  // The whole string must be a finite number: "3x" gives 1, not 3, while "0" is valid and removes
  // pauses altogether.
  const Row rows[] = {{nullptr, 1}, {"", 1},     {"0", 0},      {"2", 2},    {"0.25", 0.25},
                      {"-1", 1},    {"abc", 1},  {"3x", 1},     {"nan", 1},  {"inf", 1}};
  for (const Row& r : rows)
    EXPECT_EQ(PaceFromEnv(r.value), r.pace) << (r.value ? r.value : "(unset)");
}

TEST(Pace, ScalesPauses) {
  EXPECT_EQ(PacedMs(1300, 1), 1300);
  EXPECT_EQ(PacedMs(1300, 0), 0);
  EXPECT_EQ(PacedMs(1300, 0.5), 650);
  EXPECT_EQ(PacedMs(-5, 1), 0);
  // A huge product is capped at 86400000 ms, which is 24 hours.
  EXPECT_EQ(PacedMs(1000, 1e300), 86400000);
}

}  // namespace
}  // namespace vlt
