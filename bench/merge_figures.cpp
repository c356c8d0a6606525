// The merge figures: a whole DataFile merge action (the Merger read from disk,
// mode 1, the completion box, no resequencing) of n records into a DataFile of
// n records, for n = 1,000, 10,000 and 100,000, on the headless console with
// no pauses. Half the Merger's part numbers are in the Mergee and half are
// new, so the lookups find and miss alike. Equal growth of n and of the time
// means the lookup does not walk the Mergee.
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
    c->pf.dos = TheScratch().dos;
    InitToolkit(c->tk, c->pf, CalculatorProfile());
    FileState& s = c->data.slot[1];
    s.name = s.displayName = "C:\\MERGEE.DAT";
    s.list = PartsList(n, 0, 1);
    s.isEmpty = false;
    c->data.loadedFileCount = 1;
    con.Type(mergerName + "\r1\r n\r");  // name, mode 1, completion box, no resequencing, leave
  }
};

BENCH_FIGURES(MergeFigures) {
  for (int64_t n : {int64_t{1000}, int64_t{10000}, int64_t{100000}}) {
    // Merger part numbers P0, P2, P4 ...: the first half is in the Mergee, the rest is new.
    const std::string mergerName = "MERGER" + std::to_string(n) + ".DAT";
    if (WriteDataFile(mergerName, PartsList(n, 0, 2)) != dos::kOk) return;
    std::unique_ptr<MergeRun> run;
    const Timed merge{[&] { MergeDataFiles(*run->c, 1); },
                      [&] { run = std::make_unique<MergeRun>(n, mergerName); }};
    run = std::make_unique<MergeRun>(n, mergerName);
    const Spread s = TimeRuns(merge, RunCount{n >= 100000 ? 5 : 11, 1});
    PrintFigure("merge_" + std::to_string(n), s, "s");
  }
}

}  // namespace
}  // namespace vlt::bench
