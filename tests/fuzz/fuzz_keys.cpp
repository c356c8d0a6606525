// Fuzz target: the key decoder on arbitrary byte streams, fed as the terminal
// console feeds it: the bytes read so far are decoded from the front, a
// sequence still unfinished waits for the next read, and one the deadline
// settles is decoded timed out. The first byte seeds how the stream is cut
// into reads and whether a terminal's own table of sequences is used; the rest
// is the stream. It is decoded whole, in reads that come before the deadline,
// and in reads with the deadline passing between some of them. Findings: a
// crash, a sanitizer report, a hang; a step that takes no byte or more than it
// was given, a settled decode that still waits, bytes left over or taken
// twice; keys that differ when the same bytes come in pieces in time.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_program.h"
#include "platform/key_decoder.h"

using namespace vlt;
using vlt::fuzz::Finding;

namespace {

// A terminal's sequences as terminfo gives them.
KeyTable TerminalTable() {
  KeyTable t;
  AddKeySequence(t, "\x1b[11~", {0, 59});
  AddKeySequence(t, "\x1bOw", {0, 71});
  AddKeySequence(t, "\x1b[1;5A", {0, 141});
  AddKeySequence(t, "\x1bX", {0, 45});
  AddKeySequence(t, "\x1b\x1b[A", {0, 152});
  return t;
}

struct Decoded {
  std::vector<KeyCode> keys;
  std::vector<size_t> ends;  // where in the stream each key or ignored piece ended
};

// Decodes stream in reads of the given lengths (the last read takes the rest);
// settled[k] says the deadline passes after read k while the decoder waits. The
// end of the stream settles what is left.
Decoded Feed(const KeyTable& t, std::string_view stream, const std::vector<size_t>& reads,
             const std::vector<bool>& settled) {
  Decoded out;
  std::string pending;
  size_t at = 0, taken = 0;
  for (size_t k = 0; at < stream.size() || !pending.empty(); ++k) {
    const size_t len = k + 1 < reads.size() ? std::min(reads[k], stream.size() - at) : stream.size() - at;
    pending.append(stream.substr(at, len));
    at += len;
    const bool settles = at == stream.size() || (k < settled.size() && settled[k]);
    bool timedOut = false;
    while (!pending.empty()) {
      const DecodeResult r = DecodeKey(t, pending, timedOut);
      if (r.status == DecodeStatus::kNeedMore) {
        if (timedOut) Finding("a settled decode that still waits");
        if (r.consumed != 0) Finding("a decode that waits and takes bytes");
        if (!settles) break;
        timedOut = true;
        continue;
      }
      if (r.consumed == 0 || r.consumed > pending.size()) Finding("a step that takes no byte or more than given");
      taken += r.consumed;
      pending.erase(0, r.consumed);
      timedOut = false;
      if (r.status == DecodeStatus::kKey) out.keys.push_back(r.key);
      out.ends.push_back(taken);
    }
  }
  if (taken != stream.size()) Finding("bytes left over or taken twice");
  return out;
}

bool Same(const Decoded& a, const Decoded& b) { return a.keys == b.keys && a.ends == b.ends; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const KeyTable kNone, kTerminal = TerminalTable();
  const KeyTable& table = data[0] & 1 ? kTerminal : kNone;
  const std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);
  // Reads of 1 to 4 bytes, and the deadline passing after about one in four.
  uint32_t seed = (data[0] | static_cast<uint32_t>(size) << 8) * 2654435761u + 1;
  std::vector<size_t> reads;
  std::vector<bool> settled;
  for (size_t n = 0; n < stream.size(); n += reads.back()) {
    seed = seed * 1103515245u + 12345u;
    reads.push_back(1 + (seed >> 16) % 4);
    settled.push_back(((seed >> 8) & 3) == 0);
  }
  const Decoded whole = Feed(table, stream, {stream.size()}, {});
  const Decoded inTime = Feed(table, stream, reads, {});
  if (!Same(whole, inTime)) Finding("keys that differ when the bytes come in pieces in time");
  Feed(table, stream, reads, settled);
  return 0;
}
