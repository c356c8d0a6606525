// The html page: one self-contained file (its style inline, no script, no font
// or image from anywhere), so it opens on a machine without a network. It holds
// the tree's picture, the table of every node's figures (each cell's class is
// the json key of its figure; the efficiency, in percent, is efficiency_pct),
// the checks and a Pareto chart per rail that DataFiles hang on.
#include "budget/tree/markup.h"
#include "budget/tree/pareto_chart.h"
#include "budget/tree/tree_report.h"
#include "platform/number_format.h"

namespace vlt {

namespace {

// The low, mid, high and over rules hang on the row's class but colour just its name cell, so the
// figures stay plain.
const char* const kStyle =
    "body{font-family:Helvetica,Arial,sans-serif;margin:24px;color:#222}"
    "table{border-collapse:collapse;margin:12px 0}"
    "th,td{border:1px solid #ccc;padding:3px 8px;font-size:13px}"
    "td.num{text-align:right;font-variant-numeric:tabular-nums}"
    "tr.low td.name{background:#c8e6c9}tr.mid td.name{background:#fff59d}"
    "tr.high td.name{background:#ffcc80}tr.over td.name{background:#ef9a9a}"
    "svg{max-width:100%;height:auto}";

// Fixed decimals keep the digits of a column lined up under its right alignment.
std::string Num(double v, int decimals) { return FormatFixed(v, 0, decimals); }

// Escapes the text, so callers pass it raw; the key goes in as it is and must be a plain class
// name. Unless number is false, the class num is added, which the style aligns to the right.
std::string Cell(const char* key, const std::string& text, bool number = true) {
  return std::string("<td class=\"") + key + (number ? " num" : "") + "\">" + XmlEscape(text) + "</td>";
}
// A figure that does not apply gives an empty cell rather than none, so the later cells of the row
// stay under their headings.
std::string Cell(const char* key, const std::optional<double>& v, int decimals) {
  return Cell(key, v ? Num(*v, decimals) : "");
}

// The picture without the XML prolog and doctype a page does not want.
std::string InlineSvg(const std::string& svg) {
  // A text without an svg element is passed on whole.
  const size_t at = svg.find("<svg");
  return at == std::string::npos ? svg : svg.substr(at);
}

void NodeTable(std::string& h, const TreeRun& run) {
  // The headings must keep the order of the cells written below: 4 for the node, 5 for each of the
  // 3 cases and 5 at the end, 24 in all.
  h += "<h2>Nodes</h2>\n<table id=\"nodes\">\n<thead><tr><th>name</th><th>kind</th><th>parent</th><th>V</th>";
  for (const char* c : {"typical", "maximum", "required"})
    h += std::string("<th>") + c + " I out A</th><th>" + c + " I in A</th><th>" + c + " P out W</th><th>" + c +
         " P in W</th><th>" + c + " loss W</th>";
  h += "<th>Tj \u00B0C</th><th>headroom %</th><th>efficiency %</th><th>runtime h typical</th><th>runtime h required</th></tr></thead>\n<tbody>\n";
  for (size_t k = 0; k < run.tree.nodes.size(); ++k) {
    const TreeNode& n = run.tree.nodes[k];
    const NodeFigures& f = run.fig[k];
    // HeadroomClass picks the row's class, which the style turns into the colour of the name cell.
    h += std::string("<tr class=\"") + HeadroomClass(n, f) + "\">" + Cell("name", n.name, false) +
         Cell("kind", TreeKindName(n.kind), false) + Cell("parent", n.parent >= 0 ? run.tree.nodes[n.parent].name : "", false) +
         Cell("voltage", Num(n.voltage, 2));
    // These prefixes make the class names, so they follow the json keys (typ, max) and not the
    // headings (typical, maximum). Their order must match that of the headings.
    const std::pair<const char*, const CaseFigures*> cases[] = {{"typ", &f.typ}, {"max", &f.max}, {"required", &f.req}};
    for (const auto& [p, c] : cases) {
      const std::string pre(p);
      h += Cell((pre + "_current_out_a").c_str(), Num(c->currentOut, 4)) + Cell((pre + "_current_in_a").c_str(), Num(c->currentIn, 4)) +
           Cell((pre + "_power_out_w").c_str(), Num(c->powerOut, 4)) + Cell((pre + "_power_in_w").c_str(), Num(c->powerIn, 4)) +
           Cell((pre + "_loss_w").c_str(), Num(c->loss, 4));
    }
    // Kept as a fraction in the figures and shown in percent: 0.85 becomes 85.0. Unset stays unset
    // and gives an empty cell.
    std::optional<double> efficiency;
    if (f.efficiency) efficiency = *f.efficiency * 100;
    h += Cell("tj_c", f.tj, 1) + Cell("headroom_pct", f.headroomPct, 1) + Cell("efficiency_pct", efficiency, 1) +
         Cell("runtime_h_typ", f.runtimeTyp, 2) + Cell("runtime_h_required", f.runtimeReq, 2) + "</tr>\n";
  }
  h += "</tbody>\n</table>\n";
}

void CheckTable(std::string& h, const TreeRun& run) {
  h += "<h2>Checks</h2>\n";
  // The paragraph carries the same id as the table, so an element called checks is on the page
  // either way.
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

// A chart for every node with DataFile loads on it.
void ParetoCharts(std::string& h, const TreeRun& run) {
  for (size_t k = 0; k < run.tree.nodes.size(); ++k) {
    const TreeNode& n = run.tree.nodes[k];
    // The DataFiles on one node share one list, so their lines are ranked together against that
    // node's spread and required current. Fixed loads and converters on the same node count in
    // those two figures but get no bar, so the bars then add up to less than 100 %.
    std::vector<ParetoBar> bars;
    for (int c : n.children) {
      const TreeNode& child = run.tree.nodes[c];
      if (child.kind == TreeKind::DataFileLoad) AddParetoBars(run.files[child.file].file, run.fig[k].spread, bars);
    }
    // Also skips a node whose DataFiles are all empty, as these append no bars.
    if (bars.empty()) continue;
    // The chart's title is passed with the raw name because ParetoSvg escapes it; escaping it here
    // too would show the entities as text.
    h += "<section class=\"pareto\" data-rail=\"" + XmlEscape(n.name) + "\">\n<h2>Rail " + XmlEscape(n.name) +
         "</h2>\n" + ParetoSvg("Rail " + n.name + " (" + Num(n.voltage, 2) + " V): chips by share of its required current",
                               std::move(bars), run.fig[k].req.currentOut) +
         "</section>\n";
  }
}

}  // namespace

// Reads run without working anything out: ComputeTree must have filled run.fig, with one entry per
// node, and RunTreeChecks run.checks. Without the latter the page would say that there are no
// checks.
std::string TreeHtml(const TreeRun& run) {
  const std::string title = "Power tree " + run.tree.path;
  std::string h = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + XmlEscape(title) +
                  "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n<h1>" + XmlEscape(title) + "</h1>\n" +
                  "<p>Ambient " + Num(run.tree.ambient, 1) + " \u00B0C. Typical: every chip at its TYP Icc; maximum: at its "
                  "MAX Icc; required: typical plus the root-sum-square of the spreads.</p>\n";
  // The picture is markup already and goes in unescaped.
  h += "<section id=\"tree\">\n" + InlineSvg(TreeSvg(run)) + "</section>\n";
  NodeTable(h, run);
  CheckTable(h, run);
  ParetoCharts(h, run);
  return h + "</body>\n</html>\n";
}

}  // namespace vlt
