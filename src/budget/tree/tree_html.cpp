// The html page: one self-contained file (its style inline, no script, no font
// or image from anywhere), so it opens on a machine without a network. It holds
// the tree's picture, the table of every node's figures (each cell's class is
// the json key of its figure; the efficiency, in percent, is efficiency_pct),
// the checks and a Pareto chart per rail that DataFiles hang on. With modes it
// holds these for each mode in a section of its own (data-mode its name), then
// the table of the modes' average and the checks of no mode.
#include "budget/escape_unprintable.h"
#include "budget/tree/markup.h"
#include "budget/tree/pareto_chart.h"
#include "budget/tree/tree_report.h"
#include "platform/number_format.h"

namespace vlt {

namespace {

const char* const kStyle =
    "body{font-family:Helvetica,Arial,sans-serif;margin:24px;color:#222}"
    "table{border-collapse:collapse;margin:12px 0}"
    "th,td{border:1px solid #ccc;padding:3px 8px;font-size:13px}"
    "td.num{text-align:right;font-variant-numeric:tabular-nums}"
    "tr.low td.name{background:#c8e6c9}tr.mid td.name{background:#fff59d}"
    "tr.high td.name{background:#ffcc80}tr.over td.name{background:#ef9a9a}"
    "svg{max-width:100%;height:auto}";

std::string Num(double v, int decimals) { return FormatFixed(v, 0, decimals); }

std::string Cell(const char* key, const std::string& text, bool number = true) {
  return std::string("<td class=\"") + key + (number ? " num" : "") + "\">" + XmlEscape(text) + "</td>";
}
std::string Cell(const char* key, const std::optional<double>& v, int decimals) {
  return Cell(key, v ? Num(*v, decimals) : "");
}

// The cells of the three cases, by their json keys.
void CaseCells(std::string& h, const CaseFigures& typ, const CaseFigures& max, const CaseFigures& req) {
  const std::pair<const char*, const CaseFigures*> cases[] = {{"typ", &typ}, {"max", &max}, {"required", &req}};
  for (const auto& [p, c] : cases) {
    const std::string pre(p);
    h += Cell((pre + "_current_out_a").c_str(), Num(c->currentOut, 4)) + Cell((pre + "_current_in_a").c_str(), Num(c->currentIn, 4)) +
         Cell((pre + "_power_out_w").c_str(), Num(c->powerOut, 4)) + Cell((pre + "_power_in_w").c_str(), Num(c->powerIn, 4)) +
         Cell((pre + "_loss_w").c_str(), Num(c->loss, 4));
  }
}

std::string CaseHeads() {
  std::string h;
  for (const char* c : {"typical", "maximum", "required"})
    h += std::string("<th>") + c + " I out A</th><th>" + c + " I in A</th><th>" + c + " P out W</th><th>" + c +
         " P in W</th><th>" + c + " loss W</th>";
  return h;
}

// The picture without the XML prolog and doctype a page does not want.
std::string InlineSvg(const std::string& svg) {
  const size_t at = svg.find("<svg");
  return at == std::string::npos ? svg : svg.substr(at);
}

// The table of every node's figures in one mode; its id "nodes" without modes.
void NodeTable(std::string& h, const TreeRun& run, int mode) {
  const ModeFigures& fig = run.modes[mode];
  h += run.tree.hasModes ? "<h3>Nodes</h3>\n<table class=\"nodes\" data-mode=\"" + XmlEscape(run.tree.modes[mode].name) + "\">"
                         : std::string("<h2>Nodes</h2>\n<table id=\"nodes\">");
  h += "\n<thead><tr><th>name</th><th>kind</th><th>parent</th><th>V</th>";
  h += CaseHeads() + "<th>Tj \u00B0C</th><th>headroom %</th><th>efficiency %</th><th>runtime h typical</th><th>runtime h required</th></tr></thead>\n<tbody>\n";
  for (size_t k = 0; k < run.tree.nodes.size(); ++k) {
    const TreeNode& n = run.tree.nodes[k];
    const NodeFigures& f = fig[k];
    h += std::string("<tr class=\"") + HeadroomClass(n, f) + "\">" + Cell("name", n.name, false) +
         Cell("kind", TreeKindName(n.kind), false) + Cell("parent", n.parent >= 0 ? run.tree.nodes[n.parent].name : "", false) +
         Cell("voltage", Num(f.typ.voltageOut, 2));
    CaseCells(h, f.typ, f.max, f.req);
    std::optional<double> efficiency;
    if (f.efficiency) efficiency = *f.efficiency * 100;
    h += Cell("tj_c", f.tj, 1) + Cell("headroom_pct", f.headroomPct, 1) + Cell("efficiency_pct", efficiency, 1) +
         Cell("runtime_h_typ", f.runtimeTyp, 2) + Cell("runtime_h_required", f.runtimeReq, 2) + "</tr>\n";
  }
  h += "</tbody>\n</table>\n";
}

// The checks of one mode (-1: of no mode); without modes, every check.
void CheckTable(std::string& h, const TreeRun& run, int mode) {
  std::vector<const TreeCheck*> checks;
  for (const TreeCheck& c : run.checks)
    if (!run.tree.hasModes || c.mode == mode) checks.push_back(&c);
  if (run.tree.hasModes && mode < 0 && checks.empty()) return;
  const char* head = run.tree.hasModes ? "h3" : "h2";
  h += std::string("<") + head + ">Checks</" + head + ">\n";
  const std::string id = run.tree.hasModes ? "class=\"checks\"" : "id=\"checks\"";
  if (checks.empty()) {
    h += "<p " + id + ">None.</p>\n";
    return;
  }
  h += "<table " + id + ">\n<thead><tr><th>node</th><th>level</th><th>kind</th><th>message</th></tr></thead>\n<tbody>\n";
  for (const TreeCheck* c : checks) {
    const std::string where = CheckWhere(run, *c);
    h += "<tr>" + Cell("node", run.tree.nodes[c->node].name, false) + Cell("level", CheckLevel(*c), false) +
         Cell("kind", c->kind, false) + Cell("message", c->message + (where.empty() ? "" : " " + where), false) + "</tr>\n";
  }
  h += "</tbody>\n</table>\n";
}

// The modes' average of every node: the three cases, a battery's runtime and a
// source's energy per cycle.
void AverageTable(std::string& h, const TreeRun& run) {
  h += "<h2>Average over the modes</h2>\n<table id=\"average\">\n<thead><tr><th>name</th>" + CaseHeads() +
       "<th>runtime h typical</th><th>runtime h required</th><th>energy J typical</th><th>energy J maximum</th>"
       "<th>energy J required</th></tr></thead>\n<tbody>\n";
  for (size_t k = 0; k < run.tree.nodes.size(); ++k) {
    const TreeNode& n = run.tree.nodes[k];
    const AverageFigures& a = run.average[k];
    h += "<tr>" + Cell("name", n.name, false);
    CaseCells(h, a.typ, a.max, a.req);
    const bool source = n.kind == TreeKind::Source;
    h += Cell("runtime_h_typ", a.runtimeTyp, 2) + Cell("runtime_h_required", a.runtimeReq, 2) +
         Cell("typ_energy_per_cycle_j", source ? Num(a.energyTyp, 4) : "") +
         Cell("max_energy_per_cycle_j", source ? Num(a.energyMax, 4) : "") +
         Cell("required_energy_per_cycle_j", source ? Num(a.energyReq, 4) : "") + "</tr>\n";
  }
  h += "</tbody>\n</table>\n";
}

// A chart for every node with DataFile loads on it.
void ParetoCharts(std::string& h, const TreeRun& run, const ModeFigures& fig) {
  for (size_t k = 0; k < run.tree.nodes.size(); ++k) {
    const TreeNode& n = run.tree.nodes[k];
    std::vector<ParetoBar> bars;
    for (int c : n.children) {
      if (fig[c].budget >= 0) AddParetoBars(run.files[run.budgets[fig[c].budget].file].file, fig[k].spread, bars);
    }
    if (bars.empty()) continue;
    h += "<section class=\"pareto\" data-rail=\"" + XmlEscape(n.name) + "\">\n<h2>Rail " + XmlEscape(n.name) +
         "</h2>\n" + ParetoSvg("Rail " + n.name + " (" + Num(n.voltage, 2) + " V): chips by share of its required current",
                               std::move(bars), fig[k].req.currentOut) +
         "</section>\n";
  }
}

}  // namespace

std::string TreeHtml(const TreeRun& run) {
  const std::string title = "Power tree " + EscapeUnprintable(run.tree.path);
  std::string h = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + XmlEscape(title) +
                  "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n<h1>" + XmlEscape(title) + "</h1>\n" +
                  "<p>Ambient " + Num(run.tree.ambient, 1) + " \u00B0C. Typical: every chip at its TYP Icc; maximum: at its "
                  "MAX Icc; required: typical plus the root-sum-square of the spreads.</p>\n";
  if (!run.tree.hasModes) {
    h += "<section id=\"tree\">\n" + InlineSvg(TreeSvg(run, 0)) + "</section>\n";
    NodeTable(h, run, 0);
    CheckTable(h, run, 0);
    ParetoCharts(h, run, run.modes[0]);
    return h + "</body>\n</html>\n";
  }
  for (size_t m = 0; m < run.tree.modes.size(); ++m) {
    const TreeMode& mode = run.tree.modes[m];
    h += "<section class=\"mode\" data-mode=\"" + XmlEscape(mode.name) + "\">\n<h2>Mode " + XmlEscape(mode.name) + ": " +
         Num(mode.seconds, 3) + " s of the cycle (" + Num(mode.share * 100, 1) + " %)</h2>\n" +
         InlineSvg(TreeSvg(run, static_cast<int>(m)));
    NodeTable(h, run, static_cast<int>(m));
    CheckTable(h, run, static_cast<int>(m));
    ParetoCharts(h, run, run.modes[m]);
    h += "</section>\n";
  }
  AverageTable(h, run);
  CheckTable(h, run, -1);
  return h + "</body>\n</html>\n";
}

}  // namespace vlt
