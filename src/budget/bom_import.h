// vlt-budget import: a DataFile built from a KiCad bill of materials, each row's
// part number looked up in the DataBase the way data entry looks it up.
#pragma once
#include "budget/budget_context.h"

namespace vlt {

int RunImport(BudgetContext& c);

}  // namespace vlt
