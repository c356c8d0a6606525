// Children before parents: the nodes are in tree order, so a walk from the last
// to the first meets every child before the node it hangs on.
//
// At a load: a DataFile's typical and maximum current are the calculator's sums
// at the rail's voltage and its spread the root of its delta squared; a fixed
// load's spread is max - current (0 without max). At a node that feeds others:
// typical and maximum output current are the sums of its children's input
// currents, and its spread the root of the sum of its children's spreads
// squared, each times that child's current ratio (1 for a load, an LDO and a
// switch, Vout / (Vin x efficiency) for a switcher at its typical load). At
// every node the required output current is typical + spread; its input
// current, powers and loss follow from that current as for the other cases.
#include "budget/tree/tree_figures.h"

#include <cmath>

#include "budget/budget_figures.h"
#include "budget/budget_files.h"
#include "calc/records/display_units.h"
#include "calc/records/calculations.h"

namespace vlt {

namespace {

// What a converter draws from its input (at inputVoltage) for an output current.
CaseFigures Through(const TreeNode& n, double inputVoltage, double currentOut) {
  CaseFigures c;
  c.currentOut = currentOut;
  c.powerOut = n.voltage * currentOut;
  switch (n.kind) {
    case TreeKind::Ldo:
      c.currentIn = currentOut + n.quiescent;
      c.powerIn = inputVoltage * c.currentIn;
      break;
    case TreeKind::Switcher:
      c.powerIn = c.powerOut / EfficiencyAt(n.efficiency, currentOut);
      c.currentIn = c.powerIn / inputVoltage;
      break;
    case TreeKind::Switch:  // passes its input voltage on; its I squared R comes from the input
      c.powerIn = c.powerOut + currentOut * currentOut * n.onResistance;
      c.currentIn = c.powerIn / inputVoltage;
      break;
    default:  // a source: what flows out flows in
      c.currentIn = currentOut;
      c.powerIn = c.powerOut;
      break;
  }
  c.loss = c.powerIn - c.powerOut;
  return c;
}

// A load: what flows in flows out, and it loses nothing.
CaseFigures Drawn(double current, double power) { return CaseFigures{current, current, power, power, 0}; }

void LoadFigures(const TreeRun& run, const TreeNode& n, NodeFigures& f) {
  f.inputVoltage = n.voltage;
  if (n.kind == TreeKind::CurrentLoad) {
    const double max = n.maxCurrent.value_or(n.current);
    f.spread = max - n.current;
    f.typ = Drawn(n.current, n.voltage * n.current);
    f.max = Drawn(max, n.voltage * max);
    f.req = Drawn(n.current + f.spread, n.voltage * (n.current + f.spread));
    return;
  }
  const TreeLoadFile& b = run.files[n.file];
  f.spread = ToUnits(std::sqrt(b.sums.deltaSquared));
  f.typ = Drawn(ToUnits(b.sums.typCurrent), ToUnits(b.sums.typWattage));
  f.max = Drawn(ToUnits(b.sums.maxCurrent), ToUnits(b.sums.maxWattage));
  f.req = Drawn(ToUnits(b.calCurrent), ToUnits(b.calWattage));
}

void FeedingFigures(const TreeRun& run, const TreeNode& n, NodeFigures& f) {
  double typ = 0, max = 0, squares = 0;
  for (int c : n.children) {
    const NodeFigures& child = run.fig[c];
    typ += child.typ.currentIn;
    max += child.max.currentIn;
    squares += (child.ratio * child.spread) * (child.ratio * child.spread);
  }
  f.spread = std::sqrt(squares);
  f.inputVoltage = n.parent >= 0 ? run.tree.nodes[n.parent].voltage : n.voltage;
  f.typ = Through(n, f.inputVoltage, typ);
  f.max = Through(n, f.inputVoltage, max);
  f.req = Through(n, f.inputVoltage, typ + f.spread);
  if (n.kind == TreeKind::Switcher) f.ratio = n.voltage / (f.inputVoltage * EfficiencyAt(n.efficiency, typ));
  if (n.thetaJa) f.tj = run.tree.ambient + *n.thetaJa * f.req.loss;
}

// A source's efficiency (the typical power of the loads below over its own) and, for a
// battery, its runtime at the typical and the required draw.
void SourceFigures(TreeRun& run, int at) {
  const TreeNode& n = run.tree.nodes[at];
  NodeFigures& f = run.fig[at];
  double loads = 0;
  std::vector<int> below = n.children;
  while (!below.empty()) {
    const int i = below.back();
    below.pop_back();
    if (IsLoad(run.tree.nodes[i].kind)) loads += run.fig[i].typ.powerOut;
    below.insert(below.end(), run.tree.nodes[i].children.begin(), run.tree.nodes[i].children.end());
  }
  f.loadPowerTyp = loads;
  if (f.typ.powerOut > 0) f.efficiency = loads / f.typ.powerOut;
  if (!n.capacityMah) return;
  const double ampHours = *n.capacityMah / 1000.0;
  if (f.typ.currentOut > 0) f.runtimeTyp = ampHours / f.typ.currentOut;
  if (f.req.currentOut > 0) f.runtimeReq = ampHours / f.req.currentOut;
}

// One pass over a DataFile's list, while each record is at hand: what it adds to the
// sums (the calculator's LineSums, added in list order as AddFileSums adds them) and
// the checks it fails, by kind, so a million-line file gives one check of each kind
// with its count rather than a million messages.
void SumAndCheck(TreeLoadFile& f) {
  const RecordList& list = f.file.list;
  LineCheckSummary found[4];
  unsigned seen = 0;
  for (const RecordNode* r = list.head; r != nullptr; r = r == list.tail ? nullptr : r->next) {
    const int16_t q = Quantity(*r);
    const double typ = TypIcc(*r, list.kind), max = MaxIcc(*r, list.kind);
    const ProcessingSums s = LineSums(q, typ, max, f.vcc);
    f.sums.typCurrent += s.typCurrent;
    f.sums.maxCurrent += s.maxCurrent;
    f.sums.typWattage += s.typWattage;
    f.sums.maxWattage += s.maxWattage;
    f.sums.chips += s.chips;
    f.sums.deltaSquared += s.deltaSquared;
    const unsigned flags = LineCheckFlags(MaxVcc(*r, list.kind), typ, max, q, f.vcc);
    for (int k = 0; k < 4; ++k) found[k].lines += (flags >> k) & 1u;
    if ((flags & ~seen) == 0) continue;  // no kind met for the first time: the usual case
    for (int k = 0; k < 4; ++k)
      if ((flags & ~seen) & kLineChecks[k]) found[k].first = LineCheckOf(kLineChecks[k], f.file.name, *r, f.vcc);
    seen |= flags;
  }
  ProcessingState p;
  ClearProcessingSums(p);
  p.slotSums[1] = f.sums;
  ComputeSingleResults(p, 1, f.vcc);
  f.calCurrent = p.calCurrent[1];
  f.calWattage = p.calWattage[1];
  if (!f.file.holdsData) return;  // the BlankRecord of an empty list is no line
  for (int k = 0; k < 4; ++k) found[k].flag = kLineChecks[k];
  for (const LineCheckSummary& k : found)
    if (k.lines > 0) f.checks.push_back(k);
}

}  // namespace

double EfficiencyAt(const std::vector<EfficiencyPoint>& curve, double current) {
  if (current <= curve.front().current) return curve.front().efficiency;
  if (current >= curve.back().current) return curve.back().efficiency;
  size_t k = 1;
  while (curve[k].current < current) ++k;
  const EfficiencyPoint& a = curve[k - 1];
  const EfficiencyPoint& b = curve[k];
  return a.efficiency + (b.efficiency - a.efficiency) * (current - a.current) / (b.current - a.current);
}

bool ReadTreeLoads(TreeRun& run, std::string& reason) {
  size_t count = 0;
  for (const TreeNode& n : run.tree.nodes) count += n.kind == TreeKind::DataFileLoad;
  run.files.clear();
  run.files.reserve(count);
  for (TreeNode& n : run.tree.nodes) {
    if (n.kind != TreeKind::DataFileLoad) continue;
    n.file = static_cast<int>(run.files.size());
    TreeLoadFile& f = run.files.emplace_back();
    std::string why;
    if (!ReadDataFile(n.dataFile, f.file, why)) {
      reason = run.tree.path + ":" + std::to_string(n.place.line) + ":" + std::to_string(n.place.column) + ": " +
               n.name + ": " + why;
      return false;
    }
    f.vcc = n.voltage;
    SumAndCheck(f);
  }
  return true;
}

void ComputeTree(TreeRun& run) {
  const std::vector<TreeNode>& nodes = run.tree.nodes;
  run.fig.assign(nodes.size(), NodeFigures{});
  for (size_t k = nodes.size(); k-- > 0;) {
    const TreeNode& n = nodes[k];
    NodeFigures& f = run.fig[k];
    if (IsLoad(n.kind)) LoadFigures(run, n, f);
    else FeedingFigures(run, n, f);
    if (n.currentLimit) f.headroomPct = (*n.currentLimit - f.req.currentOut) / *n.currentLimit * 100.0;
  }
  for (size_t k = 0; k < nodes.size(); ++k)
    if (nodes[k].kind == TreeKind::Source) SourceFigures(run, static_cast<int>(k));
}

}  // namespace vlt
