// The figures of a budget: the calculator's sums and calculated results of the
// files read (one file at its ASSIGNED Vcc or --vcc, two at a common Vcc, or
// each file a rail at its own ASSIGNED Vcc), every line's contribution, the
// rails with their headroom and regulator loss, the checks and the limits.
#pragma once
#include <algorithm>
#include <cmath>

#include "budget/budget_context.h"

namespace vlt {

// Works out c.fig from c.files and c.opt (the files are read, --vcc given for two files
// unless --rails).
void ComputeBudget(BudgetContext& c);
// The lines of a LineBlock, at most.
constexpr uint32_t kLinesPerBlock = 1024;
// Calls f(record) for each line of the block, in order.
template <class F>
void ForEachLine(const LineBlock& b, F f) {
  const RecordNode* n = b.first;
  for (uint32_t i = 0; i < b.count; ++i, n = n->next) f(*n);
}
// The checks of every rail that --vin cannot feed; the lines' checks are found as they
// are written (WriteChecks, check_text.h).
void RunChecks(BudgetContext& c);
// The checks of one line, as flags, in the order they are listed.
constexpr unsigned kOverdriven = 1, kMaxBelowTyp = 2, kNoQuantity = 4, kNoCurrent = 8;
constexpr unsigned kLineChecks[] = {kOverdriven, kMaxBelowTyp, kNoQuantity, kNoCurrent};
// A voltage below another by more than a Real6 cell and a typed figure of the same
// voltage can differ (the stored 3.3 reads back as 3.2999999999992724): far less than
// the cells' 0.01 V.
inline bool VoltsBelow(double v, double than) { return than - v > 1e-9 * std::max(1.0, std::fabs(than)); }
// Which checks a DataFile line fails at the supply it runs at.
unsigned LineCheckFlags(const RecordNode& n, double supply);
// The same from the line's figures (volts, mA).
inline unsigned LineCheckFlags(double maxVcc, double typ, double max, int quantity, double supply) {
  return (VoltsBelow(maxVcc, supply) ? kOverdriven : 0u) | (max < typ ? kMaxBelowTyp : 0u) | (quantity <= 0 ? kNoQuantity : 0u) |
         (typ == 0 && max == 0 ? kNoCurrent : 0u);
}
// One of them as it is listed.
BudgetCheck LineCheckOf(unsigned flag, const std::string& file, const RecordNode& n, double supply);
// Its kind ("overdriven" ...) and its message, written at p (at most kCheckMessageRoom
// bytes); the end.
const char* CheckKind(unsigned flag);
constexpr int kCheckMessageRoom = 128;
char* PutCheckMessage(char* p, unsigned flag, const RecordNode& n, double supply);
// The --limit-current and --limit-power verdicts.
void JudgeLimits(BudgetContext& c);
// A --limit-current text: "A", or "NAME=A" (true, the rail's name in rail).
bool SplitRailLimit(const std::string& text, std::string& rail, double& limit);
// The name of a NAME=A limit that names no rail, or "".
std::string UnknownRail(const BudgetContext& c);
// Part number and manufacturer of a record without their padding blanks (code page 437).
std::string TrimmedPart(const RecordNode& n);
std::string TrimmedManufacturer(const RecordNode& n);

}  // namespace vlt
