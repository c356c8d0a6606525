// The error boxes of the ACTION command line.
#pragma once
#include "toolkit/toolkit.h"

namespace vlt {

// The highest file number a command may name.
constexpr int kMaxInputFiles = 2;

enum class ActionError { ActionNumber, FileNumber, Overflow, NoSuchFile };

// Shows the box and waits for a key; `fileNumber` is named by the NoSuchFile box.
void ShowActionError(Toolkit& tk, ActionError error, int fileNumber = 0);

}  // namespace vlt
