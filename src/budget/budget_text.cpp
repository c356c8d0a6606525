// The text budget: the files and the supply, the results table exactly as the
// calculator's " Calculation Results " window shows it (one per rail with
// --rails), every line's contribution, the checks, the rails' headroom and
// regulator loss, and the limits.
#include "budget/budget_figures.h"
#include "budget/budget_report.h"
#include "calc/records/display_units.h"
#include "calc/records/results_table.h"
#include "platform/cp437.h"
#include "platform/number_format.h"

namespace vlt {

namespace {

void Table(std::string& out, const ProcessingSums& sums, double calCurrent, double calWattage) {
  for (const std::string& line : ResultsTableLines(sums, calCurrent, calWattage)) out += Cp437ToUtf8(line) + "\n";
}

std::string Volts(double v) { return FormatFixed(v, 0, 2) + " V"; }

void Heading(std::string& out, const BudgetContext& c) {
  const BudgetFigures& fig = c.fig;
  for (size_t k = 0; k < c.files.size(); ++k)
    out += "File " + std::to_string(k + 1) + ": " + c.files[k].name + "  ASSIGNED Vcc " +
           Volts(c.files[k].assignedVcc) + "\n";
  if (c.opt.rails) out += "Each file is a rail at its own ASSIGNED Vcc.\n";
  else if (c.files.size() == 2) out += "Common Vcc: " + Volts(*fig.vcc) + "\n";
  else if (c.opt.vcc) out += "Vcc: " + Volts(*fig.vcc) + "\n";
  out += "\n";
}

void Figures(std::string& out, const BudgetContext& c) {
  const BudgetFigures& fig = c.fig;
  if (!c.opt.rails) {
    Table(out, fig.totals, fig.requiredCurrent, fig.requiredPower);
    return;
  }
  for (const BudgetRail& r : fig.rails) {
    out += "Rail " + r.name + " at " + Volts(r.vcc) + "\n";
    Table(out, r.sums, r.calCurrent, r.calWattage);
    out += "\n";
  }
  out += "Over the rails: typical power " + FormatFixed(ToUnits(fig.totals.typWattage), 0, 3) +
         " W, maximum power " + FormatFixed(ToUnits(fig.totals.maxWattage), 0, 3) + " W,\n" +
         "  calculated required power " + FormatFixed(ToUnits(fig.requiredPower), 0, 3) + " W, " +
         FormatInt(fig.totals.chips, 0) + " chips\n";
}

void Lines(std::string& out, const BudgetContext& c) {
  const bool two = c.files.size() == 2;
  out += "\nLINES (currents in A, delta squared in A\u00B2)\n";
  out += std::string(two ? "FILE " : "") +
         "ITEM PART NUMBER     MANUFACTURER  QTY   TYP CURRENT  MAX CURRENT  DELTA SQUARED\n";
  for (const BudgetLine& line : c.fig.lines) {
    const RecordNode& n = *line.record;
    if (two) out += FormatInt(line.file + 1, 4) + " ";
    out += FormatInt(ItemNumber(n), 4) + " " + Cp437ToUtf8(PartNumber(n)) + " " +
           Cp437ToUtf8(Manufacturer(n)) + " " + FormatInt(Quantity(n), 4) + " " +
           FormatFixed(ToUnits(line.sums.typCurrent), 13, 5) + FormatFixed(ToUnits(line.sums.maxCurrent), 13, 5) +
           FormatFixed(ToSquaredUnits(line.sums.deltaSquared), 15, 7) + "\n";
  }
  if (c.fig.lines.empty()) out += "  none\n";
}

void Checks(std::string& out, const BudgetContext& c) {
  out += "\nCHECKS\n";
  for (const BudgetCheck& k : c.fig.checks) out += "  " + CheckLine(k) + "\n";
  if (c.fig.checks.empty()) out += "  none\n";
}

void Rails(std::string& out, const BudgetContext& c) {
  if (!c.opt.supplyCurrent && !c.opt.vin) return;
  out += "\nRAILS\n";
  for (const BudgetRail& r : c.fig.rails) {
    out += "  " + r.name + " at " + Volts(r.vcc) + ": required " + FormatFixed(ToUnits(r.calCurrent), 0, 3) +
           " A, " + FormatFixed(ToUnits(r.calWattage), 0, 3) + " W\n";
    if (r.headroomPct)
      out += "    headroom " + FormatFixed(*r.headroomPct, 0, 1) + " % of " + FormatFixed(*c.opt.supplyCurrent, 0, 3) + " A\n";
    if (c.opt.vin)
      out += "    regulator from " + Volts(*c.opt.vin) + ": " +
             (r.regulatorW ? FormatFixed(*r.regulatorW, 0, 3) + " W\n" : "cannot feed it\n");
  }
}

void Limits(std::string& out, const BudgetContext& c) {
  if (c.fig.limits.empty()) return;
  out += "\nLIMITS\n";
  for (const LimitVerdict& v : c.fig.limits) {
    out += "  " + v.what + " " + FormatFixed(v.value, 0, 3) + " " + v.unit;
    if (v.exceeded)
      out += " EXCEEDS the limit of " + FormatFixed(v.limit, 0, 3) + " " + v.unit + " by " +
             FormatFixed(v.value - v.limit, 0, 6) + " " + v.unit + "\n";
    else
      out += " is within the limit of " + FormatFixed(v.limit, 0, 3) + " " + v.unit + "\n";
  }
}

}  // namespace

std::string CheckLine(const BudgetCheck& k) {
  std::string line = k.file;
  if (k.item) line += " item " + std::to_string(*k.item) + " " + Cp437ToUtf8(k.part);
  return line + ": " + k.kind + ": " + k.message;
}

std::string BudgetText(const BudgetContext& c) {
  std::string out;
  Heading(out, c);
  Figures(out, c);
  Lines(out, c);
  Checks(out, c);
  Rails(out, c);
  Limits(out, c);
  return out;
}

}  // namespace vlt
