// The Pareto chart of a rail: what it feeds by its share of the rail's
// required current, largest first, with the cumulative share as a line. A
// share is a part's typical current plus its part of the rail's spread (the
// rail's required current less its typical), in proportion to the part's own
// spread squared; so the bars of a rail add up to its required current, 100 %.
#pragma once
#include <string>
#include <vector>

#include "budget/budget_context.h"

namespace vlt {

// One thing a rail feeds: a DataFile line, a fixed load, a converter; currents in A.
struct RailShare {
  std::string label;   // UTF-8: "PART (item N)", "NAME (KIND)"
  double typ = 0;      // its typical current
  double squared = 0;  // its spread squared (A squared)
};

struct ParetoBar {
  std::string label;  // UTF-8
  double current = 0; // A: the part's share of the required current
};

// Appends a share for every line of a DataFile.
void AddLineShares(const BudgetFile& f, std::vector<RailShare>& shares);
// The bars of a rail's shares, whose spread (required less typical current, A) is this.
std::vector<ParetoBar> SharedBars(const std::vector<RailShare>& shares, double spread);
// The chart as a standalone SVG document: one rect of class "bar" per bar, each bar
// labelled with its part and its current while there are few enough to read; the
// picture grows to hold every label.
std::string ParetoSvg(const std::string& title, std::vector<ParetoBar> bars, double requiredCurrent);
// `vlt-budget FILE.DAT --format svg`: the chart of the budget's DataFiles.
std::string BudgetParetoSvg(const BudgetContext& c);

}  // namespace vlt
