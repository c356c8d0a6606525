// The DataBase menu (action 9): a nested loop of DataBase commands.
#pragma once
#include "calc/context.h"
#include "calc/shell/action_outcome.h"

namespace vlt {

// Runs the DataBase menu until its action 0, then reopens the main menu; the outcome
// says whether an abort inside it ends the program.
ActionOutcome RunDataBaseMenu(CalcContext& c);

}  // namespace vlt
