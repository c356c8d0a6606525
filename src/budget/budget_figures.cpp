// The sums come from the calculator's own calculation: ClearProcessingSums,
// AddFileSums per file, then the single or combined results. Each line's
// contribution is what the same calculation adds for that record.
#include "budget/budget_figures.h"

#include "calc/common/display_units.h"
#include "calc/processing/calculations.h"

namespace vlt {

namespace {

// The supply every file runs at without --rails: --vcc, else the one file's ASSIGNED Vcc.
double CommonSupply(const BudgetContext& c) {
  return c.opt.vcc ? *c.opt.vcc : c.files[0].assignedVcc;
}

// A rail from slot sums and calculated results.
BudgetRail MakeRail(std::string name, double vcc, const ProcessingSums& sums, double calCurrent,
                    double calWattage) {
  BudgetRail r;
  r.name = std::move(name);
  r.vcc = vcc;
  r.sums = sums;
  r.calCurrent = calCurrent;
  r.calWattage = calWattage;
  return r;
}

// Headroom against --supply-current and the linear regulator's loss from --vin.
void RateRail(const BudgetOptions& opt, BudgetRail& r) {
  const double required = ToUnits(r.calCurrent);
  if (opt.supplyCurrent) r.headroomPct = (*opt.supplyCurrent - required) / *opt.supplyCurrent * 100.0;
  if (opt.vin && *opt.vin >= r.vcc) r.regulatorW = (*opt.vin - r.vcc) * required;
}

std::string Trimmed(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

}  // namespace

std::string TrimmedPart(const RecordNode& n) { return Trimmed(PartNumber(n)); }
std::string TrimmedManufacturer(const RecordNode& n) { return Trimmed(Manufacturer(n)); }

void ComputeBudget(BudgetContext& c) {
  BudgetFigures& fig = c.fig;
  ProcessingState& p = fig.proc;
  const int count = static_cast<int>(c.files.size());
  ClearProcessingSums(p);
  std::vector<double> supply(c.files.size());
  if (c.opt.rails) {
    for (int k = 0; k < count; ++k) {
      const BudgetFile& f = c.files[k];
      supply[k] = f.assignedVcc;
      AddFileSums(p, k + 1, f.list, supply[k]);
      ComputeSingleResults(p, k + 1, supply[k]);
      fig.rails.push_back(MakeRail(f.name, supply[k], p.slotSums[k + 1], p.calCurrent[k + 1], p.calWattage[k + 1]));
      fig.requiredCurrent += p.calCurrent[k + 1];
      fig.requiredPower += p.calWattage[k + 1];
    }
  } else {
    const double vcc = CommonSupply(c);
    fig.vcc = vcc;
    for (int k = 0; k < count; ++k) {
      supply[k] = vcc;
      AddFileSums(p, k + 1, c.files[k].list, vcc);
    }
    if (count == 1) ComputeSingleResults(p, 1, vcc);
    else ComputeCombinedResults(p, vcc);
    fig.requiredCurrent = p.shownCalCurrent;
    fig.requiredPower = p.shownCalWattage;
    std::string name = c.files[0].name;
    for (int k = 1; k < count; ++k) name += " + " + c.files[k].name;
    fig.rails.push_back(MakeRail(name, vcc, p.grand, p.shownCalCurrent, p.shownCalWattage));
  }
  fig.totals = p.grand;
  for (BudgetRail& r : fig.rails) RateRail(c.opt, r);

  for (int k = 0; k < count; ++k) {
    const RecordList& list = c.files[k].list;
    if (!c.files[k].holdsData) continue;
    for (const RecordNode* n = list.head; n != nullptr; n = n->next) {
      fig.lines.push_back(BudgetLine{k, n, RecordSums(*n, list.kind, supply[k])});
      if (n == list.tail) break;
    }
  }
}

}  // namespace vlt
