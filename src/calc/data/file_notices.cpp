// The notice boxes of opening and saving files (see file_notices.h).
#include "calc/data/file_notices.h"

#include "toolkit/boxes.h"
#include "toolkit/sound.h"
#include "toolkit/windows.h"

namespace vlt {

// A two-line notice that closes on a key.
void ShowFileNotice(Toolkit& tk, const WindowSpec& box, const char* line1, const char* line2,
                    int indent) {
  HideCursor(tk);
  OpenWindow(tk, box);
  WriteLn(tk);
  WriteLn(tk, line1);
  WriteLn(tk, line2);
  HitAnyKey(tk, indent);
}

// A one-line error box that closes after 1.3 seconds.
void ShowTimedFileError(Toolkit& tk, const WindowSpec& box, const char* text) {
  HideCursor(tk);
  OpenWindow(tk, box);
  ErrorBell(tk);
  WriteLn(tk);
  WriteLn(tk, text);
  Pause(*tk.pf, 1300);
  CloseWindow(tk);
}

}  // namespace vlt
