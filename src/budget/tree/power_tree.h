// A power tree: sources, converters fed from a source or another converter, and
// loads on either, each node named by its key in the TOML file. Nodes are kept
// in tree order (every source with what hangs below it, each level in the
// file's order), so a parent always comes before its children. Figures are in
// amperes, volts, watts and degrees Celsius.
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

// A place in the TOML file, 1-based.
struct TomlPlace {
  int line = 0, column = 0;
};

// One point of a switcher's efficiency curve: at this output current, this efficiency.
struct EfficiencyPoint {
  double current = 0, efficiency = 0;
};

struct TreeNode {
  std::string name;
  TreeKind kind = TreeKind::Source;
  TomlPlace place;             // the node's table
  std::string parentName;      // `from` of a converter, `on` of a load
  TomlPlace parentPlace;
  int parent = -1;             // index into PowerTree::nodes; -1 for a source
  std::vector<int> children;   // in the file's order
  double voltage = 0;          // a source's voltage, a converter's vout, a load's rail
  std::optional<double> currentLimit;
  std::optional<double> capacityMah;           // a battery
  double dropout = 0, quiescent = 0;           // an LDO
  std::vector<EfficiencyPoint> efficiency;     // a switcher: one point for a constant
  double onResistance = 0;                     // a load switch
  std::optional<double> thetaJa;
  double tjMax = 125;
  std::string dataFile;                        // a DataFile load: the host path it is read from
  double current = 0;                          // a fixed load
  std::optional<double> maxCurrent;
  int file = -1;                               // a DataFile load: index into TreeRun::files
};

struct PowerTree {
  std::string path;  // the TOML file as given
  double ambient = 25;
  std::vector<TreeNode> nodes;
};

// One case's figures at a node: what flows out of it and into it, and what it loses.
struct CaseFigures {
  double currentOut = 0, currentIn = 0, powerOut = 0, powerIn = 0, loss = 0;
};

struct NodeFigures {
  CaseFigures typ, max, req;
  double inputVoltage = 0;  // the parent's voltage; a source's and a load's own
  double spread = 0;        // of the output current: req is typ plus it
  double ratio = 1;         // input spread per output spread (the current ratio at typical load)
  std::optional<double> tj, headroomPct;
  std::optional<double> efficiency, runtimeTyp, runtimeReq;  // a source
  double loadPowerTyp = 0;  // the typical power of the loads below (a source)
};

// One kind of check over the lines of a DataFile load: how many lines fail it, and the
// first of them as vlt-budget lists it.
struct LineCheckSummary {
  unsigned flag = 0;
  int64_t lines = 0;
  BudgetCheck first;
};

// A DataFile load as read: the file, the calculator's sums at its rail's voltage (mA, mW)
// with the calculated required current and wattage, and its lines' checks by kind.
struct TreeLoadFile {
  BudgetFile file;
  double vcc = 0;
  ProcessingSums sums;
  double calCurrent = 0, calWattage = 0;
  std::vector<LineCheckSummary> checks;
};

struct TreeCheck {
  std::string node, kind, message;
  bool warning = false;  // fails the run only with --strict
};

// The whole tree run: the tree, its DataFile loads, the figures of every node and
// the checks.
struct TreeRun {
  PowerTree tree;
  std::vector<TreeLoadFile> files;
  std::vector<NodeFigures> fig;  // one per node
  std::vector<TreeCheck> checks;
};

}  // namespace vlt
