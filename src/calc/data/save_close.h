// Writing changed lists back, the must-save prompts and the closing summary.
#pragma once
#include "calc/context.h"

namespace vlt {

bool HasRoomFor(CalcContext& c, const FileState& file, FileKind kind);
void SaveDataFile(CalcContext& c, Slot slot);
void SaveDataBase(CalcContext& c);  // may set shell.programAborted while CHIP.BSE is created
void ShowClosingSummary(CalcContext& c);

}  // namespace vlt
