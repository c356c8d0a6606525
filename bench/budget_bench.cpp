// vlt-budget on a million-record DataFile: the whole run in-process (reading,
// the sums, the checks and the text, csv or json of every line), and the same
// run against reading the file alone, as interleaved pairs.
#include <cstdio>
#include <cstdlib>

#include "bench_files.h"
#include "budget/budget_context.h"
#include "figures.h"

namespace vlt::bench {
namespace {

// One whole run of vlt-budget with these arguments; a failing run stops the benchmark.
void RunOnce(const std::vector<std::string>& args) {
  BudgetContext c;
  if (RunBudget(c, args) != 0) {
    std::fprintf(stderr, "vlt-budget failed: %s", c.err.Joined().c_str());
    std::exit(1);
  }
}

BENCH_FIGURES(BudgetFigures) {
  const std::string dosName = DataFileOf(1000000);
  const std::string file = HostPath(dosName);
  const RunCount few{5, 1};  // a run takes seconds
  for (const char* format : {"text", "csv", "json"}) {
    const Spread t = TimeRuns({[&] { RunOnce({file, "--format", format}); }}, few);
    PrintFigure(std::string("budget_1m_") + format, t, "s");
  }
  // What the budget costs beyond reading the list it is made from.
  const Timed read = {[&] {
    RecordList list = CreateEmptyList(FileKind::DataFile);
    ReadDataFile(dosName, list);
  }};
  for (const char* format : {"csv", "json"}) {
    const PairResult r = RunPairs(read, {[&] { RunOnce({file, "--format", format}); }}, few);
    PrintFigure(std::string("budget_1m_") + format + "_vs_read", r.ratio, "ratio");
  }
}

}  // namespace
}  // namespace vlt::bench
