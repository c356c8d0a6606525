// The small notice boxes of opening files: a two-line notice that waits for a
// key, and a one-line error that rings the bell and closes after a pause.
#pragma once
#include "toolkit/window_spec.h"

namespace vlt {

// Two lines after an empty one in the box, then Hit any key.
void ShowFileNotice(Toolkit& tk, const WindowSpec& box, const char* line1, const char* line2,
                    int indent);
// One line after an empty one in the error box, which rings the bell and shows for 1.3 seconds.
void ShowTimedFileError(Toolkit& tk, const WindowSpec& box, const char* text);

}  // namespace vlt
