// Action 6: the processing session.
#pragma once
#include <optional>

#include "calc/context.h"

namespace vlt {

// Runs the processing session on the loaded DataFiles; the results of each cycle go
// into `proc`. The report name's room estimate counts the records of `roomFor`, the
// DataFile the command named.
void ProcessDataFiles(Toolkit& tk, const DataState& data, ProcessingState& proc,
                      std::optional<Slot> roomFor);

}  // namespace vlt
