// The DataBase menu (action 9): a nested loop of DataBase commands.
#pragma once
#include "calc/context.h"

namespace vlt {

// Runs the DataBase menu until its action 0, then reopens the main menu.
void RunDataBaseMenu(CalcContext& c);

}  // namespace vlt
