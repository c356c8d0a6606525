// Where vlt-budget's result goes: standard output, or with -o a file written
// whole through the DOS layer's atomic write (so a failed write leaves no half
// file and an old file whole).
#pragma once
#include <string>

#include "budget/budget_context.h"

namespace vlt {

// Appends text to c.out, or writes it to c.opt.output; false with a reason.
bool DeliverOutput(BudgetContext& c, const std::string& text, std::string& reason);

}  // namespace vlt
