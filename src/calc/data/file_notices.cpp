// The notice boxes of opening and saving files (see file_notices.h).
#include "calc/data/file_notices.h"

#include "toolkit/boxes.h"
#include "toolkit/sound.h"
#include "toolkit/windows.h"

namespace vlt {

// A two-line notice that closes on a key.
void ShowFileNotice(Toolkit& tk, int column, int row, int width, const char* line1,
                    const char* line2, int indent) {
  HideCursor(tk);
  OpenWindow(tk, column, row, width, 7, 15, "", 2);
  WriteLn(tk);
  WriteLn(tk, line1);
  WriteLn(tk, line2);
  HitAnyKey(tk, indent);
}

// A one-line error box that closes after 1.3 seconds.
void ShowTimedFileError(Toolkit& tk, int column, int row, int width, const char* text) {
  HideCursor(tk);
  OpenWindow(tk, column, row, width, 5, 23, "", 0);
  ErrorBell(tk);
  WriteLn(tk);
  WriteLn(tk, text);
  Pause(*tk.pf, 1300);
  CloseWindow(tk);
}

}  // namespace vlt
