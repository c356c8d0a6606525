// The FILE PROMPT window: asks which loaded DataFile an action works on when
// the ACTION command named none.
#pragma once
#include <cstdint>

#include "calc/context.h"

namespace vlt {

// Asks question `question` (the action number 1..5) and returns the file number:
// 0 (do nothing), or a loaded slot. Also sets shell.selectedFile.
int16_t ShowFilePrompt(CalcContext& c, int question);

}  // namespace vlt
