// vlt-budget tree over a DataFile of a million records: the whole run in-process
// (reading the TOML file and the DataFile, the calculator's sums, the checks of
// every line, the tree's figures and its json) against reading the list alone,
// as interleaved pairs. The same with three operating modes, each of whose
// loads is a DataFile of a million records of its own, against the same read
// of one list.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "bench_files.h"
#include "budget/budget_context.h"
#include "figures.h"

namespace vlt::bench {
namespace {

// A whole vlt-budget tree run of the file at path, written as json.
std::function<void()> TreeRun(const std::string& path) {
  return [path] {
    BudgetContext c;
    if (RunBudget(c, {"tree", path, "--format", "json"}) != 0) {
      std::fprintf(stderr, "vlt-budget tree failed: %s", c.err.Joined().c_str());
      std::exit(1);
    }
  };
}

BENCH_FIGURES(TreeFigures) {
  const std::string dosName = DataFileOf(1000000);
  const std::string host = HostPath(dosName);
  const std::string tree = "[sources.usb]\nvoltage = 5.0\ncurrent_limit = 1e9\n"
                           "[converters.buck]\nkind = \"switcher\"\nfrom = \"usb\"\nvout = 3.3\n"
                           "efficiency = [[0.1, 0.8], [10.0, 0.9]]\n"
                           "[converters.ldo]\nkind = \"ldo\"\nfrom = \"buck\"\nvout = 1.8\ndropout = 0.2\n"
                           "[loads.led]\non = \"usb\"\ncurrent = 0.02\nmax = 0.03\n"
                           "[loads.board]\non = \"ldo\"\ndatafile = \"" + host + "\"\n";
  const std::string one = TheScratch().dir + "/TREE.toml", modes = TheScratch().dir + "/MODES.toml";
  std::ofstream(one) << tree;
  // Three modes: the board's DataFile while active, another while idle, a third asleep.
  for (const char* copy : {"IDLE.DAT", "SLEEP.DAT"})
    std::filesystem::copy_file(host, TheScratch().dir + "/" + copy, std::filesystem::copy_options::overwrite_existing);
  std::ofstream(modes) << tree << "modes.idle = { datafile = \"IDLE.DAT\" }\nmodes.sleep = { datafile = \"SLEEP.DAT\" }\n"
                       << "[modes.active]\nseconds = 1\n[modes.idle]\nseconds = 9\n[modes.sleep]\nseconds = 90\n";
  auto read = [&] {
    RecordList list = CreateEmptyList(FileKind::DataFile);
    ReadDataFile(dosName, list);
  };
  const RunCount few{5, 1};  // a run takes seconds
  PrintFigure("tree_1m_over_read", RunPairs({read}, {TreeRun(one)}, few).ratio, "ratio");
  PrintFigure("tree_1m_3modes_over_read", RunPairs({read}, {TreeRun(modes)}, few).ratio, "ratio");
}

}  // namespace
}  // namespace vlt::bench
