#include "budget/tree/tree_run.h"

#include "budget/budget_files.h"
#include "budget/budget_output.h"
#include "budget/tree/tree_figures.h"
#include "budget/tree/tree_reader.h"
#include "budget/tree/tree_report.h"

namespace vlt {

int RunTree(BudgetContext& c) {
  TreeRun run;
  std::string reason;
  if (!ReadPowerTree(c.opt.files[0], run.tree, reason) || !ReadTreeLoads(run, reason)) {
    c.err += "vlt-budget: " + reason + "\n";
    return budget_exit::kRefused;
  }
  ComputeTree(run);
  RunTreeChecks(run);
  const OutputFormat format = c.opt.format;
  const std::string text = format == OutputFormat::Json  ? TreeJson(run)
                           : format == OutputFormat::Svg ? TreeSvg(run)
                           : format == OutputFormat::Html ? TreeHtml(run)
                                                          : TreeText(run);
  // -o never writes over the tree's file or one of its DataFiles.
  for (const TreeNode& n : run.tree.nodes)
    if (n.kind == TreeKind::DataFileLoad) c.opt.files.push_back(n.dataFile);
  if (!DeliverOutput(c, text, reason)) {
    c.err += "vlt-budget: " + reason + "\n";
    return budget_exit::kRefused;
  }
  int errors = 0, warnings = 0;
  for (const TreeCheck& k : run.checks) (k.warning ? warnings : errors) += 1;
  // A DataFile that ends in a partial record: a warning on stderr in every format.
  for (const TreeLoadFile& f : run.files) {
    c.err += PartialRecordWarning(f.file.name, f.file.partialBytes);
    warnings += f.file.partialBytes > 0;
  }
  // The text on standard output lists them already; elsewhere the CI log gets them on stderr.
  const bool textShown = format == OutputFormat::Text && (c.opt.output.empty() || c.opt.output == "-");
  if (!textShown)
    for (const TreeCheck& k : run.checks)
      c.err += std::string("vlt-budget: ") + (k.warning ? "warning: " : "error: ") + k.node + ": " + k.kind + ": " +
               k.message + "\n";
  if (errors > 0) return budget_exit::kOverBudget;
  if (c.opt.strict && warnings > 0) {
    c.err += "vlt-budget: --strict: warnings listed: " + std::to_string(warnings) + "\n";
    return budget_exit::kOverBudget;
  }
  return budget_exit::kOk;
}

}  // namespace vlt
