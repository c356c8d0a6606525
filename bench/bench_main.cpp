// The benchmark program: the Google Benchmark report, then the BENCH lines of
// every figure set (see figures.h). --figures=TEXT prints only the sets whose
// name holds TEXT (--figures=List, --figures=none); --benchmark_filter=none
// leaves out the report.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "figures.h"

int main(int argc, char** argv) {
  std::string figures;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--figures=", 10) == 0) figures = argv[i] + 10;
    else argv[kept++] = argv[i];
  }
  argc = kept;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  vlt::bench::PrintAllFigures(figures);
  return 0;
}
