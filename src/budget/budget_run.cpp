// The run of vlt-budget: the command line, then the budget, an import or an
// export. Every file is read and every figure worked out before anything is
// written, so a refusal (exit code 2) leaves no output behind; the budget then
// goes out as it is written. Running out of memory is a refusal too, not a
// crash.
#include <memory>
#include <new>

#include "budget/bom_import.h"
#include "budget/budget_figures.h"
#include "budget/budget_files.h"
#include "budget/budget_output.h"
#include "budget/budget_report.h"
#include "budget/check_text.h"
#include "budget/command_line.h"
#include "budget/diff/diff_run.h"
#include "budget/import/data_base_parts.h"
#include "budget/record_export.h"
#include "budget/schematic/schematic_import.h"
#include "budget/tree/pareto_chart.h"
#include "budget/tree/tree_run.h"
#include "platform/number_format.h"

namespace vlt {

namespace {

// The budget of one or two DataFiles; its exit code. A file that ends in a partial
// record is a warning, which fails the run with --strict.
int RunFigures(BudgetContext& c) {
  c.files.reserve(c.opt.files.size());
  int partial = 0;
  for (const std::string& path : c.opt.files) {
    c.files.emplace_back();
    std::string reason;
    if (!ReadDataFile(path, c.files.back(), reason)) {
      return Refuse(c, reason);
    }
    c.err += PartialRecordWarning(path, c.files.back().partialBytes);
    partial += c.files.back().partialBytes > 0;
  }
  // As in the calculator, both slots never hold the same file.
  if (c.files.size() == 2 && HostSameFile(c.opt.files[0], c.opt.files[1])) {
    return Refuse(c, c.opt.files[1] + ": the same file as " + c.opt.files[0]);
  }
  ComputeBudget(c);
  const std::string unknown = UnknownRail(c);
  if (!unknown.empty()) {
    c.err += "vlt-budget: --limit-current " + unknown + "=...: no such file among the rails\n";
    return budget_exit::kRefused;
  }
  RunChecks(c);
  JudgeLimits(c);
  const OutputFormat format = c.opt.format;
  std::string reason;
  std::unique_ptr<OutputSink> out = OpenOutput(c, reason);
  if (out == nullptr) {
    return Refuse(c, reason);
  }
  size_t listed = format == OutputFormat::Json  ? WriteBudgetJson(c, *out)
                  : format == OutputFormat::Csv ? WriteBudgetCsv(c, *out)
                  : format == OutputFormat::Svg ? (out->Write(BudgetParetoSvg(c)), 0)
                                                : WriteBudgetText(c, *out);
  if (!out->Finish(reason)) {
    return Refuse(c, reason);
  }
  out.reset();
  // The text on standard output says it already; elsewhere the CI log gets it on stderr.
  const bool textShown = format == OutputFormat::Text && (c.opt.output.empty() || c.opt.output == "-");
  bool over = false;
  for (const LimitVerdict& v : c.fig.limits) {
    if (!v.exceeded) continue;
    over = true;
    if (!textShown) c.err += "vlt-budget: " + v.what + (v.rail.empty() ? "" : " of " + v.rail) + " " + FormatFixed(v.value, 0, 3) + " " + v.unit + " exceeds the limit of " +
             FormatFixed(v.limit, 0, 3) + " " + v.unit + " by " + FormatFixed(v.value - v.limit, 0, 6) + " " +
             v.unit + "\n";
  }
  // The csv and the chart have no place for the checks: they go to stderr.
  if (format == OutputFormat::Csv || format == OutputFormat::Svg) listed = WriteChecks(c, CheckForm::Error, *StandardError(c));
  if (c.opt.strict && listed > 0) {
    over = true;
    c.err += "vlt-budget: --strict: checks listed: " + std::to_string(listed) + "\n";
  }
  if (c.opt.strict && partial > 0) {
    over = true;
    c.err += "vlt-budget: --strict: files with an incomplete record: " + std::to_string(partial) + "\n";
  }
  return over ? budget_exit::kOverBudget : budget_exit::kOk;
}

int RunCommand(BudgetContext& c, const std::vector<std::string>& args) {
  const int parsed = ParseCommandLine(c, args);
  if (parsed >= 0) return parsed;
  if (c.opt.command == "import") return IsSchematicPath(c.opt.files[0]) ? RunSchematicImport(c) : RunImport(c);
  if (c.opt.command == "export") return RunExport(c);
  if (c.opt.command == "tree") return RunTree(c);
  if (c.opt.command == "diff") return RunDiff(c);
  if (c.opt.command == "db import") return RunDataBaseImport(c);
  if (c.opt.command == "db export") return RunDataBaseExport(c);
  return RunFigures(c);
}

}  // namespace

int RunBudget(BudgetContext& c, const std::vector<std::string>& args) {
  try {
    return RunCommand(c, args);
  } catch (const std::bad_alloc&) {
    c.out.clear();
    c.err += "vlt-budget: out of memory\n";
    return budget_exit::kRefused;
  }
}

}  // namespace vlt
