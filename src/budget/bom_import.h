// vlt-budget import: a DataFile built from a bill of materials of KiCad, Altium
// or Eagle, each row's part number found in the DataBase by the matching rules,
// passive and mechanical parts left out.
#pragma once
#include "budget/budget_context.h"
#include "budget/import/part_matching.h"

namespace vlt {

int RunImport(BudgetContext& c);

}  // namespace vlt
