// The benchmark program: the Google Benchmark report, then the BENCH lines of
// every figure set (see figures.h).
#include <benchmark/benchmark.h>

#include "figures.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  vlt::bench::PrintAllFigures();
  return 0;
}
