// The figures of a budget: the calculator's sums and calculated results of the
// files read (one file at its ASSIGNED Vcc or --vcc, two at a common Vcc, or
// each file a rail at its own ASSIGNED Vcc), every line's contribution, the
// rails with their headroom and regulator loss, the checks and the limits.
#pragma once
#include "budget/budget_context.h"

namespace vlt {

// Works out c.fig from c.files and c.opt (the files are read, --vcc given for two files
// unless --rails).
void ComputeBudget(BudgetContext& c);
// The checks of every line, and of every rail that --vin cannot feed.
void RunChecks(BudgetContext& c);
// The --limit-current and --limit-power verdicts.
void JudgeLimits(BudgetContext& c);
// A --limit-current text: "A", or "NAME=A" (true, the rail's name in rail).
bool SplitRailLimit(const std::string& text, std::string& rail, double& limit);
// The name of a NAME=A limit that names no rail, or "".
std::string UnknownRail(const BudgetContext& c);
// What a line adds to the sums (mA, mW, mA squared) at the supply it runs at.
ProcessingSums LineSums(const BudgetLine& line);
// Part number and manufacturer of a record without their padding blanks (code page 437).
std::string TrimmedPart(const RecordNode& n);
std::string TrimmedManufacturer(const RecordNode& n);

}  // namespace vlt
