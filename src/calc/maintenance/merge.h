// Merging a Merger file into a DataFile or into the DataBase in memory.
#pragma once
#include "calc/context.h"

namespace vlt {

// Merges a DataFile into slot `slot` (the Mergee).
void MergeDataFiles(Toolkit& tk, DataState& data, Slot slot);
// Merges an external DataBase into the DataBase in memory.
void MergeDataBase(Toolkit& tk, DataState& data);

}  // namespace vlt
