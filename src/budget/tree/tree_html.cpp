// The html page: one self-contained file (its style inline, no script, no font
// or image from anywhere), so it opens on a machine without a network. It holds
// the tree's picture, the table of every node's figures (each cell's class is
// the json key of its figure; the efficiency, in percent, is efficiency_pct),
// the checks and a Pareto chart per rail: of every node that feeds anything.
#include "budget/tree/markup.h"
#include "budget/tree/pareto_chart.h"
#include "budget/tree/tree_report.h"
#include "platform/number_format.h"

namespace vlt {

namespace {

const char* const kStyle =
    "body{font-family:Helvetica,Arial,sans-serif;margin:24px;color:#222}"
    "table{border-collapse:collapse;margin:12px 0;max-width:100%}"
    "th,td{border:1px solid #ccc;padding:3px 6px;font-size:13px}"
    "th{font-weight:600;background:#f5f5f5}"
    "td.num{text-align:right;font-variant-numeric:tabular-nums;white-space:nowrap}"
    "td.name,td.parent,td.message{overflow-wrap:anywhere}"
    "tr.low td.name{background:#c8e6c9}tr.mid td.name{background:#fff59d}"
    "tr.high td.name{background:#ffcc80}tr.over td.name{background:#ef9a9a}"
    "tr.error td.name{border-left:4px solid #d32f2f}tr.warning td.name{border-left:4px solid #f57c00}"
    "tbody.node{border-top:2px solid #999}"
    "svg{max-width:100%;height:auto}";

std::string Num(double v, int decimals) { return FormatFixed(v, 0, decimals); }

std::string Cell(const char* key, const std::string& text, bool number = true, int rows = 1) {
  return std::string("<td class=\"") + key + (number ? " num" : "") + "\"" +
         (rows > 1 ? " rowspan=\"" + std::to_string(rows) + "\"" : "") + ">" + XmlEscape(text) + "</td>";
}
std::string Cell(const char* key, const std::optional<double>& v, int decimals, int rows) {
  return Cell(key, v ? Num(*v, decimals) : "", true, rows);
}

// The picture without the XML prolog and doctype a page does not want.
std::string InlineSvg(const std::string& svg) {
  const size_t at = svg.find("<svg");
  return at == std::string::npos ? svg : svg.substr(at);
}

// The table of every node's figures, the three cases on three rows of a node's own
// body, so that it fits a window 1280 pixels wide; the node's name, kind, parent and
// voltage, and what is known of it once, span its three rows. Each figure's cell has
// its json key as its class.
void NodeTable(std::string& h, const TreeRun& run, const std::vector<NodeFigures>& figures, const std::string& id) {
  h += "<table id=\"" + XmlEscape(id) + "\">\n<thead><tr><th>name</th><th>kind</th><th>parent</th><th>V</th><th>case</th>"
       "<th>I out A</th><th>I in A</th><th>P out W</th><th>P in W</th><th>loss W</th><th>Tj \u00B0C</th>"
       "<th>headroom %</th><th>efficiency %</th><th>runtime h typical</th><th>runtime h required</th></tr></thead>\n";
  const std::vector<NodeVerdict> verdicts = VerdictsOf(run);
  for (size_t k = 0; k < run.tree.nodes.size(); ++k) {
    const TreeNode& n = run.tree.nodes[k];
    const NodeFigures& f = figures[k];
    const NodeVerdict& verdict = verdicts[k];
    const char* flag = !verdict.errors.empty() ? " error" : !verdict.warnings.empty() ? " warning" : "";
    h += "<tbody class=\"node\">\n";
    const std::pair<const char*, const CaseFigures*> cases[] = {{"typ", &f.typ}, {"max", &f.max}, {"required", &f.req}};
    bool first = true;
    for (const auto& [p, c] : cases) {
      const std::string pre(p);
      h += first ? std::string("<tr class=\"") + HeadroomClass(n, f) + flag + "\">" + Cell("name", n.name, false, 3) +
                       Cell("kind", TreeKindName(n.kind), false, 3) +
                       Cell("parent", n.parent >= 0 ? run.tree.nodes[n.parent].name : "", false, 3) +
                       Cell("voltage", Num(n.voltage, 2), true, 3)
                 : std::string("<tr>");
      h += Cell("case", pre == "typ" ? "typical" : pre == "max" ? "maximum" : "required", false) +
           Cell((pre + "_current_out_a").c_str(), Num(c->currentOut, 4)) +
           Cell((pre + "_current_in_a").c_str(), Num(c->currentIn, 4)) +
           Cell((pre + "_power_out_w").c_str(), Num(c->powerOut, 4)) +
           Cell((pre + "_power_in_w").c_str(), Num(c->powerIn, 4)) + Cell((pre + "_loss_w").c_str(), Num(c->loss, 4));
      if (first) {
        std::optional<double> efficiency;
        if (f.efficiency) efficiency = *f.efficiency * 100;
        h += Cell("tj_c", f.tj, 1, 3) + Cell("headroom_pct", f.headroomPct, 1, 3) +
             Cell("efficiency_pct", efficiency, 1, 3) + Cell("runtime_h_typ", f.runtimeTyp, 2, 3) +
             Cell("runtime_h_required", f.runtimeReq, 2, 3);
      }
      h += "</tr>\n";
      first = false;
    }
    h += "</tbody>\n";
  }
  h += "</table>\n";
}

void CheckTable(std::string& h, const TreeRun& run) {
  h += "<h2>Checks</h2>\n";
  if (run.checks.empty()) {
    h += "<p id=\"checks\">None.</p>\n";
    return;
  }
  h += "<table id=\"checks\">\n<thead><tr><th>node</th><th>level</th><th>kind</th><th>message</th></tr></thead>\n<tbody>\n";
  for (const TreeCheck& c : run.checks)
    h += "<tr>" + Cell("node", c.node, false) + Cell("level", c.warning ? "warning" : "error", false) +
         Cell("kind", c.kind, false) + Cell("message", c.message, false) + "</tr>\n";
  h += "</tbody>\n</table>\n";
}

// The shares of what a node feeds: every line of its DataFile loads, and every other
// load and converter at its input current, its spread being its required input current
// less its typical.
std::vector<RailShare> RailShares(const TreeRun& run, size_t k) {
  std::vector<RailShare> shares;
  for (int c : run.tree.nodes[k].children) {
    const TreeNode& child = run.tree.nodes[c];
    const CaseFigures &typ = run.fig[c].typ, &req = run.fig[c].req;
    if (child.kind == TreeKind::DataFileLoad) {
      AddLineShares(run.files[child.file].file, shares);
      continue;
    }
    const double spread = req.currentIn - typ.currentIn;
    shares.push_back({child.name + " (" + TreeKindName(child.kind) + ")", typ.currentIn, spread * spread});
  }
  return shares;
}

// A chart for every node that feeds anything.
void ParetoCharts(std::string& h, const TreeRun& run) {
  for (size_t k = 0; k < run.tree.nodes.size(); ++k) {
    const TreeNode& n = run.tree.nodes[k];
    const NodeFigures& f = run.fig[k];
    const std::vector<RailShare> shares = RailShares(run, k);
    if (shares.empty()) continue;
    h += "<section class=\"pareto\" data-rail=\"" + XmlEscape(n.name) + "\">\n<h2>Rail " + XmlEscape(n.name) +
         "</h2>\n" +
         ParetoSvg("Rail " + n.name + " (" + Num(n.voltage, 2) + " V): what it feeds by share of its required current",
                   SharedBars(shares, f.req.currentOut - f.typ.currentOut), f.req.currentOut) +
         "</section>\n";
  }
}

}  // namespace

std::string TreeHtml(const TreeRun& run) {
  const std::string title = "Power tree " + run.tree.path;
  std::string h = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + XmlEscape(title) +
                  "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n<h1>" + XmlEscape(title) + "</h1>\n" +
                  "<p>Ambient " + Num(run.tree.ambient, 1) + " \u00B0C. Typical: every chip at its TYP Icc; maximum: at its "
                  "MAX Icc; required: typical plus the root-sum-square of the spreads.</p>\n";
  h += "<section id=\"tree\">\n" + InlineSvg(TreeSvg(run)) + "</section>\n";
  h += "<h2>Nodes</h2>\n";
  NodeTable(h, run, run.fig, "nodes");
  CheckTable(h, run);
  ParetoCharts(h, run);
  return h + "</body>\n</html>\n";
}

}  // namespace vlt
