// BENCH figures that hold on a noisy machine: every time is the median of
// several runs with its minimum and maximum, and every ratio the median of the
// ratios of interleaved pairs (A, B, A, B ...), so A and B see the same moments.
//
// How to use (in any bench/*.cpp; nothing else to edit):
//
//   BENCH_FIGURES(PageFigures) {        // runs after the Google Benchmark report
//     // One callable: 11 timed runs after one untimed warm-up; `after` is untimed.
//     Spread page = TimeRuns({[&] { PageDown(v); }, [&] { Rewind(v); }});
//     PrintFigure("page_1m", page, "s");        // BENCH page_1m 0.0012 s min 0.0011 max 0.0015
//     // Two sides interleaved: 11 pairs after one warm-up pair.
//     PairResult r = RunPairs({[&] { Ours(); }}, {[&] { Reference(); }});
//     PrintFigure("ours_vs_ref", r.ratio, "ratio");  // time of B / time of A: above 1, A is faster
//     PrintFigure("ours", r.a.Scaled(1e3), "ms");        // another unit
//     PrintValue("list_bytes", 88, "bytes");    // a figure of one run: no spread
//   }
//
// The first three fields of a line are name, value and unit, so scripts read every
// line the same way. Put what a run needs (files, lists, page cache warm) in place
// before timing; the warm-up run or pair reads the inputs once, so both sides of a
// pair find them in the page cache.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace vlt::bench {

struct Spread {
  double median = 0, min = 0, max = 0;
  Spread Scaled(double factor) const { return {median * factor, min * factor, max * factor}; }
};
// Median (of the two middle values for an even count), minimum and maximum.
Spread SpreadOf(std::vector<double> values);

// One side of a measurement: `run` is timed, `after` (may be empty) runs untimed after it.
struct Timed {
  std::function<void()> run;
  std::function<void()> after = nullptr;
};

struct RunCount {
  int runs = 11;    // timed runs, or pairs
  int warmups = 1;  // untimed runs or pairs before them
};

// Seconds of `side.run` over the timed runs.
Spread TimeRuns(const Timed& side, RunCount count = {});

struct PairResult {
  Spread a, b;   // seconds of each side
  Spread ratio;  // per pair: time of B / time of A (above 1: A is faster)
};
// A, B, A, B ... for the warm-up pairs and then the timed pairs.
PairResult RunPairs(const Timed& a, const Timed& b, RunCount count = {});

// "BENCH <name> <median> <unit> min <min> max <max>".
void PrintFigure(const std::string& name, const Spread& s, const char* unit);
// "BENCH <name> <value> <unit>": a figure of one run (a count, bytes, memory).
void PrintValue(const std::string& name, double value, const char* unit);

// Seconds on the monotonic clock.
double Now();

// A function printing BENCH lines, registered by BENCH_FIGURES; main runs every one,
// in the order of their names.
struct FigureSet {
  FigureSet(const char* name, void (*print)());
};
// Runs the sets whose name holds `only` (all when it is empty).
void PrintAllFigures(const std::string& only = "");

#define BENCH_FIGURES(fn)                                           \
  static void fn();                                                 \
  static const ::vlt::bench::FigureSet fn##Registered{#fn, &fn};    \
  static void fn()

}  // namespace vlt::bench
