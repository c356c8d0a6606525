// Action 7: close the DataFiles and start again with another set, keeping the
// DataBase in memory.
#pragma once
#include <optional>

#include "calc/context.h"
#include "calc/shell/action_outcome.h"

namespace vlt {

// Re-initializes the DataFiles; an abort at their prompts ends the program. The name
// checks' room estimate counts the records of `roomFor`, the DataFile the command named.
ActionOutcome ReinitializeProgram(Toolkit& tk, DataState& data, const ConfigState& config,
                                  std::optional<Slot> roomFor);

}  // namespace vlt
