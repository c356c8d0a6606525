// The power tree written out: text (a table of every node's three cases, then
// the checks), json (one object), svg (the tree's picture) and html (one page
// holding the picture, a Pareto chart per rail and the tables). Currents in A,
// powers in W, temperatures in degrees Celsius; all text UTF-8.
#pragma once
#include <string>
#include <vector>

#include "budget/tree/power_tree.h"

namespace vlt {

std::string TreeText(const TreeRun& run);
std::string TreeJson(const TreeRun& run);
std::string TreeSvg(const TreeRun& run);
std::string TreeHtml(const TreeRun& run);
// The headroom class of a node's box: "none" without a limit, "low" within 70 % of its
// limit, "mid" 70 to 90 %, "high" above 90 % and "over" above the limit.
const char* HeadroomClass(const TreeNode& n, const NodeFigures& f);
// The kinds of check that found something at a node, each once, in the order listed.
struct NodeVerdict {
  std::vector<std::string> errors, warnings;
};
// Every node's verdict, by its index.
std::vector<NodeVerdict> VerdictsOf(const TreeRun& run);
// How deep a node hangs below its source (0 for a source).
int TreeDepth(const PowerTree& tree, int node);

}  // namespace vlt
