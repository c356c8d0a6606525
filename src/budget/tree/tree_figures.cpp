// Each case (typical, maximum, required) is solved on its own, to its fixed point:
// currents go up the tree from the loads (children before parents: the nodes
// are in tree order, so a walk from the last to the first meets every child
// before the node it hangs on), voltages come down from the sources, and the
// two meet where a voltage depends on a current: a load switch drops I x R, an
// LDO in dropout passes its input less its dropout on, and a switcher below
// either draws more at the lower voltage. Trees without either settle in one
// pass.
//
// At a load: a DataFile's typical and maximum current are the calculator's sums
// at the rail's voltage and its required current the calculator's; a fixed
// load's required current is its max (its current without one). At a node that
// feeds others: typical and maximum output current are the sums of its
// children's input currents; its required output current is the typical plus
// the root of the sum of its children's input spreads squared (a single child's
// required input current itself), and never below the typical nor above the
// maximum. Its input current, powers and loss in each case follow from that
// case's output current and voltages by its own rule.
#include "budget/tree/tree_figures.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <new>
#include <thread>

#include "budget/budget_figures.h"
#include "budget/budget_files.h"
#include "calc/records/display_units.h"
#include "calc/records/calculations.h"

namespace vlt {

namespace {

std::string At(const TreeRun& run, const TreeNode& n) {
  return run.tree.path + ":" + std::to_string(n.place.line) + ":" + std::to_string(n.place.column) + ": ";
}

std::string InMode(const TreeRun& run, int mode) {
  return run.tree.hasModes ? " in mode " + run.tree.modes[mode].name : "";
}

// What a converter (or a source) on in this mode draws from its input for an output
// current, at the case's voltages.
CaseFigures Through(const TreeNode& n, double voltageIn, double voltageOut, double currentOut) {
  CaseFigures c;
  c.voltageIn = voltageIn;
  c.voltageOut = voltageOut;
  c.currentOut = currentOut;
  c.powerOut = voltageOut * currentOut;
  switch (n.kind) {
    case TreeKind::Ldo:
    case TreeKind::Switch:  // what flows out flows in, with the part's own quiescent current
      c.currentIn = currentOut + n.quiescent;
      c.powerIn = voltageIn * c.currentIn;
      break;
    case TreeKind::Switcher:
      c.powerIn = c.powerOut / EfficiencyAt(n.efficiency, voltageIn, currentOut);
      c.currentIn = c.powerIn / voltageIn;
      break;
    default:  // a source: what flows out flows in
      c.currentIn = currentOut;
      c.powerIn = c.powerOut;
      break;
  }
  c.loss = c.powerIn - c.powerOut;
  return c;
}

// The output voltage of a node on in this mode from its input voltage and output current.
double VoltageOut(const TreeNode& n, double voltageIn, double currentOut) {
  switch (n.kind) {
    case TreeKind::Ldo: return std::min(n.voltage, std::max(0.0, voltageIn - n.dropout));
    case TreeKind::Switch: return voltageIn - currentOut * n.onResistance;
    case TreeKind::Switcher: return n.voltage;
    default: return voltageIn;  // a load
  }
}

// A node's state in one mode.
enum class State { On, Off, Dark };  // Off: itself; Dark: below an off converter

// What a load on in this mode draws in the three cases, whatever its voltage.
struct LoadDraw {
  double typ = 0, max = 0, req = 0, spread = 0;
  int budget = -1;
};

LoadDraw DrawOf(const TreeRun& run, const LoadMode& m) {
  LoadDraw d;
  if (m.budget >= 0) {
    const TreeLoadBudget& b = run.budgets[m.budget];
    d.budget = m.budget;
    d.spread = ToUnits(std::sqrt(b.sums.deltaSquared));
    d.typ = ToUnits(b.sums.typCurrent);
    d.max = ToUnits(b.sums.maxCurrent);
    d.req = ToUnits(b.calCurrent);
  } else {
    d.typ = m.current;
    d.max = m.maxCurrent.value_or(m.current);
    d.spread = d.max - d.typ;
    d.req = d.typ + d.spread;
  }
  d.req = std::max(d.typ, std::min(d.req, d.max));
  return d;
}

// A load's figures in one case at its rail's voltage: a DataFile's power is the
// calculator's wattage at the rail's set voltage, scaled when the rail is off it.
CaseFigures Drawn(const TreeNode& n, const LoadDraw& d, double current, double watts, double voltage) {
  double power = voltage * current;
  if (d.budget >= 0) power = voltage == n.voltage ? watts : watts * (voltage / n.voltage);
  return CaseFigures{current, current, power, power, 0, voltage, voltage};
}

struct Solver {
  const TreeRun& run;
  int mode, corner;
  ModeFigures& fig;
  std::vector<State> state;
  std::vector<LoadDraw> draw;

  CaseFigures& Case(int k, int c) { return c == 0 ? fig[k].typ : c == 1 ? fig[k].max : fig[k].req; }

  double SourceVoltage(const TreeNode& n) const {
    if (corner == kLow && n.voltageMin) return *n.voltageMin;
    if (corner == kHigh && n.voltageMax) return *n.voltageMax;
    return n.voltage;
  }

  void States() {
    const std::vector<TreeNode>& nodes = run.tree.nodes;
    state.assign(nodes.size(), State::On);
    draw.assign(nodes.size(), LoadDraw{});
    for (size_t k = 0; k < nodes.size(); ++k) {
      const TreeNode& n = nodes[k];
      if (n.parent >= 0 && state[n.parent] != State::On) state[k] = State::Dark;
      else if (IsConverter(n.kind) && n.offIn[mode]) state[k] = State::Off;
      else if (IsLoad(n.kind) && n.modes[mode].off) state[k] = State::Off;
      if (IsLoad(n.kind) && state[k] == State::On) draw[k] = DrawOf(run, n.modes[mode]);
      fig[k].off = state[k] != State::On;
      fig[k].budget = draw[k].budget;
    }
  }

  // The currents of case c up the tree at the voltages of its last pass.
  void Up(int c) {
    const std::vector<TreeNode>& nodes = run.tree.nodes;
    for (size_t i = nodes.size(); i-- > 0;) {
      const int k = static_cast<int>(i);
      const TreeNode& n = nodes[k];
      CaseFigures& f = Case(k, c);
      const double vin = f.voltageIn, vout = f.voltageOut;
      if (state[k] == State::Dark) {
        f = CaseFigures{};
        continue;
      }
      if (IsLoad(n.kind)) {
        if (state[k] == State::Off) {
          f = CaseFigures{0, 0, 0, 0, 0, vin, vout};
          continue;
        }
        const LoadDraw& d = draw[k];
        const TreeLoadBudget* b = d.budget >= 0 ? &run.budgets[d.budget] : nullptr;
        const double current = c == 0 ? d.typ : c == 1 ? d.max : d.req;
        double watts = 0;
        if (b != nullptr)
          watts = c == 0 ? ToUnits(b->sums.typWattage)
                  : c == 1 ? ToUnits(b->sums.maxWattage)
                  : d.req == ToUnits(b->calCurrent) ? ToUnits(b->calWattage) : d.req * n.voltage;
        f = Drawn(n, d, current, watts, vout);
        fig[k].spread = d.spread;
        continue;
      }
      if (state[k] == State::Off) {  // draws its shutdown current, gives nothing
        f = CaseFigures{0, n.shutdown, 0, vin * n.shutdown, vin * n.shutdown, vin, 0};
        continue;
      }
      double current = 0, squares = 0;
      for (int ch : n.children) current += Case(ch, c).currentIn;
      if (c == 2) {
        const double typ = fig[k].typ.currentOut, max = fig[k].max.currentOut;
        for (int ch : n.children) {
          const double s = fig[ch].req.currentIn - fig[ch].typ.currentIn;
          squares += s * s;
        }
        fig[k].spread = std::sqrt(squares);
        const double estimate = n.children.size() == 1 ? fig[n.children[0]].req.currentIn : typ + fig[k].spread;
        current = std::max(typ, std::min(estimate, max));
      }
      f = Through(n, vin, vout, current);
    }
  }

  // The voltages of case c down the tree from the currents of its last pass; true when
  // none moved.
  bool Down(int c) {
    const std::vector<TreeNode>& nodes = run.tree.nodes;
    bool settled = true;
    for (size_t k = 0; k < nodes.size(); ++k) {
      const TreeNode& n = nodes[k];
      CaseFigures& f = Case(static_cast<int>(k), c);
      double vin = 0, vout = 0;
      if (state[k] != State::Dark) {
        vin = n.parent < 0 ? SourceVoltage(n) : Case(n.parent, c).voltageOut;
        vout = n.parent < 0 ? vin : state[k] == State::Off && !IsLoad(n.kind) ? 0 : VoltageOut(n, vin, f.currentOut);
      }
      if (std::fabs(vout - f.voltageOut) > 1e-12 * std::max(1.0, std::fabs(vout)) || vin != f.voltageIn) settled = false;
      f.voltageIn = vin;
      f.voltageOut = vout;
    }
    return settled;
  }

  // Solves case c, from the voltages as set at no current; false when it does not settle.
  bool Solve(int c) {
    Down(c);
    for (int pass = 0; pass < 200; ++pass) {
      Up(c);
      if (Down(c)) return true;
    }
    return false;
  }

  // The switch whose output is the smallest share of its input: where a case that does
  // not settle gives way (a switch passes the most power when it drops half its input).
  int MostDropped(int c) {
    int at = -1;
    double least = 0;
    for (size_t k = 0; k < run.tree.nodes.size(); ++k) {
      const CaseFigures& f = Case(static_cast<int>(k), c);
      if (run.tree.nodes[k].kind != TreeKind::Switch || state[k] != State::On || !(f.voltageIn > 0)) continue;
      const double share = f.voltageOut / f.voltageIn;
      if (at < 0 || !(share >= least)) {
        at = static_cast<int>(k);
        least = share;
      }
    }
    return at;
  }

  // A node that cannot give what the case asks of it: a switch whose drop takes its
  // output to 0 V or below, a switcher fed 0 V; -1 for none.
  int Collapsed(int c) {
    const std::vector<TreeNode>& nodes = run.tree.nodes;
    for (size_t k = 0; k < nodes.size(); ++k) {
      const CaseFigures& f = Case(static_cast<int>(k), c);
      if (state[k] != State::On || !(f.currentOut > 0)) continue;
      if (nodes[k].kind == TreeKind::Switch && !(f.voltageOut > 0)) return static_cast<int>(k);
      if (nodes[k].kind == TreeKind::Switcher && !(f.voltageIn > 0)) return static_cast<int>(k);
    }
    return -1;
  }
};

// The first node, children first, whose figures are not all finite while its
// children's are: where an overflow starts.
int Overflowing(const TreeRun& run, const ModeFigures& fig) {
  auto finite = [](const CaseFigures& c) {
    return std::isfinite(c.currentOut) && std::isfinite(c.currentIn) && std::isfinite(c.powerOut) &&
           std::isfinite(c.powerIn) && std::isfinite(c.loss) && std::isfinite(c.voltageOut);
  };
  const size_t count = run.tree.nodes.size();
  std::vector<bool> ok(count);
  for (size_t k = 0; k < count; ++k) {
    const NodeFigures& f = fig[k];
    ok[k] = finite(f.typ) && finite(f.max) && finite(f.req) && std::isfinite(f.spread) && (!f.tj || std::isfinite(*f.tj)) &&
            (!f.headroomPct || std::isfinite(*f.headroomPct)) && (!f.efficiency || std::isfinite(*f.efficiency));
  }
  for (size_t k = count; k-- > 0;) {
    if (ok[k]) continue;
    const std::vector<int>& below = run.tree.nodes[k].children;
    if (std::all_of(below.begin(), below.end(), [&](int c) { return ok[c]; })) return static_cast<int>(k);
  }
  return -1;
}

// A source's efficiency (the typical power of the loads below over its own) and, for a
// battery, its runtime at the typical and the required draw.
void SourceFigures(const TreeRun& run, int at, NodeFigures& f, const ModeFigures& fig) {
  const TreeNode& n = run.tree.nodes[at];
  double loads = 0;
  std::vector<int> below = n.children;
  while (!below.empty()) {
    const int i = below.back();
    below.pop_back();
    if (IsLoad(run.tree.nodes[i].kind)) loads += fig[i].typ.powerOut;
    below.insert(below.end(), run.tree.nodes[i].children.begin(), run.tree.nodes[i].children.end());
  }
  f.loadPowerTyp = loads;
  if (f.typ.powerOut > 0) f.efficiency = loads / f.typ.powerOut;
  if (!n.capacityMah) return;
  const double ampHours = *n.capacityMah * n.usable / 1000.0;
  if (f.typ.currentOut > 0) f.runtimeTyp = ampHours / f.typ.currentOut;
  if (f.req.currentOut > 0) f.runtimeReq = ampHours / f.req.currentOut;
}

// One pass over a DataFile's list, while each record is at hand: what it adds to the
// sums (the calculator's LineSums, added in list order as AddFileSums adds them) and
// the checks it fails, by kind, so a million-line file gives one check of each kind
// with its count rather than a million messages.
void SumAndCheck(const BudgetFile& file, TreeLoadBudget& f) {
  const RecordList& list = file.list;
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
      if ((flags & ~seen) & kLineChecks[k]) found[k].first = LineCheckOf(kLineChecks[k], file.name, *r, f.vcc);
    seen |= flags;
  }
  ProcessingState p;
  ClearProcessingSums(p);
  p.Of(Slot::First).sums = f.sums;
  ComputeSingleResults(p, Slot::First, f.vcc);
  f.calCurrent = p.Of(Slot::First).calCurrent;
  f.calWattage = p.Of(Slot::First).calWattage;
  if (!file.holdsData) return;  // the BlankRecord of an empty list is no line
  for (int k = 0; k < 4; ++k) found[k].flag = kLineChecks[k];
  for (const LineCheckSummary& k : found)
    if (k.lines > 0) f.checks.push_back(k);
}

// A DataFile's path with its links, "." and ".." resolved, so two ways of naming one file
// read it once; the path itself where it cannot be resolved (the read then reports why).
std::string SameFileKey(const std::string& path) {
  std::error_code error;
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
  return error ? path : canonical.string();
}

// Calls work(i) for every i of [0, count), side by side on up to one thread per
// processor. Running out of memory in one makes the call throw std::bad_alloc, as one
// run would.
void SideBySide(size_t count, const std::function<void(size_t)>& work) {
  const size_t threads = std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
  std::atomic<size_t> next{0};
  std::atomic<bool> outOfMemory{false};
  auto run = [&] {
    for (size_t i = next++; i < count; i = next++) {
      try {
        work(i);
      } catch (const std::bad_alloc&) {
        outOfMemory = true;
      }
    }
  };
  std::vector<std::thread> others;
  for (size_t t = 1; t < threads; ++t) others.emplace_back(run);
  run();
  for (std::thread& t : others) t.join();
  if (outOfMemory) throw std::bad_alloc();
}

}  // namespace

const char* CornerName(int corner) { return corner == kLow ? "low" : corner == kHigh ? "high" : "nominal"; }

double EfficiencyAt(const std::vector<EfficiencyPoint>& curve, double current) {
  if (current <= curve.front().current) return curve.front().efficiency;
  if (current >= curve.back().current) return curve.back().efficiency;
  size_t k = 1;
  while (curve[k].current < current) ++k;
  const EfficiencyPoint& a = curve[k - 1];
  const EfficiencyPoint& b = curve[k];
  return a.efficiency + (b.efficiency - a.efficiency) * (current - a.current) / (b.current - a.current);
}

double EfficiencyAt(const std::vector<EfficiencyCurve>& curves, double vin, double current) {
  if (curves.size() == 1 || vin <= curves.front().vin) return EfficiencyAt(curves.front().points, current);
  if (vin >= curves.back().vin) return EfficiencyAt(curves.back().points, current);
  size_t k = 1;
  while (curves[k].vin < vin) ++k;
  const EfficiencyCurve& a = curves[k - 1];
  const EfficiencyCurve& b = curves[k];
  const double ea = EfficiencyAt(a.points, current), eb = EfficiencyAt(b.points, current);
  return ea + (eb - ea) * (vin - a.vin) / (b.vin - a.vin);
}

bool ReadTreeLoads(TreeRun& run, std::string& reason) {
  // Every distinct DataFile once, with the first load that names it, and every distinct
  // rail voltage it is on once.
  std::map<std::string, int> fileOf;
  std::map<std::pair<int, double>, int> budgetOf;
  std::vector<const LoadMode*> firstUse;
  std::vector<const TreeNode*> firstNode;
  run.files.clear();
  run.budgets.clear();
  for (TreeNode& n : run.tree.nodes) {
    for (LoadMode& m : n.modes) {
      if (m.dataFile.empty() || m.off) continue;
      const auto f = fileOf.emplace(SameFileKey(m.dataFile), static_cast<int>(firstUse.size())).first;
      if (f->second == static_cast<int>(firstUse.size())) {
        firstUse.push_back(&m);
        firstNode.push_back(&n);
      }
      const auto b = budgetOf.emplace(std::make_pair(f->second, n.voltage), static_cast<int>(budgetOf.size())).first;
      if (b->second == static_cast<int>(run.budgets.size())) run.budgets.push_back(TreeLoadBudget{f->second, n.voltage, {}, 0, 0, {}});
      m.budget = b->second;
    }
  }
  // The files are read, and then summed, side by side.
  run.files.resize(firstUse.size());
  std::vector<std::string> why(firstUse.size());
  std::vector<char> read(firstUse.size(), 0);
  SideBySide(firstUse.size(), [&](size_t i) { read[i] = ReadDataFile(firstUse[i]->dataFile, run.files[i].file, why[i]); });
  for (size_t i = 0; i < firstUse.size(); ++i) {
    if (read[i]) continue;
    const TomlPlace at = firstUse[i]->place;
    reason = run.tree.path + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) + ": " + firstNode[i]->name +
             ": " + why[i];
    return false;
  }
  SideBySide(run.budgets.size(), [&](size_t i) { SumAndCheck(run.files[run.budgets[i].file].file, run.budgets[i]); });
  return true;
}

bool ComputeMode(const TreeRun& run, int mode, int corner, ModeFigures& fig, std::string& reason) {
  const std::vector<TreeNode>& nodes = run.tree.nodes;
  fig.assign(nodes.size(), NodeFigures{});
  Solver s{run, mode, corner, fig, {}, {}};
  s.States();
  for (int c = 0; c < 3; ++c) {
    const bool settled = s.Solve(c);
    int at = s.Collapsed(c);
    if (settled && at < 0) continue;
    if (at < 0) at = s.MostDropped(c);
    const TreeNode& n = nodes[at < 0 ? 0 : at];
    const char* why = at < 0                       ? "the tree's figures do not settle"
                      : n.kind == TreeKind::Switch ? "cannot carry what it feeds: I x R takes its output below what it can give"
                                                   : "is fed 0 V and cannot give its output";
    reason = At(run, n) + n.name + ": " + why + " (" + (c == 0 ? "typical" : c == 1 ? "maximum" : "required") +
             " case" + InMode(run, mode) +
             (run.tree.hasCorners ? std::string(" at the ") + CornerName(corner) + " corner" : "") + ")";
    return false;
  }
  for (size_t k = 0; k < nodes.size(); ++k) {
    const TreeNode& n = nodes[k];
    NodeFigures& f = fig[k];
    f.inputVoltage = f.typ.voltageIn;
    if (n.thetaJa && IsConverter(n.kind)) f.tj = run.tree.ambient + *n.thetaJa * f.req.loss;
    if (n.currentLimit) f.headroomPct = (*n.currentLimit - f.req.currentOut) / *n.currentLimit * 100.0;
    if (n.kind == TreeKind::Source) SourceFigures(run, static_cast<int>(k), f, fig);
  }
  const int bad = Overflowing(run, fig);
  if (bad >= 0) {
    reason = At(run, nodes[bad]) + nodes[bad].name + ": its figures overflow" + InMode(run, mode) +
             " (a current or power beyond any number)";
    return false;
  }
  return true;
}

bool ComputeTree(TreeRun& run, std::string& reason) {
  const std::vector<TreeMode>& modes = run.tree.modes;
  run.modes.assign(modes.size(), ModeFigures{});
  for (size_t m = 0; m < modes.size(); ++m)
    if (!ComputeMode(run, static_cast<int>(m), kNominal, run.modes[m], reason)) return false;
  const std::vector<TreeNode>& nodes = run.tree.nodes;
  run.average.assign(nodes.size(), AverageFigures{});
  for (size_t k = 0; k < nodes.size(); ++k) {
    AverageFigures& a = run.average[k];
    for (size_t m = 0; m < modes.size(); ++m) {
      const NodeFigures& f = run.modes[m][k];
      const double share = modes[m].share;
      const std::pair<CaseFigures*, const CaseFigures*> cases[] = {{&a.typ, &f.typ}, {&a.max, &f.max}, {&a.req, &f.req}};
      for (const auto& [sum, c] : cases) {
        sum->currentOut += share * c->currentOut;
        sum->currentIn += share * c->currentIn;
        sum->powerOut += share * c->powerOut;
        sum->powerIn += share * c->powerIn;
        sum->loss += share * c->loss;
      }
      a.energyTyp += modes[m].seconds * f.typ.powerOut;
      a.energyMax += modes[m].seconds * f.max.powerOut;
      a.energyReq += modes[m].seconds * f.req.powerOut;
    }
    const TreeNode& n = nodes[k];
    if (!n.capacityMah) continue;
    const double ampHours = *n.capacityMah * n.usable / 1000.0;
    if (a.typ.currentOut > 0) a.runtimeTyp = ampHours / a.typ.currentOut;
    if (a.req.currentOut > 0) a.runtimeReq = ampHours / a.req.currentOut;
  }
  return true;
}

}  // namespace vlt
