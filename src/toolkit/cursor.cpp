// The cursor shape: the one found at start-up is shown, start line 0x20 hides it.
#include "toolkit/screen_layer.h"
#include "toolkit/windows.h"

namespace vlt {

// Switch the cursor off.
void HideCursor(Toolkit& tk) {
  tk.pf->screen.cursorStart = 0x20;
  tk.pf->screen.cursorEnd = 0;
}

// Give the cursor back its start-up shape.
void ShowCursor(Toolkit& tk) {
  tk.pf->screen.cursorStart = tk.startupCursorStart;
  tk.pf->screen.cursorEnd = tk.startupCursorEnd;
}

// Remember the cursor shape the program found.
void SaveStartupCursor(Toolkit& tk) {
  tk.startupCursorStart = tk.pf->screen.cursorStart;
  tk.startupCursorEnd = tk.pf->screen.cursorEnd;
}

// Keep the screen's cursor on the current window's cursor.
void SyncCursor(Toolkit& tk) {
  tk.pf->screen.cursorCol = tk.cur.x1 + tk.cur.col - 1;
  tk.pf->screen.cursorRow = tk.cur.y1 + tk.cur.row - 1;
}

}  // namespace vlt
