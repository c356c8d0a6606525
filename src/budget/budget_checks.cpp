// The checks of a parts list: a part run above its MAX Vcc, a MAX Icc below the
// TYP Icc, a line without quantity, a part that draws nothing (usually a part
// nobody looked up), and a rail above the regulator's input voltage.
#include "budget/budget_figures.h"
#include "platform/number_format.h"

namespace vlt {

namespace {

std::string Num(double v) { return FormatFixed(v, 0, 2); }

}  // namespace

unsigned LineCheckFlags(const RecordNode& n, double supply) {
  return LineCheckFlags(MaxVcc(n, FileKind::DataFile), TypIcc(n, FileKind::DataFile), MaxIcc(n, FileKind::DataFile),
                        Quantity(n), supply);
}

BudgetCheck LineCheckOf(unsigned flag, const std::string& file, const RecordNode& n, double supply) {
  const double typ = TypIcc(n, FileKind::DataFile), max = MaxIcc(n, FileKind::DataFile);
  BudgetCheck k{file, ItemNumber(n), TrimmedPart(n), "", ""};
  switch (flag) {
    case kOverdriven:
      k.kind = "overdriven";
      k.message = "MAX Vcc " + Num(MaxVcc(n, FileKind::DataFile)) + " V is below the " + Num(supply) + " V supply it runs at";
      break;
    case kMaxBelowTyp:
      k.kind = "max_below_typ";
      k.message = "MAX Icc " + Num(max) + " mA is below TYP Icc " + Num(typ) + " mA";
      break;
    case kNoQuantity:
      k.kind = "no_quantity";
      k.message = "quantity " + std::to_string(Quantity(n));
      break;
    default:
      k.kind = "no_current";
      k.message = "TYP Icc and MAX Icc are both 0 (not looked up?)";
      break;
  }
  return k;
}

void RunChecks(BudgetContext& c) {
  BudgetFigures& fig = c.fig;
  for (const BudgetLine& line : fig.lines) {
    const double supply = c.opt.rails ? c.files[line.file].assignedVcc : *fig.vcc;
    const unsigned flags = LineCheckFlags(*line.record, supply);
    for (unsigned flag : kLineChecks)
      if (flags & flag) fig.checks.push_back(LineCheckOf(flag, c.files[line.file].name, *line.record, supply));
  }
  if (!c.opt.vin) return;
  for (const BudgetRail& r : fig.rails) {
    if (*c.opt.vin < r.vcc)
      fig.checks.push_back(BudgetCheck{r.name, std::nullopt, "", "vin_below_vcc",
                                       "--vin " + Num(*c.opt.vin) + " V is below the " + Num(r.vcc) +
                                           " V of rail " + r.name + ": a linear regulator cannot feed it"});
  }
}

}  // namespace vlt
