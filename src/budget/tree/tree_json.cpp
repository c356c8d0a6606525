// The json tree: the ambient, every node in tree order with its figures in the
// three cases, and the checks; keys in a fixed order, numbers at ten
// significant digits. With modes, the node's top-level figures are those of the
// first mode, "modes" holds them for every mode by name and "average" the
// modes' weighted average, beside the list of the modes at the top. A figure
// that is not known is null; every figure known is finite.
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

// A node's figures in one mode, into j.
void Figures(Json& j, const TreeNode& n, const NodeFigures& f) {
  j["voltage"] = Significant(f.typ.voltageOut);
  Case(j, "typ", f.typ);
  Case(j, "max", f.max);
  Case(j, "required", f.req);
  j["tj_c"] = Optional(f.tj);
  j["headroom_pct"] = Optional(f.headroomPct);
  if (n.kind == TreeKind::Source) {
    j["efficiency"] = Optional(f.efficiency);
    j["runtime_h_typ"] = Optional(f.runtimeTyp);
    j["runtime_h_required"] = Optional(f.runtimeReq);
  }
}

Json Node(const TreeRun& run, size_t k) {
  const TreeNode& n = run.tree.nodes[k];
  Json j = {{"name", n.name},
            {"kind", TreeKindName(n.kind)},
            {"parent", n.parent >= 0 ? Json(run.tree.nodes[n.parent].name) : Json(nullptr)}};
  Figures(j, n, run.modes[0][k]);
  if (!run.tree.hasModes) return j;
  Json modes = Json::object();
  for (size_t m = 0; m < run.tree.modes.size(); ++m) {
    Json one = Json::object();
    Figures(one, n, run.modes[m][k]);
    modes[run.tree.modes[m].name] = std::move(one);
  }
  j["modes"] = std::move(modes);
  const AverageFigures& a = run.average[k];
  Json average = Json::object();
  Case(average, "typ", a.typ);
  Case(average, "max", a.max);
  Case(average, "required", a.req);
  if (n.kind == TreeKind::Source) {
    average["runtime_h_typ"] = Optional(a.runtimeTyp);
    average["runtime_h_required"] = Optional(a.runtimeReq);
    average["typ_energy_per_cycle_j"] = Significant(a.energyTyp);
    average["max_energy_per_cycle_j"] = Significant(a.energyMax);
    average["required_energy_per_cycle_j"] = Significant(a.energyReq);
  }
  j["average"] = std::move(average);
  return j;
}

Json Check(const TreeRun& run, const TreeCheck& c) {
  Json j = {{"node", run.tree.nodes[c.node].name}, {"kind", c.kind}, {"message", c.message}};
  if (run.tree.hasModes) j["mode"] = c.mode >= 0 ? Json(run.tree.modes[c.mode].name) : Json(nullptr);
  if (run.tree.hasCorners && c.corners != 0) {
    Json corners = Json::array();
    int first = -1;
    for (int k = 0; k < 3; ++k)
      if (c.corners & (1u << k)) {
        corners.push_back(CornerName(k));
        if (first < 0) first = k;
      }
    j["corner"] = CornerName(first);
    j["corners"] = std::move(corners);
  }
  if (c.waiver != nullptr) {
    j["waived"] = true;
    j["reason"] = c.waiver->reason;
  }
  return j;
}

}  // namespace

std::string TreeJson(const TreeRun& run) {
  Json nodes = Json::array(), checks = Json::array();
  for (size_t k = 0; k < run.tree.nodes.size(); ++k) nodes.push_back(Node(run, k));
  for (const TreeCheck& c : run.checks) checks.push_back(Check(run, c));
  Json j = {{"ambient_c", Significant(run.tree.ambient)}};
  if (run.tree.hasModes) {
    Json modes = Json::array();
    for (const TreeMode& m : run.tree.modes)
      modes.push_back({{"name", m.name}, {"seconds", Significant(m.seconds)}, {"share", Significant(m.share)}});
    j["modes"] = std::move(modes);
  }
  j["nodes"] = std::move(nodes);
  j["checks"] = std::move(checks);
  return j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace vlt
