// The keys of a storm: characters and digits (most often, since menus take
// digits), Enter, Esc, F1-F10, every extended key, Tab, Backspace, Ctrl-Y and
// printable text, drawn from a seeded generator so a failing storm repeats.
#pragma once
#include <random>

#include "platform/console.h"

namespace vlt::test {

inline const uint8_t kExtended[] = {key::kUp,   key::kDown,  key::kLeft, key::kRight,    key::kPgUp,
                             key::kPgDn, key::kHome,  key::kEnd,  key::kIns,      key::kDel,
                             key::kCtrlLeft, key::kCtrlRight, key::kShiftTab};
inline const char kPrintable[] = "YyNnAaQqLS74HCTDdc.\\:-+*/,;=[] eE";

inline KeyCode RandomKey(std::mt19937& rng) {
  std::uniform_int_distribution<int> pct(0, 99), any(0, 1 << 20);
  const int p = pct(rng);
  if (p < 28) return {static_cast<uint8_t>('1' + any(rng) % 9), 0};
  if (p < 30) return {'0', 0};
  if (p < 45) return {key::kEnter, 0};
  if (p < 49) return {key::kEsc, 0};
  if (p < 59) return {0, static_cast<uint8_t>(key::kF1 + any(rng) % 10)};
  if (p < 74) return {0, kExtended[any(rng) % std::size(kExtended)]};
  if (p < 79) {
    const uint8_t c[] = {key::kTab, key::kBackspace, key::kCtrlY, ' '};
    return {c[any(rng) % 4], 0};
  }
  if (p < 84) return {static_cast<uint8_t>(32 + any(rng) % 95), 0};
  return {static_cast<uint8_t>(kPrintable[any(rng) % (sizeof kPrintable - 1)]), 0};
}

}  // namespace vlt::test
