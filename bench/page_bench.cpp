// Paging in the viewer over a list of 30 records and one of a million: the
// same cycle of moves (NextPage, LineDown, PageUp, LineUp, LastPage, Redraw,
// FirstPage and the like), each drawn into the Viewing window on a headless
// screen. No move walks the list, so both figures must be about equal. The
// two lists are timed in interleaved runs and each figure is the median.
#include "page_bench.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench_files.h"
#include "calc/common/record_columns.h"
#include "calc/shell/screen_profile.h"
#include "calc/viewer/page.h"
#include "platform/headless_console.h"
#include "toolkit/windows.h"

namespace vlt::bench {
namespace {

constexpr int kMoves = 1000;
constexpr int kRuns = 11;

constexpr PageMove kCycle[] = {PageMove::NextPage, PageMove::NextPage, PageMove::LineDown,
                               PageMove::PageUp,   PageMove::LineUp,   PageMove::LastPage,
                               PageMove::PageUp,   PageMove::Redraw,   PageMove::FirstPage,
                               PageMove::LineDown};

RecordList ListOf(int64_t n) {
  RecordList list = CreateEmptyList(FileKind::DataFile);
  for (int64_t i = 1; i <= n; ++i) {
    RecordNode& r = *AppendRecord(list);
    SetItemNumber(r, static_cast<int16_t>(i % 30000 + 1));
    SetPartNumber(r, "74HC" + std::to_string(i % 100));
    SetManufacturer(r, "TI");
    SetTypIcc(r, FileKind::DataFile, 1.5);
  }
  return list;
}

// A viewer screen: the toolkit on a headless console with the Viewing window open.
struct PagingScreen {
  HeadlessConsole con;
  Platform pf;
  Toolkit tk;
  PagingScreen() {
    pf.console = &con;
    InitToolkit(tk, pf, CalculatorProfile());
    OpenWindow(tk, 5, 2, 72, 23, 3, " Viewing ", 0);
    DrawColumnTable(tk, DataFileColumns(), 1, kPageRows);
  }
};

// Seconds for kMoves moves of the cycle, from the list's first page.
double TimeMoves(PagingScreen& s, const RecordList& list) {
  Page page;
  DrawPage(s.tk, DataFileColumns(), page, list.head);
  const double t0 = Now();
  for (int i = 0; i < kMoves; ++i) {
    RecordNode* start = MoveStart(list, page, kCycle[i % std::size(kCycle)]);
    if (start != nullptr) DrawPage(s.tk, DataFileColumns(), page, start);
  }
  return Now() - t0;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

void PrintPageFigures() {
  PagingScreen screen;
  const RecordList small = ListOf(30);
  const RecordList large = ListOf(1000000);
  std::vector<double> t30, t1m;
  TimeMoves(screen, small);  // warm-up
  TimeMoves(screen, large);
  for (int run = 0; run < kRuns; ++run) {
    t30.push_back(TimeMoves(screen, small));
    t1m.push_back(TimeMoves(screen, large));
  }
  std::printf("BENCH page_30 %.3g s\n", Median(t30));
  std::printf("BENCH page_1m %.3g s\n", Median(t1m));
}

}  // namespace vlt::bench
