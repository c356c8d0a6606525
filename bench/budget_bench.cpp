// vlt-budget on a million-record DataFile: the whole run in-process (reading,
// the sums, the checks and the text, csv or json of every line, written to
// /dev/null as the program writes its standard output), against reading the
// file alone, as interleaved pairs; and the peak resident memory of the
// program itself over the size of the DataFile.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "bench_files.h"
#include "budget/budget_context.h"
#include "figures.h"

namespace vlt::bench {
namespace {

// Writes everything to /dev/null, as a program's standard output may be.
bool ToNull(std::string_view piece) {
  static const int fd = open("/dev/null", O_WRONLY);
  return write(fd, piece.data(), piece.size()) == static_cast<ssize_t>(piece.size());
}

// One whole run of vlt-budget with these arguments; a failing run stops the benchmark.
void RunOnce(const std::vector<std::string>& args) {
  BudgetContext c;
  c.writeOut = c.writeErr = ToNull;
  if (RunBudget(c, args) != 0) {
    std::fprintf(stderr, "vlt-budget failed: %s", c.err.Joined().c_str());
    std::exit(1);
  }
}

// The peak resident memory (bytes) of the program vlt-budget run on its own with these
// arguments, its output and errors to /dev/null. A process started from this one would
// count this one's peak as its own (the memory it shared until it started the program),
// so a fresh copy of the benchmark program starts it and tells its peak.
double PeakResident(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {"/proc/self/exe", "--peak-rss", VLT_BUDGET_PROGRAM};
  argv.insert(argv.end(), args.begin(), args.end());
  const std::string told = OutputOf(argv);
  if (told.empty()) {
    std::fprintf(stderr, "%s failed\n", VLT_BUDGET_PROGRAM);
    std::exit(1);
  }
  return std::strtod(told.c_str(), nullptr);
}

BENCH_FIGURES(BudgetFigures) {
  const std::string dosName = DataFileOf(1000000);
  const std::string file = HostPath(dosName);
  const RunCount few{11, 1};
  // What the budget costs beyond reading the list it is made from.
  const Timed read = {[&] {
    RecordList list = CreateEmptyList(FileKind::DataFile);
    ReadDataFile(dosName, list);
  }};
  const struct {
    const char* name;
    std::vector<std::string> args;
  } runs[] = {{"text", {file}},
              {"csv", {file, "--format", "csv"}},
              {"json", {file, "--format", "json"}},
              {"totals", {file, "--format", "csv", "--totals"}}};
  for (const auto& r : runs) {
    const PairResult p = RunPairs(read, {[&] { RunOnce(r.args); }}, few);
    PrintFigure(std::string("budget_1m_") + r.name, p.b, "s");
    PrintFigure(std::string("budget_1m_") + r.name + "_vs_read", p.ratio, "ratio");
  }
  struct stat st {};
  stat(file.c_str(), &st);
  for (const auto& r : runs) {
    if (std::string(r.name) == "totals") continue;
    PrintValue(std::string("budget_1m_peak_rss_over_file_") + r.name, PeakResident(r.args) / static_cast<double>(st.st_size),
               "ratio");
  }
}

}  // namespace
}  // namespace vlt::bench
