// The turning bar of list reading and writing (see progress_bar.h).
#include "calc/data/progress_bar.h"

#include "calc/data/records.h"
#include "toolkit/windows.h"

namespace vlt {

// Draws the bar for a record after the first, then takes the record's pauses.
void DrawProgress(void* user, int64_t recordIndex) {
  ProgressBar& bar = *static_cast<ProgressBar*>(user);
  Toolkit& tk = *bar.tk;
  if (recordIndex > 0) {
    int row = WhereY(tk);
    GotoXY(tk, bar.column, row);
    WriteChar(tk, ProgressChar(recordIndex));
    GotoXY(tk, bar.column, row);
    if (bar.drawPauseMs > 0) Pause(*tk.pf, bar.drawPauseMs);
  }
  if (bar.recordPauseMs > 0) Pause(*tk.pf, bar.recordPauseMs);
}

}  // namespace vlt
