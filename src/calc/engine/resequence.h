// Renumbering the item numbers of a list in list order.
#pragma once
#include <cstdint>

#include "calc/engine/file_state.h"

namespace vlt {

// Gives the records of file.list the item numbers 1, 2, 3, ... from Head to Tail, sets
// file.isChanged and returns the last item number given. The caller makes sure the
// list holds data.
int16_t Resequence(FileState& file);

}  // namespace vlt
