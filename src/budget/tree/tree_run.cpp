#include "budget/tree/tree_run.h"

#include "budget/budget_files.h"
#include "budget/budget_output.h"
#include "budget/tree/tree_figures.h"
#include "budget/tree/tree_reader.h"
#include "budget/tree/tree_report.h"

namespace vlt {

namespace {

// Graphviz lays out a tree of this many nodes in seconds; the picture of a larger one
// would take minutes.
constexpr size_t kPictureNodes = 10000;

}  // namespace

int RunTree(BudgetContext& c) {
  TreeRun run;
  std::string reason;
  if (!ReadPowerTree(c.opt.files[0], run.tree, reason)) return Refuse(c, reason);
  const OutputFormat format = c.opt.format;
  const bool picture = format == OutputFormat::Svg || format == OutputFormat::Html;
  // The html page draws the tree once per mode.
  const size_t boxes = run.tree.nodes.size() * (format == OutputFormat::Html ? run.tree.modes.size() : 1);
  if (picture && boxes > kPictureNodes)
    return Refuse(c, run.tree.path + ": the tree has " + std::to_string(run.tree.nodes.size()) + " nodes" +
                         (boxes > run.tree.nodes.size() ? " in " + std::to_string(run.tree.modes.size()) + " modes" : "") +
                         "; a picture (svg, html) is drawn of at most " + std::to_string(kPictureNodes) +
                         (boxes > run.tree.nodes.size() ? " boxes in all its modes" : "") + " (text and json take any number)");
  int mode = 0;
  if (c.opt.mode && format != OutputFormat::Svg)
    return Refuse(c, "--mode goes with --format svg (the text, json and html give every mode)");
  if (c.opt.mode) {
    mode = -1;
    for (size_t m = 0; m < run.tree.modes.size(); ++m)
      if (run.tree.hasModes && run.tree.modes[m].name == *c.opt.mode) mode = static_cast<int>(m);
    if (mode < 0) {
      std::string names;
      for (const TreeMode& m : run.tree.modes) names += (names.empty() ? "" : ", ") + m.name;
      return Refuse(c, "--mode " + *c.opt.mode + ": " +
                           (run.tree.hasModes ? "the modes of " + run.tree.path + " are " + names
                                              : run.tree.path + " has no [modes]"));
    }
  }
  if (!ReadTreeLoads(run, reason) || !ComputeTree(run, reason) || !RunTreeChecks(run, reason)) return Refuse(c, reason);
  const std::string text = format == OutputFormat::Json  ? TreeJson(run)
                           : format == OutputFormat::Svg ? TreeSvg(run, mode)
                           : format == OutputFormat::Html ? TreeHtml(run)
                                                          : TreeText(run);
  // -o never writes over the tree's file or one of its DataFiles.
  for (const TreeLoadFile& f : run.files) c.opt.files.push_back(f.file.name);
  if (!DeliverOutput(c, text, reason)) return Refuse(c, reason);
  int errors = 0, warnings = 0;
  for (const TreeCheck& k : run.checks)
    if (k.waiver == nullptr) (k.warning ? warnings : errors) += 1;
  // A DataFile that ends in a partial record: a warning on stderr in every format.
  for (const TreeLoadFile& f : run.files) {
    c.err += PartialRecordWarning(f.file.name, f.file.partialBytes);
    warnings += f.file.partialBytes > 0;
  }
  // The text on standard output lists them already; elsewhere the CI log gets them on stderr.
  const bool textShown = format == OutputFormat::Text && (c.opt.output.empty() || c.opt.output == "-");
  if (!textShown)
    for (const TreeCheck& k : run.checks) {
      const std::string where = CheckWhere(run, k);
      c.err += std::string("vlt-budget: ") + CheckLevel(k) + ": " + run.tree.nodes[k.node].name + ": " + k.kind + ": " +
               k.message + (where.empty() ? "" : " " + where) + "\n";
    }
  if (errors > 0) return budget_exit::kOverBudget;
  if (c.opt.strict && warnings > 0) {
    c.err += "vlt-budget: --strict: warnings listed: " + std::to_string(warnings) + "\n";
    return budget_exit::kOverBudget;
  }
  return budget_exit::kOk;
}

}  // namespace vlt
