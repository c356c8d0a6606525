// The ACTION prompt of the main menu and the DataBase menu: reads a command,
// splits and checks it, reports bad ones, and returns only an accepted action.
#pragma once
#include <cstdint>

#include "calc/context.h"

namespace vlt {

enum class MenuMode { Main, DataBase };

// Reads commands at row PromptRow - 1 of the current window until one is
// accepted; sets shell.actionNumber (or shell.dataBaseActionNumber),
// shell.selectedFile and shell.helpTopic, and returns the action.
int16_t ReadActionCommand(CalcContext& c, MenuMode mode);

}  // namespace vlt
