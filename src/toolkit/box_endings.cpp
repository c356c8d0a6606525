// How boxes end: the key-wait ending closes whatever window is on top, the
// question ending leaves the upper-cased key in AnswerKey, the timed ending
// pauses before it closes.
#include "toolkit/box_endings.h"

#include "toolkit/boxes.h"
#include "toolkit/input.h"
#include "toolkit/windows.h"

namespace vlt {

// The code a box keeps of a whole key: the character, or the scan code of an extended key.
uint8_t KeptCode(KeyCode k) { return k.ch != 0 ? k.ch : k.scan; }

// End the line, prompt for a key after indent blanks, read it whole, close the top window.
void HitAnyKey(Toolkit& tk, int indent) {
  WriteLn(tk);
  Write(tk, std::string(indent > 0 ? indent : 0, ' ') + "Hit any key...");
  tk.answerKey = KeptCode(ReadWholeKey(tk));
  CloseWindow(tk);
}

// Read one key, upper-cased into AnswerKey (0 for an extended key), and close the box.
void AskQuestionKey(Toolkit& tk) {
  tk.answerKey = ReadAnswerKey(tk);
  CloseWindow(tk);
}

// Pause, then close the box.
void CloseAfterPause(Toolkit& tk, int ms) {
  Pause(*tk.pf, ms);
  CloseWindow(tk);
}

// Write the lines of a box, each but the last ending its row.
void WriteBoxLines(Toolkit& tk, std::initializer_list<const char*> lines) {
  size_t i = 0;
  for (const char* line : lines) {
    if (++i < lines.size()) WriteLn(tk, line);
    else Write(tk, line);
  }
}

}  // namespace vlt
