// Writing a DataFile out as a text table.
#pragma once
#include "calc/context.h"

namespace vlt {

// Asks for a file name and writes slot `slot`'s list as text.
void SaveDataFileAsText(CalcContext& c, Slot slot);

}  // namespace vlt
