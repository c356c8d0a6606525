// The sums come from the calculator's own calculation: ClearProcessingSums,
// AddFileSums per file, then the single or combined results. Each line's
// contribution is what the same calculation adds for that record; the lines
// are cut into blocks in the same pass.
#include "budget/budget_figures.h"

#include "calc/records/display_units.h"
#include "calc/records/calculations.h"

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

namespace {

// Cuts the lines of a file into blocks of kLinesPerBlock as they are added up.
struct LineCutter {
  std::vector<LineBlock>& blocks;
  LineBlock block;
  LineCutter(std::vector<LineBlock>& b, size_t file) : blocks(b), block{static_cast<int>(file), nullptr, 0, true} {}
  void operator()(const RecordNode& n) {
    if (block.count == 0) block.first = &n;
    if (++block.count < kLinesPerBlock) return;
    blocks.push_back(block);
    block = LineBlock{block.file, nullptr, 0, false};
  }
  // The sums of the file with its lines cut; the BlankRecord of an empty list is no line.
  void AddUp(ProcessingState& p, Slot slot, const BudgetFile& f, double vcc) {
    if (!f.holdsData) return AddFileSums(p, slot, f.list, vcc);
    AddFileSums(p, slot, f.list, vcc, [this](const RecordNode& n) { (*this)(n); });
    if (block.count > 0) blocks.push_back(block);
  }
};

// Each file a rail at its own ASSIGNED Vcc, as the calculator shows it alone; the
// required current and power are the rails' added up. Returns each file's supply.
std::vector<double> RailsFigures(BudgetContext& c) {
  BudgetFigures& fig = c.fig;
  ProcessingState& p = fig.proc;
  std::vector<double> supply;
  for (size_t k = 0; k < c.files.size(); ++k) {
    const BudgetFile& f = c.files[k];
    const Slot slot = kInputSlots[k];
    supply.push_back(f.assignedVcc);
    LineCutter(fig.blocks, k).AddUp(p, slot, f, f.assignedVcc);
    ComputeSingleResults(p, slot, f.assignedVcc);
    fig.rails.push_back(MakeRail(f.name, f.assignedVcc, p.Of(slot).sums, p.Of(slot).calCurrent, p.Of(slot).calWattage));
    fig.requiredCurrent += p.Of(slot).calCurrent;
    fig.requiredPower += p.Of(slot).calWattage;
  }
  return supply;
}

// Every file at one supply: one file as the calculator processes it alone, two as it
// processes them together. Returns each file's supply.
std::vector<double> CommonFigures(BudgetContext& c) {
  BudgetFigures& fig = c.fig;
  ProcessingState& p = fig.proc;
  const double vcc = CommonSupply(c);
  fig.vcc = vcc;
  std::string name;
  for (size_t k = 0; k < c.files.size(); ++k) {
    LineCutter(fig.blocks, k).AddUp(p, kInputSlots[k], c.files[k], vcc);
    name += (k > 0 ? " + " : "") + c.files[k].name;
  }
  if (c.files.size() == 1) ComputeSingleResults(p, Slot::First, vcc);
  else ComputeCombinedResults(p, vcc);
  fig.requiredCurrent = p.shownCalCurrent;
  fig.requiredPower = p.shownCalWattage;
  fig.rails.push_back(MakeRail(name, vcc, p.grand, p.shownCalCurrent, p.shownCalWattage));
  return std::vector<double>(c.files.size(), vcc);
}

}  // namespace

void ComputeBudget(BudgetContext& c) {
  ClearProcessingSums(c.fig.proc);
  c.fig.supply = c.opt.rails ? RailsFigures(c) : CommonFigures(c);
  c.fig.totals = c.fig.proc.grand;
  for (BudgetRail& r : c.fig.rails) RateRail(c.opt, r);
}

}  // namespace vlt
