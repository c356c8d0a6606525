// Renumbering the item numbers of a list.
#pragma once
#include "calc/context.h"

namespace vlt {

// Gives the records of file.list the item numbers 1, 2, 3, ... in list order, sets
// file.isChanged and confirms it in a box. The caller makes sure the list holds data.
void ResequenceItemNumbers(CalcContext& c, FileState& file);

}  // namespace vlt
