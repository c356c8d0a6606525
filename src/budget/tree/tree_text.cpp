// The text tree: one block of three rows (typical, maximum, required) per node,
// indented by its depth below the source, what else is known of the node on a
// line under it, then the checks.
#include <algorithm>

#include "budget/tree/tree_report.h"
#include "platform/number_format.h"

namespace vlt {

namespace {

// The columns a UTF-8 text takes: its code points, not its bytes.
size_t Shown(const std::string& s) {
  // A UTF-8 continuation byte has the bits 10xxxxxx, so the mask leaves 0x80 for it and only the
  // first byte of each code point counts: "°C" is three bytes but two columns.
  size_t shown = 0;
  for (unsigned char ch : s) shown += (ch & 0xC0) != 0x80;
  return shown;
}

std::string Pad(std::string s, size_t width) {
  // Text already wider than the column comes back whole, so a long entry pushes its row to the
  // right instead of being cut.
  const size_t shown = Shown(s);
  if (shown < width) s.append(width - shown, ' ');
  return s;
}

std::string Num(double v, int width, int decimals) { return FormatFixed(v, width, decimals); }

// What the table has no column for: the feed, the limit and headroom, Tj, efficiency, runtime.
std::string Notes(const TreeRun& run, size_t k) {
  const TreeNode& n = run.tree.nodes[k];
  const NodeFigures& f = run.fig[k];
  std::vector<std::string> notes;
  if (n.parent >= 0) notes.push_back("from " + run.tree.nodes[n.parent].name + " at " + Num(f.inputVoltage, 0, 2) + " V");
  if (n.kind == TreeKind::DataFileLoad) notes.push_back(run.files[n.file].file.name);
  // The limit alone decides here, and headroomPct is read without a test of its own, so the
  // figures must hold it for every node that has a limit.
  if (n.currentLimit)
    notes.push_back("limit " + Num(*n.currentLimit, 0, 3) + " A, headroom " + Num(*f.headroomPct, 0, 1) + " %");
  if (f.tj) notes.push_back("Tj " + Num(*f.tj, 0, 1) + " \u00B0C (tj_max " + Num(n.tjMax, 0, 1) + ")");
  if (f.efficiency) notes.push_back("efficiency " + Num(*f.efficiency * 100, 0, 1) + " %");
  if (f.runtimeTyp) notes.push_back("runtime " + Num(*f.runtimeTyp, 0, 2) + " h typical");
  if (f.runtimeReq) notes.push_back(Num(*f.runtimeReq, 0, 2) + " h required");
  std::string line;
  // With no notes this stays empty, and TreeText then leaves out the line under the node.
  for (const std::string& s : notes) line += (line.empty() ? "" : ", ") + s;
  return line;
}

}  // namespace

std::string TreeText(const TreeRun& run) {
  const PowerTree& tree = run.tree;
  // Starts at the length of "NODE", then grows to the widest indented name; two more columns make
  // the gap. A 6-letter name at depth 2 needs 4 + 6 = 10, so the column becomes 12 wide.
  size_t nameWidth = 4;
  for (size_t k = 0; k < tree.nodes.size(); ++k)
    nameWidth = std::max(nameWidth, Shown(tree.nodes[k].name) + 2 * TreeDepth(tree, static_cast<int>(k)));
  nameWidth += 2;
  std::string out = "Power tree " + tree.path + ", ambient " + Num(tree.ambient, 0, 1) + " \u00B0C\n\n";
  out += Pad("NODE", nameWidth) + "KIND        VOLTS  CASE        I OUT A    I IN A   P OUT W    P IN W    LOSS W\n";
  for (size_t k = 0; k < tree.nodes.size(); ++k) {
    const TreeNode& n = tree.nodes[k];
    const NodeFigures& f = run.fig[k];
    const std::string name = std::string(2 * TreeDepth(tree, static_cast<int>(k)), ' ') + n.name;
    const std::pair<const char*, const CaseFigures*> cases[] = {{"typical ", &f.typ}, {"maximum ", &f.max}, {"required", &f.req}};
    bool first = true;
    for (const auto& [label, c] : cases) {
      // The kind (8) and the voltage (9) take the 17 columns that the second and third rows fill
      // with blanks; change these widths together, and the header line with them.
      out += first ? Pad(name, nameWidth) + Pad(TreeKindName(n.kind), 8) + Num(n.voltage, 9, 2)
                   : std::string(nameWidth + 17, ' ');
      out += std::string("  ") + label + Num(c->currentOut, 10, 4) + Num(c->currentIn, 10, 4) + Num(c->powerOut, 10, 4) +
             Num(c->powerIn, 10, 4) + Num(c->loss, 10, 4) + "\n";
      first = false;
    }
    const std::string notes = Notes(run, k);
    if (!notes.empty()) out += std::string(nameWidth, ' ') + notes + "\n";
  }
  if (run.checks.empty()) return out + "\nChecks: none\n";
  out += "\nChecks:\n";
  for (const TreeCheck& c : run.checks)
    out += std::string(c.warning ? "  warning: " : "  error: ") + c.node + ": " + c.kind + ": " + c.message + "\n";
  return out;
}

int TreeDepth(const PowerTree& tree, int node) {
  int depth = 0;
  // The walk stops at a negative parent, so the parent links must not form a loop.
  for (int at = tree.nodes[node].parent; at >= 0; at = tree.nodes[at].parent) ++depth;
  return depth;
}

const char* HeadroomClass(const TreeNode& n, const NodeFigures& f) {
  if (!n.currentLimit) return "none";
  // The required case is measured, not the typical or maximum one. The bounds belong to the lower
  // class: 1.8 A of a 2 A limit is 0.9 and still "mid", and exactly the limit is "high", not
  // "over".
  const double used = f.req.currentOut / *n.currentLimit;
  return used > 1 ? "over" : used > 0.9 ? "high" : used > 0.7 ? "mid" : "low";
}

}  // namespace vlt
