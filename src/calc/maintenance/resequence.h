// Renumbering the item numbers of a list, with its confirmation box.
#pragma once
#include "calc/context.h"

namespace vlt {

// Gives the records of file.list the item numbers 1, 2, 3, ... in list order (the
// engine's Resequence), sets file.isChanged and confirms it in a box. The caller makes
// sure the list holds data.
void ResequenceItemNumbers(Toolkit& tk, FileState& file);

}  // namespace vlt
