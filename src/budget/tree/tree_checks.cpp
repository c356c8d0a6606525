// The checks of a power tree. Errors: a required output current above the
// node's current_limit, an LDO fed below vout + dropout, a junction above
// tj_max. Warnings: a DataFile whose ASSIGNED Vcc is not its rail's voltage,
// and the checks vlt-budget makes of every DataFile's lines.
#include <algorithm>
#include <cmath>

#include "budget/tree/tree_figures.h"
#include "platform/cp437.h"
#include "platform/number_format.h"

namespace vlt {

namespace {

std::string Fixed(double v, int decimals) { return FormatFixed(v, 0, decimals); }

// Above beyond the last of the twelve digits a Real6 holds, as vlt-budget's limits judge.
bool Above(double value, double limit) {
  return value - limit > 1e-11 * std::max(std::fabs(limit), std::fabs(value));
}

}  // namespace

void RunTreeChecks(TreeRun& run) {
  const std::vector<TreeNode>& nodes = run.tree.nodes;
  for (size_t k = 0; k < nodes.size(); ++k) {
    const TreeNode& n = nodes[k];
    const NodeFigures& f = run.fig[k];
    auto add = [&](const char* kind, std::string message, bool warning) {
      run.checks.push_back(TreeCheck{n.name, kind, std::move(message), warning});
    };
    if (n.currentLimit && Above(f.req.currentOut, *n.currentLimit))
      add("over_limit", "required output current " + Fixed(f.req.currentOut, 3) + " A is above its current_limit of " +
                            Fixed(*n.currentLimit, 3) + " A", false);
    if (n.kind == TreeKind::Ldo && Above(n.voltage + n.dropout, f.inputVoltage))
      add("dropout", "input " + Fixed(f.inputVoltage, 2) + " V is below vout " + Fixed(n.voltage, 2) + " V + dropout " +
                         Fixed(n.dropout, 2) + " V", false);
    if (f.tj && Above(*f.tj, n.tjMax))
      add("tj_max", "junction " + Fixed(*f.tj, 1) + " \u00B0C is above tj_max " + Fixed(n.tjMax, 1) + " \u00B0C", false);
    if (n.kind != TreeKind::DataFileLoad) continue;
    const TreeLoadFile& b = run.files[n.file];
    const double assigned = b.file.assignedVcc;
    if (std::fabs(assigned - n.voltage) > 1e-9 * std::max(1.0, std::fabs(n.voltage)))
      add("vcc_mismatch", "ASSIGNED Vcc " + Fixed(assigned, 2) + " V of " + b.file.name + " is not the rail's " +
                              Fixed(n.voltage, 2) + " V", true);
    for (const LineCheckSummary& s : b.checks) {
      const BudgetCheck& c = s.first;
      std::string message = "item " + std::to_string(c.item.value_or(0)) + " " + Cp437ToUtf8(c.part) + ": " + c.message;
      if (s.lines > 1) message += " (and " + std::to_string(s.lines - 1) + (s.lines == 2 ? " more line)" : " more lines)");
      add(c.kind.c_str(), message, true);
    }
  }
}

}  // namespace vlt
