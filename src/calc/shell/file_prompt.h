// The FILE PROMPT window: asks which loaded DataFile an action works on when
// the ACTION command named none.
#pragma once
#include <optional>

#include "calc/context.h"
#include "calc/records/slot.h"

namespace vlt {

// Asks question `question` (the action number 1..5) and returns the loaded slot
// answered, or none for the answer 0 (the action does nothing).
std::optional<Slot> ShowFilePrompt(Toolkit& tk, const DataState& data, int question);

}  // namespace vlt
