// Fitting a long name into a line of a window: its end is what tells files
// apart, so a name too long for its room keeps its end after "...".
#pragma once
#include <string>

#include "toolkit/toolkit.h"

namespace vlt {

// The text when it has at most `width` characters (or width is below 3); otherwise
// "..." and its last width - 3 characters.
std::string CutFromLeft(const std::string& text, int width);

// The room for a name on a line of the current window that `taken` other characters
// share: one cell less than the row, since a line that fills its row wraps.
int RoomInRow(const Toolkit& tk, int taken);

}  // namespace vlt
