// The decoder reads one key from the front of a byte string. Plain bytes are
// characters (DEL and Backspace both give 8, LF and CR both give Enter); a
// multi-byte UTF-8 character gives its code page 437 byte. An Esc starts
// either a sequence or the Esc key alone:
//   ESC [ params final    CSI: cursor keys (A-D, H, F), F1-F4 (P-S), Shift-Tab (Z),
//                         tilde keys (n~, with rxvt's n$ n^ n@ for Shift, Ctrl, both)
//   ESC [ [ A..E          the Linux console's F1-F5
//   ESC O params final    SS3: cursor keys, F1-F4, rxvt's Ctrl arrows (a-d), keypad Enter
//   ESC Tab               Shift-Tab on the Linux console
// A modifier parameter m (xterm: 1 + Shift 1, Alt 2, Ctrl 4, Meta 8) picks the
// key's BIOS code for that modifier (Ctrl-Left 115, Shift-F1 84 ...). A
// well-formed sequence that names no key is swallowed whole.
#include "platform/key_decoder.h"

#include <algorithm>

#include "platform/cp437.h"

namespace vlt {

namespace {

constexpr char kEsc = 0x1B;

// Keys that come as sequences, with their BIOS scan codes plain, with Shift,
// Ctrl and Alt held.
enum Named { kF1 = 0, kHome = 10, kEnd, kPgUp, kPgDn, kIns, kDel, kUp, kDown, kLeft, kRight };

struct ScanRow {
  uint8_t plain, shift, ctrl, alt;
};

constexpr ScanRow kNamedScans[] = {
    {59, 84, 94, 104}, {60, 85, 95, 105}, {61, 86, 96, 106}, {62, 87, 97, 107},
    {63, 88, 98, 108}, {64, 89, 99, 109}, {65, 90, 100, 110}, {66, 91, 101, 111},
    {67, 92, 102, 112}, {68, 93, 103, 113},
    {71, 71, 119, 71},  // Home
    {79, 79, 117, 79},  // End
    {73, 73, 132, 73},  // PgUp
    {81, 81, 118, 81},  // PgDn
    {82, 82, 82, 82},   // Ins
    {83, 83, 83, 83},   // Del
    {72, 72, 72, 72},   // Up
    {80, 80, 80, 80},   // Down
    {75, 75, 115, 75},  // Left
    {77, 77, 116, 77},  // Right
};

struct Mods {
  bool shift = false, alt = false, ctrl = false;
};

// The modifiers of xterm's parameter m (1 = none).
Mods XtermMods(int m) {
  Mods r;
  if (m < 2) return r;
  int bits = m - 1;
  r.shift = bits & 1;
  r.alt = (bits & 2) || (bits & 8);
  r.ctrl = bits & 4;
  return r;
}

DecodeResult Key(size_t consumed, KeyCode k) { return {DecodeStatus::kKey, consumed, k}; }
DecodeResult Ignored(size_t consumed) { return {DecodeStatus::kIgnored, consumed, {}}; }
DecodeResult NeedMore() { return {DecodeStatus::kNeedMore, 0, {}}; }

// The DOS key of a named key pressed with mods.
DecodeResult NamedKey(size_t consumed, int named, Mods m) {
  const ScanRow& r = kNamedScans[named];
  uint8_t scan = m.alt ? r.alt : m.ctrl ? r.ctrl : m.shift ? r.shift : r.plain;
  return Key(consumed, {0, scan});
}

// The named key of a cursor-key final byte (A-D, H, F) or F1-F4 (P-S), or -1.
int CursorOrPfKey(char f) {
  switch (f) {
    case 'A': return kUp;
    case 'B': return kDown;
    case 'C': return kRight;
    case 'D': return kLeft;
    case 'H': return kHome;
    case 'F': return kEnd;
    case 'P': return kF1;
    case 'Q': return kF1 + 1;
    case 'R': return kF1 + 2;
    case 'S': return kF1 + 3;
    default: return -1;
  }
}

// The named key of the number of a tilde sequence (ESC [ n ~), or -1.
int TildeKey(int n) {
  switch (n) {
    case 1: case 7: return kHome;
    case 2: return kIns;
    case 3: return kDel;
    case 4: case 8: return kEnd;
    case 5: return kPgUp;
    case 6: return kPgDn;
    default: break;
  }
  if (n >= 11 && n <= 15) return kF1 + (n - 11);
  if (n >= 17 && n <= 21) return kF1 + 5 + (n - 17);
  return -1;
}

// rxvt's lower-case arrow finals a-d (up, down, right, left).
int RxvtArrow(char f) {
  switch (f) {
    case 'a': return kUp;
    case 'b': return kDown;
    case 'c': return kRight;
    case 'd': return kLeft;
    default: return -1;
  }
}

// The numbers of a parameter string "1;5"; empty fields count as 0.
std::vector<int> Params(std::string_view p) {
  std::vector<int> out;
  if (p.empty()) return out;
  int v = 0;
  for (char c : p) {
    if (c == ';') {
      out.push_back(v);
      v = 0;
    } else if (v < 10000) {
      v = v * 10 + (c - '0');
    }
  }
  out.push_back(v);
  return out;
}

// The modifier parameter of a cursor-key sequence: the second number (ESC [ 1 ; 5 D),
// or a lone number above 1 (ESC [ 5 D, ESC O 5 D).
int CursorModifier(const std::vector<int>& p) {
  if (p.size() >= 2) return p[1];
  if (p.size() == 1 && p[0] > 1) return p[0];
  return 1;
}

// A sequence's parameter bytes and final byte.
struct Scanned {
  std::string_view params;
  char final = 0;
  size_t length = 0;  // bytes up to and including the final
};

enum class ScanOutcome { kDone, kNeedMore, kMalformed };

// Scans the parameters and final byte of a sequence from in[start]. A malformed
// sequence (a byte that belongs to none) sets length to the bytes before the
// fault, which are dropped. A sequence of any length waits for its final byte,
// so one that comes in several reads is taken as it is taken in one; the
// deadline drops one that never ends.
ScanOutcome ScanSequence(std::string_view in, size_t start, bool rxvtDollar, Scanned& s) {
  size_t i = start;
  while (i < in.size() && in[i] >= 0x30 && in[i] <= 0x3F) ++i;
  s.params = in.substr(start, i - start);
  bool oneNumber = s.params.find(';') == std::string_view::npos;
  if (rxvtDollar && oneNumber && i < in.size() && in[i] == '$') {  // rxvt's Shift form: ESC [ n $
    s.final = '$';
    s.length = i + 1;
    return ScanOutcome::kDone;
  }
  while (i < in.size() && in[i] >= 0x20 && in[i] <= 0x2F) ++i;  // intermediates
  if (i >= in.size()) return ScanOutcome::kNeedMore;
  unsigned char f = static_cast<unsigned char>(in[i]);
  if (f < 0x40 || f > 0x7E) {
    s.length = i;
    return ScanOutcome::kMalformed;
  }
  s.final = static_cast<char>(f);
  s.length = i + 1;
  return ScanOutcome::kDone;
}

bool PlainNumbers(std::string_view p) {
  return std::all_of(p.begin(), p.end(), [](char c) { return (c >= '0' && c <= '9') || c == ';'; });
}

// Scans the CSI or SS3 sequence at the start of in into s and its numbers p.
// False, with r the outcome, when it is unfinished, malformed, or of a kind that
// names no key (private parameters, intermediate bytes).
bool ScanKeySequence(std::string_view in, bool rxvtDollar, Scanned& s, std::vector<int>& p, DecodeResult& r) {
  switch (ScanSequence(in, 2, rxvtDollar, s)) {
    case ScanOutcome::kNeedMore: r = NeedMore(); return false;
    case ScanOutcome::kMalformed: r = Ignored(std::max<size_t>(s.length, 2)); return false;
    case ScanOutcome::kDone: break;
  }
  if (!PlainNumbers(s.params) || s.length - 3 > s.params.size()) {
    r = Ignored(s.length);
    return false;
  }
  p = Params(s.params);
  return true;
}

// ESC [ ...: CSI sequences, and the Linux console's ESC [ [ A..E.
DecodeResult DecodeCsi(std::string_view in) {
  if (in.size() < 3) return NeedMore();
  if (in[2] == '[') {
    if (in.size() < 4) return NeedMore();
    char f = in[3];
    if (f >= 'A' && f <= 'E') return NamedKey(4, kF1 + (f - 'A'), {});
    return Ignored(4);
  }
  Scanned s;
  std::vector<int> p;
  if (DecodeResult r; !ScanKeySequence(in, true, s, p, r)) return r;
  size_t n = s.length;
  if (s.final == 'Z') return Key(n, {0, key::kShiftTab});
  if (int k = CursorOrPfKey(s.final); k >= 0) {
    if (p.size() >= 2 && p[0] != 1) return Ignored(n);  // a cursor position report, ESC [ row ; col R
    return NamedKey(n, k, XtermMods(CursorModifier(p)));
  }
  if (s.final == '~' || s.final == '$' || s.final == '^' || s.final == '@') {
    int k = TildeKey(p.empty() ? 0 : p[0]);
    if (k < 0) return Ignored(n);
    Mods m = XtermMods(p.size() >= 2 ? p[1] : 1);
    if (s.final == '$' || s.final == '@') m.shift = true;
    if (s.final == '^' || s.final == '@') m.ctrl = true;
    return NamedKey(n, k, m);
  }
  if (int k = RxvtArrow(s.final); k >= 0 && p.empty()) return NamedKey(n, k, {.shift = true});
  return Ignored(n);
}

// ESC O ...: SS3 sequences.
DecodeResult DecodeSs3(std::string_view in) {
  Scanned s;
  std::vector<int> p;
  if (DecodeResult r; !ScanKeySequence(in, false, s, p, r)) return r;
  size_t n = s.length;
  if (int k = CursorOrPfKey(s.final); k >= 0) return NamedKey(n, k, XtermMods(CursorModifier(p)));
  if (int k = RxvtArrow(s.final); k >= 0) return NamedKey(n, k, {.ctrl = true});
  if (s.final == 'M') return Key(n, {key::kEnter, 0});
  return Ignored(n);
}

// A terminal's own sequence at the start of in: the longest complete match, or
// whether in is the unfinished start of one.
const KeySequence* MatchTable(const KeyTable& t, std::string_view in, bool& partial) {
  const KeySequence* best = nullptr;
  for (const KeySequence& s : t.sequences) {
    if (in.substr(0, s.bytes.size()) == s.bytes) {
      if (!best || s.bytes.size() > best->bytes.size()) best = &s;
    } else if (in.size() < s.bytes.size() && std::string_view(s.bytes).substr(0, in.size()) == in) {
      partial = true;
    }
  }
  return best;
}

DecodeResult DecodeEscape(const KeyTable& t, std::string_view in, bool timedOut) {
  bool partial = false;
  if (const KeySequence* s = MatchTable(t, in, partial)) return Key(s->bytes.size(), s->key);
  DecodeResult r;
  if (in.size() == 1) r = NeedMore();
  else if (in[1] == '[') r = DecodeCsi(in);
  else if (in[1] == 'O') r = DecodeSs3(in);
  else if (in[1] == '\t') r = Key(2, {0, key::kShiftTab});
  else if (partial) r = NeedMore();
  else r = Key(1, {key::kEsc, 0});  // Esc followed by a key typed after it
  if (r.status != DecodeStatus::kNeedMore || !timedOut) return r;
  return in.size() == 1 ? Key(1, {key::kEsc, 0}) : Ignored(in.size());
}

// A UTF-8 character: its code page 437 byte, or nothing when it has none.
DecodeResult DecodeUtf8(std::string_view in, bool timedOut) {
  auto lead = static_cast<unsigned char>(in[0]);
  size_t len = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
             : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
  if (len == 0) return Ignored(1);
  char32_t u = lead & (0x3F >> (len - 1));
  for (size_t i = 1; i < len; ++i) {
    if (i >= in.size()) return timedOut ? Ignored(in.size()) : NeedMore();
    auto c = static_cast<unsigned char>(in[i]);
    if ((c & 0xC0) != 0x80) return Ignored(i);
    u = (u << 6) | (c & 0x3F);
  }
  constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (u < kMin[len] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return Ignored(len);
  int b = UnicodeToCp437(u);
  if (b <= 0) return Ignored(len);
  return Key(len, {static_cast<uint8_t>(b), 0});
}

}  // namespace

void AddKeySequence(KeyTable& t, std::string bytes, KeyCode key) {
  if (bytes.size() < 2 || bytes[0] != kEsc) return;
  t.sequences.push_back({std::move(bytes), key});
}

DecodeResult DecodeKey(const KeyTable& t, std::string_view in, bool timedOut) {
  auto b = static_cast<unsigned char>(in[0]);
  if (b == kEsc) return DecodeEscape(t, in, timedOut);
  if (b >= 0x80) return DecodeUtf8(in, timedOut);
  if (b == 0x7F) return Key(1, {key::kBackspace, 0});
  if (b == '\n') return Key(1, {key::kEnter, 0});
  if (b == 0) return Key(1, {0, 3});  // Ctrl-@, as the BIOS gives it
  return Key(1, {b, 0});
}

}  // namespace vlt
