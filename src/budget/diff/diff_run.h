// `vlt-budget diff OLD.json NEW.json`: reads two json outputs of vlt-budget (two
// power trees, or two DataFile budgets), compares them and writes what was
// added, removed and changed. The exit code gates a CI job: 1 when a figure grew
// by more than --max-growth percent, 2 when a file is missing, no such json,
// past a limit, or the two are of different kinds.
#pragma once
#include "budget/budget_context.h"

namespace vlt {

int RunDiff(BudgetContext& c);

}  // namespace vlt
