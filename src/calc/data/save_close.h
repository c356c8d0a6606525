// Writing changed lists back, the must-save prompts and the closing summary.
#pragma once
#include "calc/context.h"

namespace vlt {

// How a save by the screens ended: the list is in a file, or the user aborted the program
// (Esc at the prompt for a place to create an empty CHIP.BSE; nothing was written).
enum class SaveEnd { Saved, Aborted };

// Writes the slot's list to its file, asking for another name until one can be written
// (the other files in `data` are refused as names; the room estimate counts the slot's
// records).
void SaveDataFile(Toolkit& tk, DataState& data, Slot slot);
// Writes the DataBase list to its file, the same way.
SaveEnd SaveDataBase(Toolkit& tk, DataState& data);
// The closing summary: the I/O INFORMATION box at exit, or the lines of the re-initialization
// into the FILE CLOSINGS window. After an abort it lists no DataFile.
enum class SummaryForm { Exit, Reinitialization };
void ShowClosingSummary(Toolkit& tk, DataState& data, SummaryForm form, bool programAborted);

}  // namespace vlt
