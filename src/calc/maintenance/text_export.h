// Writing a DataFile out as a text table.
#pragma once
#include <string>

#include "calc/context.h"

namespace vlt {

// Asks for a file name and writes slot `slot`'s list as text; the name given goes into
// `outputName`, the name variable the report shares.
void SaveDataFileAsText(Toolkit& tk, const DataState& data, Slot slot, std::string& outputName);

}  // namespace vlt
