// What the window stack needs of the screen below it: frames drawn into a
// rectangle and the hardware cursor kept on the current window's cursor.
#pragma once
#include <string>

#include "toolkit/toolkit.h"

namespace vlt {

// Draw a frame of the eight characters into the outer rectangle with the title
// centred on its top row (cut to the inner width).
void DrawFrame(Toolkit& tk, int x1, int y1, int x2, int y2, const uint8_t* chars,
               const std::string& title, uint8_t titleAttr, uint8_t frameAttr);
// Put the screen's cursor on the current window's cursor.
void SyncCursor(Toolkit& tk);

}  // namespace vlt
