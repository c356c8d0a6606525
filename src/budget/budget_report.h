// The budget written out in its three formats: text (the results window's
// table, the lines in engineering units, the checks, the rails and the
// limits), csv (one row per line and a TOTAL row) and json (one object).
// Currents in A, powers in W, delta squared in A squared; all text UTF-8.
#pragma once
#include <string>

#include "budget/budget_context.h"

namespace vlt {

std::string BudgetText(const BudgetContext& c);
TextPieces BudgetCsv(const BudgetContext& c);
TextPieces BudgetJson(const BudgetContext& c);
// One check as the text lists it: "FILE item N PART: kind: message".
std::string CheckLine(const BudgetCheck& k);

}  // namespace vlt
