// BENCH figures that hold on a noisy machine: every time is the median of
// several runs with its minimum and maximum, and every ratio the median of the
// ratios of interleaved pairs (A, B, A, B ...), so A and B see the same moments.
//
// How to use (in any bench/*.cpp; nothing else to edit):
//
//   BENCH_FIGURES(PageFigures) {        // runs after the Google Benchmark report
//     // One callable: 11 timed runs after one untimed warm-up; `after` is untimed.
//     Spread page = TimeRuns({[&] { PageDown(v); }, [&] { Rewind(v); }});
//     PrintFigure("page_1m", page, "s");  // BENCH page_1m 0.0012 s min 0.0011 max 0.0015 n 11
//     // Two sides interleaved: 11 pairs after one warm-up pair, or on a noisy
//     // machine as many more (up to 10 times as many) as give the median to +-3 %.
//     PairResult r = RunPairs({[&] { Ours(); }}, {[&] { Reference(); }}, {.precision = 0.03});
//     PrintFigure("ours_vs_ref", r.ratio, "ratio");  // time of B / time of A: above 1, A is faster
//     PrintFigure("ours", r.a.Scaled(1e3), "ms");        // another unit
//     // Several pairs in rounds over the same minute at least, each to +-2 %.
//     std::vector<PairResult> both = RunPairsTogether({{read, cp}, {write, cp}},
//                                                     {.precision = 0.02, .minSeconds = 60});
//     PrintValue("list_bytes", 88, "bytes");    // a figure of one run: no spread
//   }
//
// The first three fields of a line are name, value and unit, so scripts read every
// line the same way. With VLT_BENCH_TRACE set, RunPairs prints each pair on stderr.
// Put what a run needs (files, lists, page cache warm) in place before timing; the
// warm-up run or pair reads the inputs once, so both sides of a pair find them in the
// page cache.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace vlt::bench {

struct Spread {
  double median = 0, min = 0, max = 0;
  int count = 0;  // of values (runs or pairs)
  Spread Scaled(double factor) const { return {median * factor, min * factor, max * factor, count}; }
};
// Median (of the two middle values for an even count), minimum, maximum and count.
Spread SpreadOf(std::vector<double> values);

// One side of a measurement: `run` is timed, `after` (may be empty) runs untimed after it.
struct Timed {
  std::function<void()> run;
  std::function<void()> after = nullptr;
};

// How many runs (or pairs). With a precision, runs go on past `runs` until the 95 %
// confidence interval of the median is within that fraction of it either side, or
// `maxRuns` are done: a noisy moment costs time instead of a wrong figure. With
// `minSeconds`, they also go on until that long has passed since the first timed
// one, so a slow minute of the machine is a small share of the runs.
struct RunCount {
  int runs = 11;          // timed runs, or pairs
  int warmups = 1;        // untimed runs or pairs before them
  double precision = 0;   // e.g. 0.03 for +-3 %; 0: exactly `runs`
  int maxRuns = 0;        // with a precision: the most runs (0: 10 times `runs`)
  double minSeconds = 0;  // the least time to spend on them (the most runs still bound it)
};

// Seconds of `side.run` over the timed runs.
Spread TimeRuns(const Timed& side, RunCount count = {});

struct PairResult {
  Spread a, b;   // seconds of each side
  Spread ratio;  // per pair: time of B / time of A (above 1: A is faster)
};
// A, B, A, B ... for the warm-up pairs and then the timed pairs.
PairResult RunPairs(const Timed& a, const Timed& b, RunCount count = {});

// Several measurements of pairs in rounds: each round runs one pair of each that is
// not yet done, so all of them sample the same stretch of time. `count` holds for each.
struct Pair {
  Timed a, b;
};
std::vector<PairResult> RunPairsTogether(const std::vector<Pair>& pairs, RunCount count = {});

// "BENCH <name> <median> <unit> min <min> max <max> n <count>".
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
