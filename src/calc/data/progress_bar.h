// The turning bar drawn while a list is read or written: one column of the
// current window row, drawn from the second record on and again whenever its
// character changes, with the pauses that make a file visibly turn it. A
// small file takes its pauses record by record; a large one shares out a
// bounded total over its records in short frames, each of which shows the
// bar's next character, so its time follows the disk.
#pragma once
#include <cstdint>

#include "toolkit/toolkit.h"

namespace vlt {

// The most one bar pauses in all (before VLT_PACE scales it).
constexpr int64_t kProgressPauseLimitMs = 2000;

struct ProgressBar {
  Toolkit* tk;
  int column;         // window column of the bar, on the cursor's row
  int drawPauseMs;    // pause for each record but the first
  int recordPauseMs;  // pause for every record, the first included
  int64_t records = 0;  // records the bar will count (0: unknown, paused record by record)
  // Working state, set at the first record: the whole file's pause at the record pace,
  // the records of one frame of a large file, the next frame's record and the pause taken.
  int64_t paceMs = 0;
  int64_t frameRecords = 0;
  int64_t nextFrame = 0;
  int64_t takenMs = 0;
};

// RecordProgress hook: `user` is a ProgressBar.
void DrawProgress(void* user, int64_t recordIndex);

}  // namespace vlt
