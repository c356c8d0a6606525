// The merge figures: a whole DataFile merge action (the Merger read from disk,
// mode 1, the completion box, no resequencing) of n records into a DataFile of
// n records, for n = 1,000 to 4,000,000, on the headless console with no
// pauses. Half the Merger's part numbers are in the Mergee and half are new, so
// the lookups find and miss alike. Equal growth of n and of the time means the
// lookup neither walks the Mergee nor waits longer on memory as the index grows.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench_files.h"
#include "calc/maintenance/merge.h"
#include "calc/shell/screen_profile.h"
#include "figures.h"
#include "platform/headless_console.h"

namespace vlt::bench {
namespace {

// n records with part numbers prefix + i, in a list of the DataFile kind.
RecordList PartsList(int64_t n, int64_t first, int64_t step) {
  RecordList list = CreateEmptyList(FileKind::DataFile);
  for (int64_t i = 0; i < n; ++i) {
    RecordNode& r = *AppendRecord(list);
    SetItemNumber(r, static_cast<int16_t>(i % 32767 + 1));
    SetPartNumber(r, "P" + std::to_string(first + i * step));
    SetQuantity(r, 1);
  }
  return list;
}

// A calculator run whose slot 1 holds the Mergee, with the keys of one merge queued.
struct MergeRun {
  HeadlessConsole con;
  std::unique_ptr<CalcContext> c = std::make_unique<CalcContext>();

  MergeRun(int64_t n, const std::string& mergerName) {
    c->pf.console = &con;
    c->pf.dos = TheScratch().dos.Peer();
    InitToolkit(c->tk, c->pf, CalculatorProfile());
    FileState& s = c->data.File(Slot::First);
    s.name = s.displayName = "C:\\MERGEE.DAT";
    s.list = PartsList(n, 0, 1);
    s.isEmpty = false;
    c->data.loadedFileCount = 1;
    con.Type(mergerName + "\r1\r n\r");  // name, mode 1, completion box, no resequencing, leave
  }
};

// The Merger of n records, written once: part numbers P0, P2, P4 ..., so the first half
// is in the Mergee and the rest is new.
std::string MergerOf(int64_t n) {
  const std::string name = "MERGER" + std::to_string(n) + ".DAT";
  if (WriteDataFile(name, PartsList(n, 0, 2)) != dos::kOk) {
    std::fprintf(stderr, "cannot write %s\n", name.c_str());
    std::exit(1);
  }
  return name;
}

// A merge of n into n, timed; a fresh Mergee is made untimed after each run.
struct TimedMerge {
  int64_t n;
  std::string merger = MergerOf(n);
  std::unique_ptr<MergeRun> run = std::make_unique<MergeRun>(n, merger);
  Timed Side() {
    return {[this] { MergeDataFiles(run->c->tk, run->c->data, Slot::First); },
            [this] {
              run.reset();
              run = std::make_unique<MergeRun>(n, merger);
            }};
  }
};

BENCH_FIGURES(MergeFigures) {
  for (int64_t n : {int64_t{1000}, int64_t{10000}, int64_t{100000}, int64_t{1000000}, int64_t{4000000}}) {
    TimedMerge m{n};
    const Spread s = TimeRuns(m.Side(), RunCount{n >= 1000000 ? 3 : n >= 100000 ? 5 : 11, 1});
    PrintFigure(n == 1000000 ? "merge_1m" : n == 4000000 ? "merge_4m" : "merge_" + std::to_string(n), s, "s");
  }
  // The time per record of 4,000,000 into 4,000,000 over that of 10,000 into 10,000: at
  // most 1.5 when the merge is linear.
  TimedMerge small{10000}, large{4000000};
  const PairResult r = RunPairs(small.Side(), large.Side(), RunCount{5, 1});
  PrintFigure("merge_4m_per_record_over_10k", r.ratio.Scaled(10000.0 / 4000000.0), "ratio");
}

}  // namespace
}  // namespace vlt::bench
