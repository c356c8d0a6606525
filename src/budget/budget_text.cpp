// The text budget: the files and the supply, the results table exactly as the
// calculator's " Calculation Results " window shows it (one per rail with
// --rails), every line's contribution in engineering units, the checks, the
// rails' headroom and regulator loss, and the limits. The table fits a value
// too wide for its cell as the calculator does (fewer decimals, then '*').
#include <charconv>
#include <cstring>

#include "budget/budget_figures.h"
#include "budget/budget_report.h"
#include "budget/check_text.h"
#include "budget/chunked_text.h"
#include "budget/text_append.h"
#include "calc/records/calculations.h"
#include "calc/records/display_units.h"
#include "calc/records/results_table.h"
#include "platform/cp437.h"
#include "platform/number_format.h"

namespace vlt {

namespace {

// The sums and both required figures go in as calculated, without the ToUnits scaling used in
// RAILS and LIMITS. The table comes back as CP437 lines without line ends, so each is converted to
// UTF-8 and ended here.
void Table(std::string& out, const ProcessingSums& sums, double calCurrent, double calWattage) {
  for (const std::string& line : ResultsTableLines(sums, calCurrent, calWattage)) out += Cp437ToUtf8(line) + "\n";
}

// mA to A and mA squared to A squared, as ToUnits and ToSquaredUnits give them.
const double kToA = ToUnits(1.0), kToA2 = ToSquaredUnits(1.0);
// A text line takes about this much, and never more than the most.
constexpr size_t kLineBytes = 96, kMostLineBytes = 320;

// Delta squared in A² at three significant digits ("1.00e-10"), right-aligned in 20.
char* PutSquared(char* p, double v) {
  // Two decimals in scientific form take at most ten characters ("-1.23e-308"), so the buffer is
  // large enough and only the end pointer of to_chars is used.
  char buf[32];
  char* end = buf;
  // Scientific form would print zero as "0.00e+00"; a bare "0" is easier to pick out in the
  // column.
  if (v == 0) *end++ = '0';
  else end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 2).ptr;
  const int n = static_cast<int>(end - buf);
  // "1.00e-10" has 8 characters and gets 12 blanks; a text that filled the column would still get
  // one, so it never runs into the current before it.
  const int pad = n >= 20 ? 1 : 20 - n;
  std::memset(p, ' ', static_cast<size_t>(pad));
  std::memcpy(p + pad, buf, static_cast<size_t>(n));
  return p + pad + n;
}

// One line of LINES: [file] item, part, manufacturer, quantity and what it adds.
char* PutLine(char* p, const RecordNode& n, int file, bool two, double supply) {
  const ProcessingSums sums = RecordSums(n, FileKind::DataFile, supply);
  if (two) {
    // Files count from 0 inside and from 1 in the output, matching "File 1:" in Heading; four
    // digits and a blank fill the width of "FILE ".
    p = PutIntegerRight(p, file + 1, 4);
    *p++ = ' ';
  }
  p = PutIntegerRight(p, ItemNumber(n), 4);
  *p++ = ' ';
  p = PutCp437Field(p, n.bytes + dfr::PartNumber, kPartNumberWidth);
  *p++ = ' ';
  p = PutCp437Field(p, n.bytes + dfr::Manufacturer, kManufacturerWidth);
  *p++ = ' ';
  p = PutIntegerRight(p, Quantity(n), 4);
  *p++ = ' ';
  p = PutEngineering(p, sums.typCurrent * kToA, "A", 13);
  p = PutEngineering(p, sums.maxCurrent * kToA, "A", 13);
  p = PutSquared(p, sums.deltaSquared * kToA2);
  *p++ = '\n';
  return p;
}

std::string Volts(double v) { return FormatFixed(v, 0, 2) + " V"; }

void Heading(std::string& out, const BudgetContext& c) {
  const BudgetFigures& fig = c.fig;
  for (size_t k = 0; k < c.files.size(); ++k)
    out += "File " + std::to_string(k + 1) + ": " + c.files[k].name + "  ASSIGNED Vcc " +
           Volts(c.files[k].assignedVcc) + "\n";
  // fig.vcc is read only with two files or a given Vcc, and must hold a value then. Two files are
  // tested first, so their supply is called common even when a Vcc was given. A single file
  // without one gets no extra line.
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
  // Only powers and chips are summed over the rails; a current total across different voltages
  // would mean nothing.
  out += "Over the rails: typical power " + FormatFixed(ToUnits(fig.totals.typWattage), 0, 3) +
         " W, maximum power " + FormatFixed(ToUnits(fig.totals.maxWattage), 0, 3) + " W,\n" +
         "  calculated required power " + FormatFixed(ToUnits(fig.requiredPower), 0, 3) + " W, " +
         FormatInt(fig.totals.chips, 0) + " chips\n";
}

void Lines(OutputSink& out, const BudgetContext& c) {
  const bool two = c.files.size() == 2;
  out.Write(std::string("\nLINES\n") + (two ? "FILE " : "") +
            "ITEM PART NUMBER     MANUFACTURER  QTY   TYP CURRENT  MAX CURRENT  DELTA SQUARED (A\u00B2)\n");
  const std::vector<LineBlock>& blocks = c.fig.blocks;
  // Blocks may be formatted at the same time, so the first function writes only to its own t and a
  // local buffer, while the second hands the texts over in block order.
  FormatInOrder(
      blocks.size(), kLinesPerBlock * kLineBytes,
      [&](size_t b, BlockText& t) {
        const LineBlock& block = blocks[b];
        const double supply = c.fig.supply[static_cast<size_t>(block.file)];
        t.text.reserve(block.count * kLineBytes);
        char line[kMostLineBytes];
        // PutLine fills the buffer and returns its end before append copies that range, so one
        // buffer serves every line of the block.
        ForEachLine(block, [&](const RecordNode& n) { t.text.append(line, PutLine(line, n, block.file, two, supply)); });
      },
      [&](size_t, BlockText& t) { return out.Write(t.text); });
  if (blocks.empty()) out.Write("  none\n");
}

size_t Checks(OutputSink& out, const BudgetContext& c) {
  out.Write("\nCHECKS\n");
  const size_t listed = WriteChecks(c, CheckForm::Text, out);
  // WriteChecks writes straight to out, so whether there were any is known only from its count,
  // which also goes back to the caller for --strict.
  if (listed == 0) out.Write("  none\n");
  return listed;
}

void Rails(std::string& out, const BudgetContext& c) {
  if (!c.opt.supplyCurrent && !c.opt.vin) return;
  out += "\nRAILS\n";
  for (const BudgetRail& r : c.fig.rails) {
    out += "  " + r.name + " at " + Volts(r.vcc) + ": required " + FormatFixed(ToUnits(r.calCurrent), 0, 3) +
           " A, " + FormatFixed(ToUnits(r.calWattage), 0, 3) + " W\n";
    // A headroom implies a given supply current, which is read here without a test of its own.
    if (r.headroomPct)
      out += "    headroom " + FormatFixed(*r.headroomPct, 0, 1) + " % of " + FormatFixed(*c.opt.supplyCurrent, 0, 3) + " A\n";
    // With an input voltage given, an empty regulatorW means that the regulator cannot feed this
    // rail, not that the figure was left out.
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
    // The verdict comes from JudgeLimits and is not worked out again from rounded figures. The
    // excess has six decimals because 1.0004 A against 1 A shows as 1.000 against 1.000, and only
    // "by 0.000400 A" tells them apart.
    if (v.exceeded)
      out += " EXCEEDS the limit of " + FormatFixed(v.limit, 0, 3) + " " + v.unit + " by " +
             FormatFixed(v.value - v.limit, 0, 6) + " " + v.unit + "\n";
    else
      out += " is within the limit of " + FormatFixed(v.limit, 0, 3) + " " + v.unit + "\n";
  }
}

}  // namespace

// A check without an item concerns a whole rail and reads "FILE: kind: message". Form::Line in
// check_text.cpp builds the same layout by hand for line checks, so a change here must be made
// there too.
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

size_t WriteBudgetText(const BudgetContext& c, OutputSink& out) {
  std::string head;
  Heading(head, c);
  Figures(head, c);
  // Lines and Checks write directly to out, so the head must go first and the rails and limits are
  // gathered only afterwards. Results of Write are not tested here, since the sink remembers a
  // failure and drops what follows.
  out.Write(head);
  if (!c.opt.totals) Lines(out, c);
  const size_t listed = Checks(out, c);
  std::string tail;
  Rails(tail, c);
  Limits(tail, c);
  out.Write(tail);
  return listed;
}

}  // namespace vlt
