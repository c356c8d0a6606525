// The About box both programs show: a window with an inner rectangle in light
// cyan, the program's own texts placed in it (title lines, logo, maker line),
// and the machine inventory: processor type (found when the box is drawn),
// diskette drives, serial and parallel ports. It closes on any key.
#pragma once
#include <string>
#include <vector>

#include "platform/machine.h"
#include "toolkit/toolkit.h"
#include "toolkit/window_spec.h"

namespace vlt {

struct AboutLayout {
  WindowSpec window;
  int rectangleIndent;  // blanks before the rectangle's left edge
  int rectangleWidth;   // cells between its corners
  int inventoryIndent;  // blanks before each inventory line
};

// A text of the box at a position of its inner area, in a colour.
struct AboutText {
  int col, row, colour;
  std::string text;
};

// The name of a processor code (1..4) as the box shows it.
const char* ProcessorName(int code);
// Draws the box, waits for one key (an extended key whole) and closes the box; the
// key's last code.
uint8_t ShowAboutBox(Toolkit& tk, const AboutLayout& layout, const std::vector<AboutText>& texts,
                     const MachineInfo& machine);

}  // namespace vlt
