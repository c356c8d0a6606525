// Medians of repeated and interleaved runs, the BENCH lines, and the figure
// sets that the benchmark program prints after its Google Benchmark report.
#include "figures.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

namespace vlt::bench {

namespace {

// Seconds of one run of the side, its untimed part after it.
double TimeOnce(const Timed& side) {
  const double t0 = Now();
  side.run();
  const double t = Now() - t0;
  if (side.after) side.after();
  return t;
}

// Three significant digits; whole numbers and large values without exponent or decimals.
std::string Format(double v) {
  char buf[64];
  const bool whole = std::fabs(v) < 1e15 && v == std::trunc(v);
  std::snprintf(buf, sizeof buf, whole || std::fabs(v) >= 1000 ? "%.0f" : "%.3g", v);
  return buf;
}

std::vector<std::pair<std::string, void (*)()>>& Sets() {
  static std::vector<std::pair<std::string, void (*)()>> sets;
  return sets;
}

}  // namespace

Spread SpreadOf(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  return {median, values.front(), values.back()};
}

Spread TimeRuns(const Timed& side, RunCount count) {
  for (int i = 0; i < count.warmups; ++i) TimeOnce(side);
  std::vector<double> times;
  for (int i = 0; i < count.runs; ++i) times.push_back(TimeOnce(side));
  return SpreadOf(std::move(times));
}

PairResult RunPairs(const Timed& a, const Timed& b, RunCount count) {
  for (int i = 0; i < count.warmups; ++i) {
    TimeOnce(a);
    TimeOnce(b);
  }
  std::vector<double> ta, tb, ratio;
  for (int i = 0; i < count.runs; ++i) {
    ta.push_back(TimeOnce(a));
    tb.push_back(TimeOnce(b));
    ratio.push_back(ta.back() > 0 ? tb.back() / ta.back() : 0);
  }
  return {SpreadOf(std::move(ta)), SpreadOf(std::move(tb)), SpreadOf(std::move(ratio))};
}

void PrintFigure(const std::string& name, const Spread& s, const char* unit) {
  std::printf("BENCH %s %s %s min %s max %s\n", name.c_str(), Format(s.median).c_str(), unit,
              Format(s.min).c_str(), Format(s.max).c_str());
  std::fflush(stdout);
}

void PrintValue(const std::string& name, double value, const char* unit) {
  std::printf("BENCH %s %s %s\n", name.c_str(), Format(value).c_str(), unit);
  std::fflush(stdout);
}

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

FigureSet::FigureSet(const char* name, void (*print)()) { Sets().emplace_back(name, print); }

void PrintAllFigures(const std::string& only) {
  auto sets = Sets();
  std::sort(sets.begin(), sets.end());
  for (const auto& [name, print] : sets)
    if (name.find(only) != std::string::npos) print();
}

}  // namespace vlt::bench
