// `vlt-budget tree POWER.toml`: reads the tree and its DataFiles, works out the
// figures and checks, and writes the text, json, svg or html. A refusal (exit
// code 2: a malformed file, a name used but not defined, a loop, a node with no
// path to a source, a missing DataFile) names the line and writes nothing.
#pragma once
#include "budget/budget_context.h"

namespace vlt {

// The exit code: 0, 1 when a limit is exceeded (or, with --strict, a warning is listed), 2.
int RunTree(BudgetContext& c);

}  // namespace vlt
