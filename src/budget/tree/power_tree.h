// A power tree: sources, converters fed from a source or another converter, and
// loads on either, each node named by its key in the TOML file. Nodes are kept
// in tree order (every source with what hangs below it, each level in the
// file's order), so a parent always comes before its children. Figures are in
// amperes, volts, watts, joules and degrees Celsius.
//
// A tree has one or more operating modes, each a share of the time; a tree
// without [modes] has one mode without a name. A source may give a range of
// input voltages: the figures shown are at its voltage, and every check is also
// made at the low and the high corner.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "budget/budget_context.h"

namespace vlt {

enum class TreeKind { Source, Ldo, Switcher, Switch, DataFileLoad, CurrentLoad };

// The kind as the json and the pictures name it: "source", "ldo", "switcher", "switch",
// "datafile" or "current".
const char* TreeKindName(TreeKind k);
inline bool IsLoad(TreeKind k) { return k == TreeKind::DataFileLoad || k == TreeKind::CurrentLoad; }
inline bool IsConverter(TreeKind k) { return k == TreeKind::Ldo || k == TreeKind::Switcher || k == TreeKind::Switch; }

// A place in the TOML file, 1-based.
struct TomlPlace {
  int line = 0, column = 0;
};

// One point of a switcher's efficiency curve: at this output current, this efficiency.
struct EfficiencyPoint {
  double current = 0, efficiency = 0;
};

// A switcher's efficiency curve at one input voltage (vin 0 when it holds at every input).
struct EfficiencyCurve {
  double vin = 0;
  std::vector<EfficiencyPoint> points;  // one point for a constant
};

// What a load draws in one mode: off, a fixed current with an optional max, or a DataFile.
struct LoadMode {
  bool off = false;
  double current = 0;
  std::optional<double> maxCurrent;
  std::string dataFile;  // the host path it is read from; empty for a fixed current
  TomlPlace place;       // where it is given
  int budget = -1;       // a DataFile: index into TreeRun::budgets
};

// A check a node is allowed to fail, with why.
struct Waiver {
  std::string check, reason;
  TomlPlace place;
};

struct TreeNode {
  std::string name;
  TreeKind kind = TreeKind::Source;
  TomlPlace place;             // the node's table
  std::string parentName;      // `from` of a converter, `on` of a load
  TomlPlace parentPlace;
  int parent = -1;             // index into PowerTree::nodes; -1 for a source
  std::vector<int> children;   // in the file's order
  int depth = 0;               // below its source
  double voltage = 0;          // a source's voltage, a converter's vout, a load's (and a switch's) rail as set
  std::optional<double> voltageMin, voltageMax;  // a source's range of input voltages
  std::optional<double> currentLimit;
  std::optional<double> capacityMah;           // a battery
  double usable = 1;                           // the share of its capacity a battery gives
  double dropout = 0, quiescent = 0;           // an LDO; a switch's quiescent too
  std::vector<EfficiencyCurve> efficiency;     // a switcher: by rising input voltage
  std::optional<double> vinMin, vinMax;        // a switcher's input range
  double onResistance = 0;                     // a load switch
  std::optional<double> thetaJa;
  double tjMax = 125;
  std::vector<bool> offIn;                     // a converter: off in each mode
  double shutdown = 0;                         // what an off converter draws (A)
  std::optional<double> vmin;                  // a load's lowest supply
  std::vector<LoadMode> modes;                 // a load: what it draws in each mode
  std::vector<Waiver> waive;
};

struct TreeMode {
  std::string name;  // "" in a tree without [modes]
  double seconds = 1, share = 1;
};

struct PowerTree {
  std::string path;  // the TOML file as given
  double ambient = 25;
  bool hasModes = false;         // the file has [modes]
  std::vector<TreeMode> modes;   // at least one
  bool hasCorners = false;       // a source gives voltage_min or voltage_max
  std::vector<TreeNode> nodes;
};

// One case's figures at a node: what flows out of it and into it, what it loses and
// the voltages on either side.
struct CaseFigures {
  double currentOut = 0, currentIn = 0, powerOut = 0, powerIn = 0, loss = 0;
  double voltageIn = 0, voltageOut = 0;
};

struct NodeFigures {
  CaseFigures typ, max, req;
  double inputVoltage = 0;  // the parent's voltage as set; a source's and a load's own
  double spread = 0;        // of the output current: the root-sum-square of the children's input spreads
  bool off = false;         // off in this mode: itself, or a converter above it
  int budget = -1;          // a DataFile load on in this mode: index into TreeRun::budgets
  std::optional<double> tj, headroomPct;
  std::optional<double> efficiency, runtimeTyp, runtimeReq;  // a source
  double loadPowerTyp = 0;  // the typical power of the loads below (a source)
};

// The figures of every node in one mode at one corner.
using ModeFigures = std::vector<NodeFigures>;

// A node's figures over all modes: each case's currents and powers weighted by the
// modes' shares, a battery's runtime over that draw and a source's energy per cycle.
struct AverageFigures {
  CaseFigures typ, max, req;
  std::optional<double> runtimeTyp, runtimeReq;
  double energyTyp = 0, energyMax = 0, energyReq = 0;  // J per cycle
};

// One kind of check over the lines of a DataFile load: how many lines fail it, and the
// first of them as vlt-budget lists it.
struct LineCheckSummary {
  unsigned flag = 0;
  int64_t lines = 0;
  BudgetCheck first;
};

// A DataFile as read, once however many loads name it.
struct TreeLoadFile {
  BudgetFile file;
};

// A DataFile's budget at one rail's voltage: the calculator's sums (mA, mW) with the
// calculated required current and wattage, and its lines' checks by kind.
struct TreeLoadBudget {
  int file = 0;  // index into TreeRun::files
  double vcc = 0;
  ProcessingSums sums;
  double calCurrent = 0, calWattage = 0;
  std::vector<LineCheckSummary> checks;
};

// The corners of a source's input range: the figures are shown at the nominal one.
enum TreeCorner { kNominal = 0, kLow = 1, kHigh = 2 };
const char* CornerName(int corner);

struct TreeCheck {
  int node = 0;
  std::string kind, message;  // the message at the first corner where it fails
  bool warning = false;       // fails the run only with --strict
  int mode = -1;              // -1 for a check of no mode (a stale waiver)
  unsigned corners = 0;       // bit c: fails at corner c
  const Waiver* waiver = nullptr;  // waived: listed, but fails nothing
};

// The whole tree run: the tree, its DataFiles, the figures of every node in every
// mode, their average and the checks.
struct TreeRun {
  PowerTree tree;
  std::vector<TreeLoadFile> files;
  std::vector<TreeLoadBudget> budgets;
  std::vector<ModeFigures> modes;       // at the nominal corner, one per mode
  std::vector<AverageFigures> average;  // one per node
  std::vector<TreeCheck> checks;
};

}  // namespace vlt
