// A DataBase kept with a team's parts data: `db import` adds the rows of a CSV
// (part, manufacturer, max_vcc, typ_icc_ma, max_icc_ma, pins) to a DataBase, as
// the calculator's DataBase merge adds records (a part number already there is
// left as it is and listed; a new record gets the next item number), through
// the atomic write; `db export` writes a DataBase back in the same columns.
#pragma once
#include "budget/budget_context.h"

namespace vlt {

int RunDataBaseImport(BudgetContext& c);
int RunDataBaseExport(BudgetContext& c);

}  // namespace vlt
