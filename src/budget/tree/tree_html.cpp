// The html page: one self-contained file (its style inline, no script, no font
// or image from anywhere), so it opens on a machine without a network. It holds
// the tree's picture, the table of every node's figures (each cell's class is
// the json key of its figure; the efficiency, in percent, is efficiency_pct),
// the checks and a Pareto chart per rail: of every node that feeds anything. With
// modes it holds these for each mode in a section of its own (data-mode its name),
// then the table of the modes' average and the checks of no mode. Each table gives a
// node's three cases on three rows, so that it fits a window 1280 pixels wide.
#include "budget/escape_unprintable.h"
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

// Fixed decimals keep the digits of a column lined up under its right alignment.
std::string Num(double v, int decimals) { return FormatFixed(v, 0, decimals); }

std::string Cell(const char* key, const std::string& text, bool number = true, int rows = 1) {
  return std::string("<td class=\"") + key + (number ? " num" : "") + "\"" +
         (rows > 1 ? " rowspan=\"" + std::to_string(rows) + "\"" : "") + ">" + XmlEscape(text) + "</td>";
}
std::string Cell(const char* key, const std::optional<double>& v, int decimals, int rows) {
  return Cell(key, v ? Num(*v, decimals) : "", true, rows);
}

// One case's row of a node: its json key's prefix, its name and figures, and what else
// the row gives after them.
struct CaseRow {
  const char* key;
  const char* name;
  const CaseFigures* figures;
  std::string more;
};

// A node's three rows, one per case, in a body of its own: `lead` are cells before the
// cases and `tail` cells after them, each spanning the three rows; the first row has
// the class rowClass unless it is "". Currents and powers to 4 decimals, with modes to
// 6, so that the microamperes of a sleeping board show.
void NodeRows(std::string& h, const TreeRun& run, const std::string& rowClass, const std::string& lead,
              const CaseRow (&rows)[3], const std::string& tail) {
  const int d = run.tree.hasModes ? 6 : 4;
  h += "<tbody class=\"node\">\n";
  for (const CaseRow& r : rows) {
    const std::string pre(r.key);
    const CaseFigures& c = *r.figures;
    const bool first = &r == rows;
    h += first && !rowClass.empty() ? "<tr class=\"" + rowClass + "\">" : std::string("<tr>");
    if (first) h += lead;
    h += Cell("case", r.name, false) + Cell((pre + "_current_out_a").c_str(), Num(c.currentOut, d)) +
         Cell((pre + "_current_in_a").c_str(), Num(c.currentIn, d)) + Cell((pre + "_power_out_w").c_str(), Num(c.powerOut, d)) +
         Cell((pre + "_power_in_w").c_str(), Num(c.powerIn, d)) + Cell((pre + "_loss_w").c_str(), Num(c.loss, d)) + r.more;
    if (first) h += tail;
    h += "</tr>\n";
  }
  h += "</tbody>\n";
}

const char* const kCaseHeads = "<th>case</th><th>I out A</th><th>I in A</th><th>P out W</th><th>P in W</th><th>loss W</th>";

// The picture without the XML prolog and doctype a page does not want.
std::string InlineSvg(const std::string& svg) {
  // A text without an svg element is passed on whole.
  const size_t at = svg.find("<svg");
  return at == std::string::npos ? svg : svg.substr(at);
}

// The table of every node's figures in one mode; its id "nodes" without modes. A node's
// name, kind, parent and voltage, and what is known of it once, span its three rows;
// its first row's class is its headroom class and "error" or "warning" when a check
// of that mode found one.
void NodeTable(std::string& h, const TreeRun& run, int mode) {
  const ModeFigures& fig = run.modes[mode];
  h += run.tree.hasModes ? "<h3>Nodes</h3>\n<table class=\"nodes\" data-mode=\"" + XmlEscape(run.tree.modes[mode].name) + "\">"
                         : std::string("<h2>Nodes</h2>\n<table id=\"nodes\">");
  h += std::string("\n<thead><tr><th>name</th><th>kind</th><th>parent</th><th>V</th>") + kCaseHeads +
       "<th>Tj \u00B0C</th><th>headroom %</th><th>efficiency %</th><th>runtime h typical</th><th>runtime h required</th>"
       "</tr></thead>\n";
  const std::vector<NodeVerdict> verdicts = VerdictsOf(run, mode);
  for (size_t k = 0; k < run.tree.nodes.size(); ++k) {
    const TreeNode& n = run.tree.nodes[k];
    const NodeFigures& f = fig[k];
    const NodeVerdict& verdict = verdicts[k];
    const char* flag = !verdict.errors.empty() ? " error" : !verdict.warnings.empty() ? " warning" : "";
    std::optional<double> efficiency;
    if (f.efficiency) efficiency = *f.efficiency * 100;
    NodeRows(h, run, std::string(HeadroomClass(n, f)) + flag,
             Cell("name", n.name, false, 3) + Cell("kind", TreeKindName(n.kind), false, 3) +
                 Cell("parent", n.parent >= 0 ? run.tree.nodes[n.parent].name : "", false, 3) +
                 Cell("voltage", Num(f.typ.voltageOut, 2), true, 3),
             {{"typ", "typical", &f.typ, ""}, {"max", "maximum", &f.max, ""}, {"required", "required", &f.req, ""}},
             Cell("tj_c", f.tj, 1, 3) + Cell("headroom_pct", f.headroomPct, 1, 3) + Cell("efficiency_pct", efficiency, 1, 3) +
                 Cell("runtime_h_typ", f.runtimeTyp, 2, 3) + Cell("runtime_h_required", f.runtimeReq, 2, 3));
  }
  h += "</table>\n";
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
// source's energy per cycle in each case.
void AverageTable(std::string& h, const TreeRun& run) {
  h += std::string("<h2>Average over the modes</h2>\n<table id=\"average\">\n<thead><tr><th>name</th>") + kCaseHeads +
       "<th>energy J per cycle</th><th>runtime h typical</th><th>runtime h required</th></tr></thead>\n";
  for (size_t k = 0; k < run.tree.nodes.size(); ++k) {
    const TreeNode& n = run.tree.nodes[k];
    const AverageFigures& a = run.average[k];
    const bool source = n.kind == TreeKind::Source;
    const auto energy = [&](const char* key, double j) { return Cell(key, source ? Num(j, 4) : ""); };
    NodeRows(h, run, "", Cell("name", n.name, false, 3),
             {{"typ", "typical", &a.typ, energy("typ_energy_per_cycle_j", a.energyTyp)},
              {"max", "maximum", &a.max, energy("max_energy_per_cycle_j", a.energyMax)},
              {"required", "required", &a.req, energy("required_energy_per_cycle_j", a.energyReq)}},
             Cell("runtime_h_typ", a.runtimeTyp, 2, 3) + Cell("runtime_h_required", a.runtimeReq, 2, 3));
  }
  h += "</table>\n";
}

// The shares of what a node feeds in one mode: every line of its DataFile loads, and
// every other load and converter at its input current, its spread being its required
// input current less its typical. What is off and draws nothing has no share.
std::vector<RailShare> RailShares(const TreeRun& run, const ModeFigures& fig, size_t k) {
  std::vector<RailShare> shares;
  for (int c : run.tree.nodes[k].children) {
    const TreeNode& child = run.tree.nodes[c];
    const NodeFigures& f = fig[c];
    if (f.budget >= 0) {
      AddLineShares(run.files[run.budgets[f.budget].file].file, shares);
      continue;
    }
    if (child.kind == TreeKind::DataFileLoad || f.req.currentIn <= 0) continue;
    const double spread = f.req.currentIn - f.typ.currentIn;
    shares.push_back({child.name + " (" + TreeKindName(child.kind) + ")", f.typ.currentIn, spread * spread});
  }
  return shares;
}

// A chart for every node that feeds anything in the mode.
void ParetoCharts(std::string& h, const TreeRun& run, const ModeFigures& fig) {
  for (size_t k = 0; k < run.tree.nodes.size(); ++k) {
    const TreeNode& n = run.tree.nodes[k];
    const NodeFigures& f = fig[k];
    const std::vector<RailShare> shares = RailShares(run, fig, k);
    if (shares.empty()) continue;
    const char* head = run.tree.hasModes ? "h3" : "h2";
    h += "<section class=\"pareto\" data-rail=\"" + XmlEscape(n.name) + "\">\n<" + head + ">Rail " + XmlEscape(n.name) +
         "</" + head + ">\n" +
         ParetoSvg("Rail " + n.name + " (" + Num(f.typ.voltageOut, 2) + " V): what it feeds by share of its required current",
                   SharedBars(shares, f.req.currentOut - f.typ.currentOut), f.req.currentOut) +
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
