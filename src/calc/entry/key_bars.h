// The key bars of data entry and of the constants assignment dialog: blanks
// in light green on magenta from column 2, key names in light green, their
// meanings in white. On the entry bar the F4 label is light green while a
// constant is enabled and light grey otherwise, and the up-down arrow blinks
// while the pin count is edited.
#pragma once
#include "toolkit/toolkit.h"

namespace vlt {

void DrawEntryKeyBar(Toolkit& tk, int row, bool constantsEnabled);
// Redraws the F4 label in the colour of whether a constant is enabled.
void DrawF4Label(Toolkit& tk, int row, bool constantsEnabled);
// F4 and "-Clear" after constants were enabled: drawn lit, then blinking twice.
void FlashF4Label(Toolkit& tk, int row);
// The up-down arrow: blinking light green while the pin count is edited, else light grey.
void DrawPinsArrow(Toolkit& tk, int row, bool active);

void DrawConstantsKeyBar(Toolkit& tk, int row);

}  // namespace vlt
