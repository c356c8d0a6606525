// The checks of a power tree, each made on the required case, in every mode and
// at every corner of the sources' input ranges. Errors: a required output
// current above the node's current_limit, an LDO fed below vout + dropout, a
// switcher fed outside vin_min .. vin_max, a junction above tj_max, a load's
// rail below its vmin. Warnings: a DataFile whose ASSIGNED Vcc is not its
// rail's voltage, and the checks vlt-budget makes of every DataFile's lines.
// A node off in a mode, and everything below an off converter, has no checks
// there. A check found at several corners is listed once, with the message of
// the first; a waiver marks every check of its kind on its node, and a waiver
// that marks none is a warning of its own.
#include <algorithm>
#include <cmath>
#include <map>

#include "budget/budget_figures.h"
#include "budget/escape_unprintable.h"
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

// A check as one corner finds it; rank orders the kinds of one node.
struct Found {
  int rank;
  const char* kind;
  std::string message;
  bool warning;
};

void NodeChecks(const TreeRun& run, const ModeFigures& fig, size_t k, std::vector<Found>& out) {
  const TreeNode& n = run.tree.nodes[k];
  const NodeFigures& f = fig[k];
  if (f.off) return;
  const CaseFigures& r = f.req;
  if (n.currentLimit && Above(r.currentOut, *n.currentLimit))
    out.push_back({0, "over_limit", "required output current " + Fixed(r.currentOut, 3) +
                                        " A is above its current_limit of " + Fixed(*n.currentLimit, 3) + " A", false});
  if (n.kind == TreeKind::Ldo && Above(n.voltage + n.dropout, r.voltageIn))
    out.push_back({1, "dropout", "input " + Fixed(r.voltageIn, 2) + " V is below vout " + Fixed(n.voltage, 2) +
                                     " V + dropout " + Fixed(n.dropout, 2) + " V", false});
  if (n.vinMin && Above(*n.vinMin, r.voltageIn))
    out.push_back({2, "input_range", "input " + Fixed(r.voltageIn, 2) + " V is below its vin_min " + Fixed(*n.vinMin, 2) + " V", false});
  if (n.vinMax && Above(r.voltageIn, *n.vinMax))
    out.push_back({2, "input_range", "input " + Fixed(r.voltageIn, 2) + " V is above its vin_max " + Fixed(*n.vinMax, 2) + " V", false});
  if (f.tj && Above(*f.tj, n.tjMax))
    out.push_back({3, "tj_max", "junction " + Fixed(*f.tj, 1) + " \u00B0C is above tj_max " + Fixed(n.tjMax, 1) + " \u00B0C", false});
  if (n.vmin && Above(*n.vmin, r.voltageOut))
    out.push_back({4, "undervoltage", "rail " + Fixed(r.voltageOut, 2) + " V in the required case is below its vmin " +
                                          Fixed(*n.vmin, 2) + " V", false});
  if (f.budget < 0) return;
  const TreeLoadBudget& b = run.budgets[f.budget];
  const BudgetFile& file = run.files[b.file].file;
  const std::string name = EscapeUnprintable(file.name);
  if (VoltsBelow(file.assignedVcc, n.voltage) || VoltsBelow(n.voltage, file.assignedVcc))
    out.push_back({5, "vcc_mismatch", "ASSIGNED Vcc " + Fixed(file.assignedVcc, 2) + " V of " + name +
                                          " is not the rail's " + Fixed(n.voltage, 2) + " V", true});
  int rank = 6;
  for (const LineCheckSummary& s : b.checks) {
    const BudgetCheck& c = s.first;
    std::string message = "item " + std::to_string(c.item.value_or(0)) + " " + Cp437ToUtf8(c.part) + ": " + c.message;
    if (s.lines > 1) message += " (and " + std::to_string(s.lines - 1) + (s.lines == 2 ? " more line)" : " more lines)");
    out.push_back({rank++, c.kind.c_str(), message, true});
  }
}

}  // namespace

bool RunTreeChecks(TreeRun& run, std::string& reason) {
  const std::vector<TreeNode>& nodes = run.tree.nodes;
  const int corners = run.tree.hasCorners ? 3 : 1;
  for (size_t m = 0; m < run.tree.modes.size(); ++m) {
    std::vector<ModeFigures> at(corners);
    for (int c = 1; c < corners; ++c)
      if (!ComputeMode(run, static_cast<int>(m), c, at[c], reason)) return false;
    for (size_t k = 0; k < nodes.size(); ++k) {
      std::map<int, TreeCheck> merged;  // by rank
      for (int c = 0; c < corners; ++c) {
        std::vector<Found> found;
        NodeChecks(run, c == 0 ? run.modes[m] : at[c], k, found);
        for (Found& f : found) {
          auto [it, fresh] = merged.try_emplace(f.rank);
          TreeCheck& t = it->second;
          if (fresh) t = TreeCheck{static_cast<int>(k), f.kind, std::move(f.message), f.warning, static_cast<int>(m), 0, nullptr};
          t.corners |= 1u << c;
        }
      }
      for (auto& [rank, t] : merged) run.checks.push_back(std::move(t));
    }
  }
  std::vector<std::vector<bool>> used(nodes.size());
  for (size_t k = 0; k < nodes.size(); ++k) used[k].assign(nodes[k].waive.size(), false);
  for (TreeCheck& c : run.checks) {
    const std::vector<Waiver>& w = nodes[c.node].waive;
    for (size_t i = 0; i < w.size(); ++i)
      if (w[i].check == c.kind) {
        c.waiver = &w[i];
        used[c.node][i] = true;
        break;
      }
  }
  for (size_t k = 0; k < nodes.size(); ++k)
    for (size_t i = 0; i < nodes[k].waive.size(); ++i)
      if (!used[k][i]) {
        const Waiver& w = nodes[k].waive[i];
        run.checks.push_back(TreeCheck{static_cast<int>(k), "stale_waiver",
                                       "the waiver of " + w.check + " (" + EscapeUnprintable(w.reason) + ") matches no check",
                                       true, -1, 0, nullptr});
      }
  return true;
}

}  // namespace vlt
