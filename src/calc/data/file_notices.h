// The small notice boxes of opening files: a two-line notice that waits for a
// key, and a one-line error that rings the bell and closes after a pause.
#pragma once
#include "toolkit/toolkit.h"

namespace vlt {

// Two lines after an empty one in a 7-row box of scheme 15, then Hit any key.
void ShowFileNotice(Toolkit& tk, int column, int row, int width, const char* line1,
                    const char* line2, int indent);
// One line after an empty one in a 5-row error box, shown for 1.3 seconds.
void ShowTimedFileError(Toolkit& tk, int column, int row, int width, const char* text);

}  // namespace vlt
