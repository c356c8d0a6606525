// vlt-budget export: the records of a DataFile (or of a DataBase) as csv or
// json, part numbers and manufacturers turned from code page 437 into UTF-8,
// volts and mA as the records hold them.
#pragma once
#include "budget/budget_context.h"

namespace vlt {

int RunExport(BudgetContext& c);

}  // namespace vlt
