// The text tree: one block of three rows (typical, maximum, required) per node,
// indented by its depth below the source, what else is known of the node on a
// line under it, then the checks. With modes, each node has a block per mode
// and one of the modes' average. The indentation stops deepening after a dozen
// levels and the name column after 48 characters, so the text grows with the
// tree, not with its depth or its longest name.
#include <algorithm>

#include "budget/escape_unprintable.h"
#include "budget/text_append.h"
#include "budget/tree/tree_report.h"
#include "platform/number_format.h"

namespace vlt {

namespace {

constexpr int kIndentLevels = 12;
// Caps the column, not the name: a longer name is printed whole and pushes the figures of its own
// row to the right.
constexpr size_t kNameColumn = 48;

// Counts code points rather than bytes, so a name with multi-byte UTF-8 characters still lines up.
// Text already at or beyond the width comes back unchanged, with no gap after it.
std::string Pad(std::string s, size_t width) {
  const size_t shown = CodePoints(s);
  if (shown < width) s.append(width - shown, ' ');
  return s;
}

std::string Num(double v, int width, int decimals) { return FormatFixed(v, width, decimals); }

// Two spaces per level: depth 3 gives 6, and depth 12 or deeper gives 24.
size_t Indent(const TreeNode& n) { return 2 * static_cast<size_t>(std::min(n.depth, kIndentLevels)); }

// What the table has no column for: the feed, the limit and headroom, Tj, efficiency, runtime.
std::string Notes(const TreeRun& run, size_t k, const NodeFigures& f) {
  const TreeNode& n = run.tree.nodes[k];
  std::vector<std::string> notes;
  if (f.off) notes.push_back("off");
  if (n.parent >= 0) notes.push_back("from " + run.tree.nodes[n.parent].name + " at " + Num(f.inputVoltage, 0, 2) + " V");
  // The budget index leads to an entry of run.budgets, which in turn holds the index into
  // run.files; a negative one means there is no file to name.
  if (f.budget >= 0) notes.push_back(EscapeUnprintable(run.files[run.budgets[f.budget].file].file.name));
  // The headroom is dereferenced without a test, so the figures must hold one for every node that
  // has a current limit.
  if (n.currentLimit)
    notes.push_back("limit " + Num(*n.currentLimit, 0, 3) + " A, headroom " + Num(*f.headroomPct, 0, 1) + " %");
  if (f.tj) notes.push_back("Tj " + Num(*f.tj, 0, 1) + " \u00B0C (tj_max " + Num(n.tjMax, 0, 1) + ")");
  // Efficiency is kept as a fraction: 0.873 prints as 87.3 %.
  if (f.efficiency) notes.push_back("efficiency " + Num(*f.efficiency * 100, 0, 1) + " %");
  if (f.runtimeTyp) notes.push_back("runtime " + Num(*f.runtimeTyp, 0, 2) + " h typical");
  // Worded to continue the typical runtime before it, as in "runtime 10.00 h typical, 8.50 h
  // required".
  if (f.runtimeReq) notes.push_back(Num(*f.runtimeReq, 0, 2) + " h required");
  std::string line;
  for (const std::string& s : notes) line += (line.empty() ? "" : ", ") + s;
  return line;
}

std::string AverageNotes(const TreeNode& n, const AverageFigures& a) {
  std::vector<std::string> notes;
  if (a.runtimeTyp) notes.push_back("runtime " + Num(*a.runtimeTyp, 0, 2) + " h typical");
  if (a.runtimeReq) notes.push_back(Num(*a.runtimeReq, 0, 2) + " h required");
  if (n.kind == TreeKind::Source)
    notes.push_back("energy per cycle " + Num(a.energyTyp, 0, 4) + " J typical, " + Num(a.energyMax, 0, 4) +
                    " J maximum, " + Num(a.energyReq, 0, 4) + " J required");
  std::string line;
  for (const std::string& s : notes) line += (line.empty() ? "" : ", ") + s;
  return line;
}

// The figures of a tree without modes in 10 columns with 4 decimals; with modes in 12
// with 6, so the microamperes of a sleeping board show.
struct Columns {
  int width, decimals;
};

// Only the typical row starts with first; the other two start with rest, which has to be as wide
// on screen as first or the columns shift. The labels are all eight characters for the same
// reason.
void CaseRows(std::string& out, Columns col, const std::string& first, const std::string& rest, const CaseFigures& typ,
              const CaseFigures& max, const CaseFigures& req) {
  const std::pair<const char*, const CaseFigures*> cases[] = {{"typical ", &typ}, {"maximum ", &max}, {"required", &req}};
  bool isFirst = true;
  for (const auto& [label, c] : cases) {
    out += isFirst ? first : rest;
    const int w = col.width, d = col.decimals;
    out += std::string(label) + Num(c->currentOut, w, d) + Num(c->currentIn, w, d) + Num(c->powerOut, w, d) +
           Num(c->powerIn, w, d) + Num(c->loss, w, d) + "\n";
    isFirst = false;
  }
}

}  // namespace

std::string TreeText(const TreeRun& run) {
  const PowerTree& tree = run.tree;
  // Starts at the length of "NODE" so the heading fits over short names. A 10-character name at
  // depth 3 needs 10 + 6 = 16, plus the gap of 2 makes 18.
  size_t nameWidth = 4;
  for (const TreeNode& n : tree.nodes) nameWidth = std::max(nameWidth, std::min(CodePoints(n.name) + Indent(n), kNameColumn));
  nameWidth += 2;
  // Stays 0 without modes, which makes the mode padding in the rows below empty.
  size_t modeWidth = 0;
  if (tree.hasModes) {
    modeWidth = 7;  // "average"
    for (const TreeMode& m : tree.modes) modeWidth = std::max(modeWidth, CodePoints(m.name));
    modeWidth += 2;
  }
  std::string out = "Power tree " + EscapeUnprintable(tree.path) + ", ambient " + Num(tree.ambient, 0, 1) + " \u00B0C\n";
  if (tree.hasModes) {
    std::string line;
    for (const TreeMode& m : tree.modes)
      line += (line.empty() ? "" : ", ") + m.name + " " + Num(m.seconds, 0, 3) + " s (" + Num(m.share * 100, 0, 1) + " %)";
    out += "Modes: " + line + "\n";
  }
  out += "\n" + Pad("NODE", nameWidth) + "KIND        VOLTS  " + (tree.hasModes ? Pad("MODE", modeWidth) : "") +
         (tree.hasModes ? "CASE          I OUT A      I IN A     P OUT W      P IN W      LOSS W\n"
                        : "CASE        I OUT A    I IN A   P OUT W    P IN W    LOSS W\n");
  const Columns col = tree.hasModes ? Columns{12, 6} : Columns{10, 4};
  // Covers the name, the kind (8) and the voltage (9); the two spaces after the voltage are added
  // where it is used.
  const std::string blank(nameWidth + 17, ' ');
  for (size_t k = 0; k < tree.nodes.size(); ++k) {
    const TreeNode& n = tree.nodes[k];
    const std::string name = std::string(Indent(n), ' ') + n.name;
    // A tree without modes also gets its rows from this loop, so tree.modes needs one entry even
    // then.
    for (size_t m = 0; m < tree.modes.size(); ++m) {
      const NodeFigures& f = run.modes[m][k];
      // Name and kind appear only in the node's first block; later modes get spaces of the same
      // width.
      const std::string head = m == 0 ? Pad(name, nameWidth) + Pad(TreeKindName(n.kind), 8) : std::string(nameWidth + 8, ' ');
      const std::string mode = tree.hasModes ? Pad(tree.modes[m].name, modeWidth) : "";
      CaseRows(out, col, head + Num(f.typ.voltageOut, 9, 2) + "  " + mode, blank + "  " + std::string(modeWidth, ' '), f.typ,
               f.max, f.req);
      const std::string notes = Notes(run, k, f);
      if (!notes.empty()) out += std::string(nameWidth, ' ') + notes + "\n";
    }
    if (!tree.hasModes) continue;
    const AverageFigures& a = run.average[k];
    // The average block leaves the voltage column blank, since voltages are given per mode.
    CaseRows(out, col, blank + "  " + Pad("average", modeWidth), blank + "  " + std::string(modeWidth, ' '), a.typ, a.max, a.req);
    const std::string notes = AverageNotes(n, a);
    if (!notes.empty()) out += std::string(nameWidth, ' ') + notes + "\n";
  }
  if (run.checks.empty()) return out + "\nChecks: none\n";
  out += "\nChecks:\n";
  for (const TreeCheck& c : run.checks) {
    const std::string where = CheckWhere(run, c);
    out += std::string("  ") + CheckLevel(c) + ": " + tree.nodes[c.node].name + ": " + c.kind + ": " + c.message +
           (where.empty() ? "" : " " + where) + "\n";
  }
  return out;
}

std::string CheckWhere(const TreeRun& run, const TreeCheck& c) {
  std::vector<std::string> parts;
  // A negative mode marks a check that belongs to no mode.
  if (run.tree.hasModes && c.mode >= 0) parts.push_back("mode " + run.tree.modes[c.mode].name);
  if (run.tree.hasCorners && c.corners != 0) {
    std::string corners;
    // Bit k of the mask stands for corner k, so a mask of 5 names corners 0 and 2.
    for (int k = 0; k < 3; ++k)
      if (c.corners & (1u << k)) corners += (corners.empty() ? "" : ", ") + std::string(CornerName(k));
    // Clearing the lowest set bit leaves something only when several are set: 5 & 4 is 4,
    // "corners"; 4 & 3 is 0, "corner".
    parts.push_back((c.corners & (c.corners - 1) ? "corners " : "corner ") + corners);
  }
  if (c.waiver != nullptr) parts.push_back("waived: " + EscapeUnprintable(c.waiver->reason));
  if (parts.empty()) return "";
  std::string s;
  // Parts are joined by semicolons because the corner list already uses commas.
  for (const std::string& p : parts) s += (s.empty() ? "" : "; ") + p;
  return "(" + s + ")";
}

// A waiver takes precedence, so a waived warning and a waived error read the same.
const char* CheckLevel(const TreeCheck& c) { return c.waiver != nullptr ? "waived" : c.warning ? "warning" : "error"; }

// Compares the required current, not the typical or maximum one. The bounds are strict: with a 2 A
// limit, 1.8 A is still "mid" and exactly 2 A is "high", not "over".
const char* HeadroomClass(const TreeNode& n, const NodeFigures& f) {
  if (!n.currentLimit) return "none";
  const double used = f.req.currentOut / *n.currentLimit;
  return used > 1 ? "over" : used > 0.9 ? "high" : used > 0.7 ? "mid" : "low";
}

}  // namespace vlt
