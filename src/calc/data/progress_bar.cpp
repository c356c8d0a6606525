// The turning bar of list reading and writing (see progress_bar.h).
#include "calc/data/progress_bar.h"

#include <algorithm>

#include "calc/records/records.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

// About this much of a large file's pause goes between two frames of its bar.
constexpr int64_t kFrameMs = 10;

// Sets the whole file's pause at the record pace and, when that is above the limit, the
// records of one frame: 5 more than a multiple of 20 (the bar's character changes every
// fifth record and comes round every twentieth), so each frame shows the next character.
void StartBar(ProgressBar& bar) {
  bar.paceMs = bar.recordPauseMs * bar.records + bar.drawPauseMs * (bar.records - 1);
  if (bar.records <= 0 || bar.paceMs <= kProgressPauseLimitMs) return;
  const int64_t perFrame = bar.records * kFrameMs / kProgressPauseLimitMs;
  bar.frameRecords = 5 + 20 * std::max<int64_t>(0, (perFrame + 5) / 20);
  bar.nextFrame = bar.frameRecords;
}

// At the end of a frame of a large file (and at its last record), the share of the
// limit that the records so far owe at the record pace.
void TakeFramePause(ProgressBar& bar, int64_t recordIndex) {
  if (recordIndex < bar.nextFrame && recordIndex < bar.records - 1) return;
  bar.nextFrame += bar.frameRecords;
  const int64_t atPace = bar.recordPauseMs * (recordIndex + 1) + bar.drawPauseMs * recordIndex;
  const int64_t owed = std::min(bar.paceMs, atPace);
  const int64_t due = owed * kProgressPauseLimitMs / bar.paceMs;
  if (due <= bar.takenMs) return;
  Pause(*bar.tk->pf, static_cast<int>(due - bar.takenMs));
  bar.takenMs = due;
}

}  // namespace

// Draws the bar for a record after the first when its character changes, then takes
// the record's pauses, or a large file's share of them.
void DrawProgress(void* user, int64_t recordIndex) {
  ProgressBar& bar = *static_cast<ProgressBar*>(user);
  Toolkit& tk = *bar.tk;
  if (recordIndex == 0) StartBar(bar);
  if (recordIndex == 1 || (recordIndex > 0 && recordIndex % 5 == 0)) {
    int row = WhereY(tk);
    GotoXY(tk, bar.column, row);
    WriteChar(tk, ProgressChar(recordIndex));
    GotoXY(tk, bar.column, row);
  }
  if (bar.frameRecords > 0) {
    TakeFramePause(bar, recordIndex);
    return;
  }
  if (recordIndex > 0 && bar.drawPauseMs > 0) Pause(*tk.pf, bar.drawPauseMs);
  if (bar.recordPauseMs > 0) Pause(*tk.pf, bar.recordPauseMs);
}

}  // namespace vlt
