// The figures of a power tree, in three cases: typical (every chip at its TYP
// Icc, every fixed load at its current), maximum (MAX Icc, a fixed load's max)
// and required (typical plus the spread). The typical and maximum currents go
// up through every converter exactly; the spreads of independent loads add as a
// root-sum-square at each node, each scaled by its converter's current ratio
// at the typical load, so the required figure stays the statistical estimate
// up to the source.
#pragma once
#include "budget/tree/power_tree.h"

namespace vlt {

// Reads every DataFile load and works out its budget at its rail's voltage (the
// calculator's sums and vlt-budget's checks). False with a reason naming the line.
bool ReadTreeLoads(TreeRun& run, std::string& reason);
// Works out run.fig from the tree and the loads' budgets.
void ComputeTree(TreeRun& run);
// A switcher's efficiency at an output current: the curve interpolated linearly,
// held flat past its ends.
double EfficiencyAt(const std::vector<EfficiencyPoint>& curve, double current);
// The checks of the tree (limits, dropout, junction temperature, a DataFile's Vcc)
// and of its DataFiles, into run.checks.
void RunTreeChecks(TreeRun& run);

}  // namespace vlt
