// The calculator's open and save of a million-record DataFile, each with its
// boxes and turning bar on the headless console, over the bare list read and
// write of the same file (the time of the open or save divided by that of the
// bare read or write, from interleaved pairs): what the bar and the boxes
// cost beyond the disk. Pauses take no time on the headless console, so only
// the drawing and the pause bookkeeping count.
#include <cstdio>
#include <memory>
#include <string>

#include "bench_files.h"
#include "calc/data/open_input.h"
#include "calc/data/save_close.h"
#include "calc/shell/screen_profile.h"
#include "figures.h"
#include "platform/headless_console.h"
#include "toolkit/windows.h"

namespace vlt::bench {
namespace {

// A calculator run on the headless console whose slot 1 is the named DataFile.
struct CalcRun {
  HeadlessConsole con;
  std::unique_ptr<CalcContext> c = std::make_unique<CalcContext>();

  explicit CalcRun(const std::string& name) {
    c->pf.console = &con;
    c->pf.dos = TheScratch().dos.Peer();
    InitToolkit(c->tk, c->pf, CalculatorProfile());
    FileState& s = c->data.File(Slot::First);
    s.name = s.displayName = name;
    s.assignedVcc = 5;
    s.list = CreateEmptyList(FileKind::DataFile);
    c->data.loadedFileCount = 1;
  }
};

}  // namespace

BENCH_FIGURES(OpenSaveFigures) {
  constexpr int64_t kRecords = 1000000;
  const std::string name = "C:\\" + DataFileOf(kRecords);
  const std::string out = HostPath("OUT.DAT");
  SyncFile(HostPath(DataFileOf(kRecords)));
  int rc = dos::kOk;
  bool opened = true;

  CalcRun run(name);
  FileState& slot = run.c->data.File(Slot::First);
  RecordList bare;
  const Timed read{[&] {
                     bare = CreateEmptyList(FileKind::DataFile);
                     Keep(rc, ReadDataFile(name, bare));
                   },
                   [&] { FreeList(bare); }};
  const Timed open{[&] { opened = OpenInputSlot(run.c->tk, run.c->data.File(Slot::First)) && opened; },
                   [&] {
                     slot.list = CreateEmptyList(FileKind::DataFile);
                     slot.isEmpty = true;
                   }};
  const RunCount count{.runs = 11, .warmups = 1, .precision = 0.03};
  const PairResult o = RunPairs(read, open, count);

  // The pairs left the slot's list released: one more open fills it for the saves.
  opened = OpenInputSlot(run.c->tk, run.c->data.File(Slot::First)) && opened;
  slot.name = "C:\\OUT.DAT";
  auto removeOut = [&] {
    std::remove(out.c_str());  // each side writes a new file
    SyncScratch();
  };
  const Timed write{[&] { Keep(rc, WriteDataFile("OUT.DAT", slot.list)); }, removeOut};
  const Timed save{[&] { SaveDataFile(run.c->tk, run.c->data, Slot::First); }, removeOut};
  const PairResult w = RunPairs(write, save, count);
  if (rc != dos::kOk || !opened || WindowDepth(run.c->tk) != 0) {
    std::printf("BENCH error %d dos-code (open %s)\n", rc, opened ? "ok" : "failed");
    return;
  }
  PrintFigure("open_1m_over_read", o.ratio, "ratio");
  PrintFigure("save_1m_over_write", w.ratio, "ratio");
  PrintFigure("open_1m", o.b, "s");
  PrintFigure("save_1m", w.b, "s");
}

}  // namespace vlt::bench
