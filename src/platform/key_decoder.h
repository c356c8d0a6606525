// The key decoder: turns the bytes a terminal sends for a key press into the
// key in its DOS form, a character code or (0, scan code). It knows the
// sequences of xterm and tmux (CSI and SS3, with modifier parameters), rxvt and
// the Linux console by their grammar, and takes a terminal's own sequences
// (read from terminfo) as a table of complete byte strings tried first. The
// decoder keeps no state: the caller holds the bytes read so far, and a lone
// Esc (or any unfinished sequence) is settled by the caller's deadline.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace vlt {

// How long an Esc waits for the rest of a sequence before it counts as the Esc key.
constexpr int kEscWaitMs = 20;

struct KeySequence {
  std::string bytes;  // the complete sequence, starting with Esc
  KeyCode key;
};

// A terminal's own key sequences, matched before the built-in grammar.
struct KeyTable {
  std::vector<KeySequence> sequences;
};

enum class DecodeStatus {
  kKey,       // a key was decoded from the first `consumed` bytes
  kIgnored,   // the first `consumed` bytes make no key (an unknown sequence, a foreign character)
  kNeedMore,  // the bytes begin a sequence; wait for more until the deadline
};

struct DecodeResult {
  DecodeStatus status = DecodeStatus::kNeedMore;
  size_t consumed = 0;
  KeyCode key;
};

// Adds a sequence to the table; sequences that do not start with Esc are left out.
void AddKeySequence(KeyTable& t, std::string bytes, KeyCode key);
// Decodes the key at the start of in (not empty). With timedOut, an unfinished
// sequence is settled: a lone Esc is the Esc key, anything longer is dropped.
DecodeResult DecodeKey(const KeyTable& t, std::string_view in, bool timedOut);

}  // namespace vlt
