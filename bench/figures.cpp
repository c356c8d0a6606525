// Medians of repeated and interleaved runs, the BENCH lines, and the figure
// sets that the benchmark program prints after its Google Benchmark report.
#include <cctype>
#include "figures.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

// True when enough runs are done: `runs` of them, and with a precision either the
// distribution-free 95 % interval of the median (order statistics n/2 -+ 0.98 sqrt(n))
// is narrow enough or the most runs are done.
bool Enough(std::vector<double> values, const RunCount& count) {
  const int n = static_cast<int>(values.size());
  if (n < count.runs) return false;
  if (count.precision <= 0) return true;
  if (n >= (count.maxRuns > 0 ? count.maxRuns : 10 * count.runs)) return true;
  std::sort(values.begin(), values.end());
  const double reach = 0.98 * std::sqrt(static_cast<double>(n));
  const int lo = std::max(0, static_cast<int>(std::floor((n - 1) / 2.0 - reach)));
  const int hi = std::min(n - 1, static_cast<int>(std::ceil((n - 1) / 2.0 + reach)));
  const double median = SpreadOf(values).median;
  return (values[hi] - values[lo]) / 2 <= count.precision * std::fabs(median);
}

}  // namespace

Spread SpreadOf(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  return {median, values.front(), values.back(), static_cast<int>(n)};
}

Spread TimeRuns(const Timed& side, RunCount count) {
  for (int i = 0; i < count.warmups; ++i) TimeOnce(side);
  std::vector<double> times;
  while (!Enough(times, count)) times.push_back(TimeOnce(side));
  return SpreadOf(std::move(times));
}

PairResult RunPairs(const Timed& a, const Timed& b, RunCount count) {
  return RunPairsTogether({{a, b}}, count).front();
}

std::vector<PairResult> RunPairsTogether(const std::vector<Pair>& pairs, RunCount count) {
  for (int i = 0; i < count.warmups; ++i)
    for (const Pair& p : pairs) {
      TimeOnce(p.a);
      TimeOnce(p.b);
    }
  struct Times {
    std::vector<double> a, b, ratio;
  };
  std::vector<Times> times(pairs.size());
  const bool trace = std::getenv("VLT_BENCH_TRACE") != nullptr;
  const double start = Now();
  const int most = count.maxRuns > 0 ? count.maxRuns : 10 * count.runs;
  auto done = [&](const Times& t) {
    return static_cast<int>(t.ratio.size()) >= most ||
           (Enough(t.ratio, count) && Now() - start >= count.minSeconds);
  };
  for (bool more = true; more;) {
    more = false;
    for (size_t k = 0; k < pairs.size(); ++k) {
      Times& t = times[k];
      if (done(t)) continue;
      more = true;
      t.a.push_back(TimeOnce(pairs[k].a));
      t.b.push_back(TimeOnce(pairs[k].b));
      t.ratio.push_back(t.a.back() > 0 ? t.b.back() / t.a.back() : 0);
      if (trace)
        std::fprintf(stderr, "t %.2f set %zu pair %zu a %.4f b %.4f ratio %.3f\n", Now() - start, k,
                     t.ratio.size(), t.a.back(), t.b.back(), t.ratio.back());
    }
  }
  std::vector<PairResult> results;
  for (Times& t : times)
    results.push_back({SpreadOf(std::move(t.a)), SpreadOf(std::move(t.b)), SpreadOf(std::move(t.ratio))});
  return results;
}

void PrintFigure(const std::string& name, const Spread& s, const char* unit) {
  std::printf("BENCH %s %s %s min %s max %s n %d\n", name.c_str(), Format(s.median).c_str(), unit,
              Format(s.min).c_str(), Format(s.max).c_str(), s.count);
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

namespace {

// Set names are matched in any case: --figures=tree finds TreeFigures.
std::string Lower(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

}  // namespace

void PrintAllFigures(const std::string& only) {
  auto sets = Sets();
  std::sort(sets.begin(), sets.end());
  for (const auto& [name, print] : sets)
    if (Lower(name).find(Lower(only)) != std::string::npos) print();
}

}  // namespace vlt::bench
