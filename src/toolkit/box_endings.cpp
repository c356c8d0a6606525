// How boxes end: the key-wait ending closes whatever window is on top, the
// question ending returns the upper-cased key, the timed ending pauses before
// it closes.
#include "toolkit/box_endings.h"

#include "toolkit/boxes.h"
#include "toolkit/input.h"
#include "toolkit/windows.h"

namespace vlt {

// The code a box keeps of a whole key: the character, or the scan code of an extended key.
uint8_t KeptCode(KeyCode k) { return k.ch != 0 ? k.ch : k.scan; }

// End the line, prompt for a key after indent blanks, read it whole, close the top window.
uint8_t HitAnyKey(Toolkit& tk, int indent) {
  WriteLn(tk);
  Write(tk, std::string(indent > 0 ? indent : 0, ' ') + "Hit any key...");
  const uint8_t key = KeptCode(ReadWholeKey(tk));
  CloseWindow(tk);
  return key;
}

// Read one key, upper-cased (0 for an extended key, whose scan code stays to be read),
// and close the box.
uint8_t AskQuestionKey(Toolkit& tk) {
  const uint8_t key = ReadAnswerKey(tk);
  CloseWindow(tk);
  return key;
}

// Pause, then close the box.
void CloseAfterPause(Toolkit& tk, int ms) {
  Pause(*tk.pf, ms);
  CloseWindow(tk);
}

}  // namespace vlt
