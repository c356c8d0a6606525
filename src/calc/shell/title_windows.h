// The two title windows of start-up and re-initialization: the program's name
// drawn in line-drawing characters with the first title text, and a second
// window with the second title text.
#pragma once
#include <string>

#include "calc/context.h"

namespace vlt {

// The three 41-character rows of the name art (code page 437 bytes).
std::string TitleArtRow(int row);
// Opens both title windows (they stay open during input initialization).
void OpenTitleWindows(CalcContext& c);

}  // namespace vlt
