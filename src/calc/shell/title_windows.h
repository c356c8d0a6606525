// The two title windows of start-up and re-initialization: the program's name
// drawn in line-drawing characters with the first title text, and a second
// window with the second title text.
#pragma once
#include <string>

#include "calc/context.h"

namespace vlt {

// One of the three rows of the name art of a program name (code page 437 bytes):
// 41 characters for a name of seven letters.
std::string TitleArtRow(const std::string& name, int row);
// Opens both title windows (they stay open during input initialization).
void OpenTitleWindows(Toolkit& tk, const ConfigState& config);

}  // namespace vlt
