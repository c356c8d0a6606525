// The figures of a power tree, in three cases: typical (every chip at its TYP
// Icc, every fixed load at its current), maximum (MAX Icc, a fixed load's max)
// and required (typical plus the spread, never above maximum). The typical and
// maximum currents go up through every converter exactly; each converter passes
// up the spread of its input current (what it draws at its required output less
// what it draws at its typical output), and the spreads of the nodes on one
// rail add as a root-sum-square, so the required figure stays the statistical
// estimate up to the source and is one figure along every path.
#pragma once
#include "budget/tree/power_tree.h"

namespace vlt {

// Reads every DataFile the loads name, once each, and works out its budget at each
// rail's voltage it is on (the calculator's sums and vlt-budget's checks). False with
// a reason naming the line.
bool ReadTreeLoads(TreeRun& run, std::string& reason);
// The figures of every node in one mode at one corner. False with a reason naming the
// node when a case has no solution (a switch that cannot carry what it feeds) or a
// figure overflows.
bool ComputeMode(const TreeRun& run, int mode, int corner, ModeFigures& fig, std::string& reason);
// Works out run.modes (at the nominal corner) and run.average. False with a reason.
bool ComputeTree(TreeRun& run, std::string& reason);
// A switcher's efficiency at an output current: the curve interpolated linearly,
// held flat past its ends.
double EfficiencyAt(const std::vector<EfficiencyPoint>& curve, double current);
// The same from curves by input voltage, interpolated linearly between the two
// around vin and held flat outside them.
double EfficiencyAt(const std::vector<EfficiencyCurve>& curves, double vin, double current);
// The checks of the tree in every mode and at every corner (limits, dropout,
// junction temperature, input ranges, undervoltage, a DataFile's Vcc) and of its
// DataFiles, with the waivers, into run.checks. False with a reason when a corner
// cannot be solved.
bool RunTreeChecks(TreeRun& run, std::string& reason);

}  // namespace vlt
