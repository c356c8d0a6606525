// The prompts that ask for another place for a file that could not be saved.
#pragma once
#include "calc/context.h"

namespace vlt {

// Asks for a new name for the slot's file after the save failed with `result`
// (101 adds the "not enough disk space" lines); the prompt is left only with a usable name.
void AskNewDataFileName(Toolkit& tk, DataState& data, Slot slot, int result);
// The same for the DataBase. While an empty CHIP.BSE is being created, Esc aborts the
// program: DataBaseName is emptied, the box left open, and false returned (true: a name
// was given).
bool AskNewDataBaseName(Toolkit& tk, DataState& data, int result);

}  // namespace vlt
