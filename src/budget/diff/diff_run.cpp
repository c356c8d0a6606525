/*
 * Runs one comparison from the two paths to the exit code: both files are read and parsed,
 * compared by the chosen figure, rendered and delivered, and only then is the growth limit judged.
 * A failure at any step ends the run through Refuse with the reason that step gave.
 */
#include "budget/diff/diff_run.h"

#include "budget/budget_files.h"
#include "budget/budget_output.h"
#include "budget/diff/diff_report.h"

namespace vlt {

int RunDiff(BudgetContext& c) {
  const DiffLimits limits;
  DiffDocument docs[2];
  std::string reason;
  for (int k = 0; k < 2; ++k) {
    std::string text;
    if (!ReadTextFile(c.opt.files[k], text, reason, limits.maxBytes) ||
        !ReadDiffDocument(c.opt.files[k], text, limits, docs[k], reason)) {
      return Refuse(c, reason);
    }
  }
  const DiffFigure figure = c.opt.figure == "typical"   ? DiffFigure::Typical
                            : c.opt.figure == "maximum" ? DiffFigure::Maximum
                                                        : DiffFigure::Required;
  DiffResult result;
  // The documents are moved out and must not be used after this. Both paths go before the reason,
  // as a mismatch belongs to neither file alone.
  if (!CompareDocuments(std::move(docs[0]), std::move(docs[1]), figure, c.opt.maxGrowth, result, reason)) {
    return Refuse(c, c.opt.files[0] + ", " + c.opt.files[1] + ": " + reason);
  }
  const std::string& oldPath = c.opt.files[0];
  const std::string& newPath = c.opt.files[1];
  const OutputFormat format = c.opt.format;
  std::string text = format == OutputFormat::Json       ? DiffJson(result, oldPath, newPath)
                     : format == OutputFormat::Markdown ? DiffMarkdown(result, oldPath, newPath)
                                                        : DiffText(result, oldPath, newPath);
  if (!DeliverOutput(c, std::move(text), reason)) {
    return Refuse(c, reason);
  }
  // Judged after delivery, so a run past the limit still leaves its full report.
  if (result.pastLimit == 0) return budget_exit::kOk;
  c.err += "vlt-budget: diff: " + std::to_string(result.pastLimit) + (result.pastLimit == 1 ? " figure" : " figures") +
           " grew by more than --max-growth\n";
  return budget_exit::kOverBudget;
}

}  // namespace vlt
