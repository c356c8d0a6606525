#include "budget_bench.h"

#include <algorithm>
#include <cstdio>

#include "bench_files.h"
#include "budget/budget_context.h"

namespace vlt::bench {

namespace {

// The fastest of three whole runs with these arguments, in seconds; -1 when a run failed.
double FastestRun(const std::vector<std::string>& args) {
  double best = 1e30;
  for (int i = 0; i < 3; ++i) {
    BudgetContext c;
    const double t0 = Now();
    const int code = RunBudget(c, args);
    best = std::min(best, Now() - t0);
    if (code != 0) return -1;
  }
  return best;
}

}  // namespace

void PrintBudgetFigures() {
  const std::string file = HostPath(DataFileOf(1000000));
  for (const char* format : {"text", "csv", "json"}) {
    const double t = FastestRun({file, "--format", format});
    std::printf("BENCH budget_1m_%s %.3g s\n", format, t);
  }
}

}  // namespace vlt::bench
