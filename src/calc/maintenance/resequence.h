// Renumbering the item numbers of a list.
#pragma once
#include "calc/context.h"

namespace vlt {

// Renumbers file.list's items in order; sets file.isChanged when anything moved.
void ResequenceItemNumbers(CalcContext& c, FileState& file);

}  // namespace vlt
