// The power tree written out: text (a table of every node's three cases per
// mode, then the checks), json (one object), svg (the tree's picture in one
// mode) and html (one page holding every mode's picture, a Pareto chart per
// rail and the tables). Currents in A, powers in W, temperatures in degrees
// Celsius; all text UTF-8.
#pragma once
#include <string>
#include <vector>

#include "budget/tree/power_tree.h"

namespace vlt {

std::string TreeText(const TreeRun& run);
std::string TreeJson(const TreeRun& run);
// The picture of the tree's figures in one mode (an index into run.modes).
std::string TreeSvg(const TreeRun& run, int mode);
std::string TreeHtml(const TreeRun& run);
// The headroom class of a node's box: "none" without a limit, "low" within 70 % of its
// limit, "mid" 70 to 90 %, "high" above 90 % and "over" above the limit.
const char* HeadroomClass(const TreeNode& n, const NodeFigures& f);
// The kinds of check that found something at a node in one mode, each once, in the
// order listed: errors and warnings that count, and the waived ones apart.
struct NodeVerdict {
  std::vector<std::string> errors, warnings, waived;
};
// Every node's verdict in a mode (an index into run.modes), by its index; the checks of
// no mode (a stale waiver) count in every mode.
std::vector<NodeVerdict> VerdictsOf(const TreeRun& run, int mode);
// How deep a node hangs below its source (0 for a source).
inline int TreeDepth(const PowerTree& tree, int node) { return tree.nodes[node].depth; }
// What a check's line adds after its message: its mode, the corners where it fails and
// a waiver's reason, as "(mode sleep; corners low, high)"; "" when there is none of these.
std::string CheckWhere(const TreeRun& run, const TreeCheck& c);
// "error", "warning" or "waived".
const char* CheckLevel(const TreeCheck& c);

}  // namespace vlt
