// The turning bar drawn while a list is read or written: one column of the
// current window row, redrawn after every record but the first, with the
// pauses that make a long file visibly turn it.
#pragma once
#include <cstdint>

#include "toolkit/toolkit.h"

namespace vlt {

struct ProgressBar {
  Toolkit* tk;
  int column;         // window column of the bar, on the cursor's row
  int drawPauseMs;    // pause after each redraw
  int recordPauseMs;  // pause for every record, the first included
};

// RecordProgress hook: `user` is a ProgressBar.
void DrawProgress(void* user, int64_t recordIndex);

}  // namespace vlt
