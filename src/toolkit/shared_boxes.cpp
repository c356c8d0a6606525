// The boxes every part of a program shares: the abort question, the numeric
// parsers' PROMPT ERROR and the access-password failure.
#include "toolkit/box_endings.h"
#include "toolkit/box_windows.h"
#include "toolkit/boxes.h"
#include "toolkit/input.h"
#include "toolkit/window_spec.h"
#include "toolkit/windows.h"

namespace vlt {

// Ask whether to abort the program, in the program's abort box; true only for Esc.
bool AskAbortProgram(Toolkit& tk) {
  OpenWindow(tk, *tk.profile->abortBox);
  WriteLn(tk);
  tk.savedAttr = TextAttr(tk);
  SetTextColour(tk, 15);
  WriteLn(tk, "           Abort program?");
  SetTextAttr(tk, tk.savedAttr);
  WriteLn(tk, " Press <ESC> again to abort program");
  Write(tk, " or any other key to continue:  >");
  const KeyCode k = ReadWholeKey(tk);
  CloseWindow(tk);
  return k.ch == key::kEsc;
}

// The PROMPT ERROR box of the numeric parsers.
void ShowPromptError(Toolkit& tk) {
  ShowBox(tk, win::kPromptError,
          {" ERROR reading alphabetic character", "       read procedure aborted"}, Timed(1300),
          BoxBell::AfterLines);
}

bool EntryAccepted(Toolkit& tk, EntryFault fault) {
  if (fault == EntryFault::None) return true;
  ShowPromptError(tk);
  return false;
}

// The access-password failure box with its blinking FAILED.
void ShowAccessFailed(Toolkit& tk) {
  HideCursor(tk);
  ShowBox(tk, win::kAccessFailed, {"", "   ACCESS  PASSWORD"}, kOpenBox);
  const uint8_t saved = TextAttr(tk);
  SetColours(tk, 142, 4);
  WriteAt(tk, 8, 3, " FAILED ");
  SetTextAttr(tk, saved);
  CloseAfterPause(tk, 1500);
}

}  // namespace vlt
