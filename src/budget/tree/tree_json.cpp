// The json tree: the ambient, every node in tree order with its figures in the
// three cases, and the checks; keys in a fixed order, numbers at ten
// significant digits.
#include <nlohmann/json.hpp>

#include "budget/budget_numbers.h"
#include "budget/tree/tree_report.h"

namespace vlt {

namespace {

using Json = nlohmann::ordered_json;

// An unset figure is written as null, so its key is still there for a reader to find.
Json Optional(const std::optional<double>& v) { return v ? Json(Significant(*v)) : Json(nullptr); }

void Case(Json& j, const char* name, const CaseFigures& c) {
  const std::string p(name);
  j[p + "_current_out_a"] = Significant(c.currentOut);
  j[p + "_current_in_a"] = Significant(c.currentIn);
  j[p + "_power_out_w"] = Significant(c.powerOut);
  j[p + "_power_in_w"] = Significant(c.powerIn);
  j[p + "_loss_w"] = Significant(c.loss);
}

// ComputeTree must have run before, as run.fig is read at the node's own index.
Json Node(const TreeRun& run, size_t k) {
  const TreeNode& n = run.tree.nodes[k];
  const NodeFigures& f = run.fig[k];
  Json j = {{"name", n.name},
            {"kind", TreeKindName(n.kind)},
            {"parent", n.parent >= 0 ? Json(run.tree.nodes[n.parent].name) : Json(nullptr)},
            {"voltage", Significant(n.voltage)}};
  Case(j, "typ", f.typ);
  Case(j, "max", f.max);
  Case(j, "required", f.req);
  j["tj_c"] = Optional(f.tj);
  j["headroom_pct"] = Optional(f.headroomPct);
  // Nodes of other kinds leave these three keys out; a source that is no battery has them, with
  // null runtimes.
  if (n.kind == TreeKind::Source) {
    j["efficiency"] = Optional(f.efficiency);
    j["runtime_h_typ"] = Optional(f.runtimeTyp);
    j["runtime_h_required"] = Optional(f.runtimeReq);
  }
  return j;
}

}  // namespace

std::string TreeJson(const TreeRun& run) {
  Json nodes = Json::array(), checks = Json::array();
  for (size_t k = 0; k < run.tree.nodes.size(); ++k) nodes.push_back(Node(run, k));
  // A braced list of pairs that start with a text becomes an object, so each check is one object
  // in the array.
  for (const TreeCheck& c : run.checks) checks.push_back({{"node", c.node}, {"kind", c.kind}, {"message", c.message}});
  const Json j = {{"ambient_c", Significant(run.tree.ambient)}, {"nodes", nodes}, {"checks", checks}};
  // Bytes that are not valid UTF-8, say from a file name, are replaced instead of making dump
  // throw. Other non-ASCII text, such as the degree sign, is written as it is.
  return j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace vlt
