// The benchmark program: the Google Benchmark report, then the BENCH lines of
// every figure set (see figures.h). --figures=TEXT prints only the sets whose
// name holds TEXT (--figures=List, --figures=none); --benchmark_filter=none
// leaves out the report. --peak-rss PROGRAM ARGS... runs the program and prints
// its peak resident memory in bytes (see budget_bench.cpp).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>
#include <string>

#include "bench_files.h"
#include "figures.h"

int main(int argc, char** argv) {
  if (argc > 2 && std::strcmp(argv[1], "--peak-rss") == 0) {
    const double peak = vlt::bench::PeakResidentOf(std::vector<std::string>(argv + 2, argv + argc));
    if (peak < 0) return 1;
    std::printf("%.0f\n", peak);
    return 0;
  }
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
