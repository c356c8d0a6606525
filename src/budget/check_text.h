// The checks as the formats list them, found line by line while they are
// written (a million lines may earn as many checks, none of them kept): the
// text's "  LINE", standard error's "vlt-budget: check: LINE" and json's one
// object per line of text.
#pragma once
#include <cstddef>
#include <string>

#include "budget/budget_context.h"
#include "budget/budget_output.h"

namespace vlt {

enum class CheckForm { Text, Error, Json };

// Writes every check of c to out as form lists them, the lines' checks in line order and
// then the rails'; returns how many were written. In json each object follows
// jsonBefore, the first one without its leading comma.
size_t WriteChecks(const BudgetContext& c, CheckForm form, OutputSink& out, const std::string& jsonBefore = "");

}  // namespace vlt
