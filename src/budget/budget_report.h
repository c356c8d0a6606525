// The budget written out in its three formats: text (the results window's
// table, the lines in engineering units, the checks, the rails and the
// limits), csv (one row per line and a TOTAL row) and json (one object).
// Currents in A, powers in W, delta squared in A squared; all text UTF-8.
// Each goes to its output as it is written, the lines block by block.
#pragma once
#include <cstddef>
#include <string>

#include "budget/budget_context.h"
#include "budget/budget_output.h"

namespace vlt {

// Each writes c's budget to out and returns how many checks it listed (the csv lists none).
size_t WriteBudgetText(const BudgetContext& c, OutputSink& out);
size_t WriteBudgetCsv(const BudgetContext& c, OutputSink& out);
size_t WriteBudgetJson(const BudgetContext& c, OutputSink& out);
// One check as the text lists it: "FILE item N PART: kind: message".
std::string CheckLine(const BudgetCheck& k);

}  // namespace vlt
