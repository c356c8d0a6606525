// The Pareto chart of a rail: its chips by their share of the rail's required
// current, largest first, with the cumulative share as a line. A line's share
// is its typical current plus its part of the rail's spread, the line's
// squared spread over the rail's spread (these parts add up to the spread),
// over the rail's required current; so the bars of a rail fed by DataFiles
// alone add up to 100 %.
#pragma once
#include <string>
#include <vector>

#include "budget/budget_context.h"

namespace vlt {

struct ParetoBar {
  std::string label;  // UTF-8: "PART (item N)"
  double current = 0; // A: the line's part of the required current
};

// Appends a bar for every line of a DataFile whose rail has this spread (A).
void AddParetoBars(const BudgetFile& f, double railSpread, std::vector<ParetoBar>& bars);
// The chart as a standalone SVG document: one rect of class "bar" per bar.
std::string ParetoSvg(const std::string& title, std::vector<ParetoBar> bars, double requiredCurrent);
// `vlt-budget FILE.DAT --format svg`: the chart of the budget's DataFiles.
std::string BudgetParetoSvg(const BudgetContext& c);

}  // namespace vlt
