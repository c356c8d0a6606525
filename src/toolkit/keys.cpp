// Key reading in the BIOS form: an ordinary key is its character code, an
// extended key is a 0 followed by its scan code, which waits in pendingScan
// until the next read.
#include "platform/platform.h"
#include "toolkit/input.h"

namespace vlt {

// One code: a character, or 0 and then the scan code on the next call.
uint8_t ReadKeyCode(Toolkit& tk) {
  if (tk.pendingScan >= 0) {
    const uint8_t scan = static_cast<uint8_t>(tk.pendingScan);
    tk.pendingScan = -1;
    return scan;
  }
  const KeyCode k = ReadKey(*tk.pf);
  if (k.ch == 0) tk.pendingScan = k.scan;
  return k.ch;
}

// Both codes of one key at once.
KeyCode ReadWholeKey(Toolkit& tk) {
  if (tk.pendingScan >= 0) {
    const KeyCode k{0, static_cast<uint8_t>(tk.pendingScan)};
    tk.pendingScan = -1;
    return k;
  }
  return ReadKey(*tk.pf);
}

// One key read code by code, as the line editors read it: a scan code a one-code
// reader left waiting comes as a character.
KeyCode ReadKeyByCodes(Toolkit& tk) {
  const uint8_t c = ReadKeyCode(tk);
  if (c != 0) return {c, 0};
  return {0, ReadKeyCode(tk)};
}

// a..z to A..Z; every other code unchanged.
uint8_t UpCaseKey(uint8_t c) { return c >= 'a' && c <= 'z' ? static_cast<uint8_t>(c - 32) : c; }

// One key as a question's answer: upper-cased, 0 for an extended key read whole.
uint8_t ReadAnswerKey(Toolkit& tk) { return UpCaseKey(ReadWholeKey(tk).ch); }

// Drop every key typed but not yet read, a waiting scan code included.
void FlushTypeAhead(Toolkit& tk) {
  tk.pendingScan = -1;
  tk.pf->console->FlushTypeAhead();
}

}  // namespace vlt
