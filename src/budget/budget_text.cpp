// The text budget: the files and the supply, the results table exactly as the
// calculator's " Calculation Results " window shows it (one per rail with
// --rails), every line's contribution in engineering units, the checks, the
// rails' headroom and regulator loss, and the limits. The table fits a value
// too wide for its cell as the calculator does (fewer decimals, then '*').
#include <charconv>

#include "budget/budget_figures.h"
#include "budget/budget_report.h"
#include "calc/records/display_units.h"
#include "calc/records/results_table.h"
#include "platform/cp437.h"
#include "platform/number_format.h"
#include "budget/text_append.h"

namespace vlt {

namespace {

void Table(std::string& out, const ProcessingSums& sums, double calCurrent, double calWattage) {
  for (const std::string& line : ResultsTableLines(sums, calCurrent, calWattage)) out += Cp437ToUtf8(line) + "\n";
}

// Delta squared in A² at three significant digits ("1.00e-10").
std::string SquaredText(double v) {
  if (v == 0) return "0";
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 2);
  return std::string(buf, r.ptr);
}

// text right-aligned in width characters (UTF-8: a character may take several bytes).
std::string Column(const std::string& text, size_t width) {
  const size_t chars = CodePoints(text);
  return chars >= width ? " " + text : std::string(width - chars, ' ') + text;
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
  out += "\nLINES\n";
  out += std::string(two ? "FILE " : "") +
         "ITEM PART NUMBER     MANUFACTURER  QTY   TYP CURRENT  MAX CURRENT  DELTA SQUARED (A\u00B2)\n";
  for (const BudgetLine& line : c.fig.lines) {
    const RecordNode& n = *line.record;
    const ProcessingSums sums = LineSums(line);
    if (two) out += FormatInt(line.file + 1, 4) + " ";
    out += FormatInt(ItemNumber(n), 4) + " " + Cp437ToUtf8(PartNumber(n)) + " " +
           Cp437ToUtf8(Manufacturer(n)) + " " + FormatInt(Quantity(n), 4) + " " +
           Column(EngineeringText(ToUnits(sums.typCurrent), "A"), 13) +
           Column(EngineeringText(ToUnits(sums.maxCurrent), "A"), 13) +
           Column(SquaredText(ToSquaredUnits(sums.deltaSquared)), 20) + "\n";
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
    out += "  " + v.what + (v.rail.empty() ? "" : " of " + v.rail) + " " + FormatFixed(v.value, 0, 3) + " " + v.unit;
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
  if (k.item) {
    line += " item ";
    AppendInteger(line, *k.item);
    line += ' ';
    line += Cp437ToUtf8(k.part);
  }
  line += ": ";
  line += k.kind;
  line += ": ";
  line += k.message;
  return line;
}

std::string BudgetText(const BudgetContext& c) {
  std::string out;
  Heading(out, c);
  Figures(out, c);
  if (!c.opt.totals) Lines(out, c);
  Checks(out, c);
  Rails(out, c);
  Limits(out, c);
  return out;
}

}  // namespace vlt
