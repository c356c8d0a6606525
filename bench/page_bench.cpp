// Paging in the viewer over a list of 30 records and one of a million: the
// same cycle of moves (NextPage, LineDown, PageUp, LineUp, LastPage, Redraw,
// FirstPage and the like), each drawn into the Viewing window on a headless
// screen: seconds per thousand moves. No move walks the list, so both figures
// must be about equal.
#include "calc/common/record_columns.h"
#include "calc/shell/screen_profile.h"
#include "calc/viewer/page.h"
#include "figures.h"
#include "platform/headless_console.h"
#include "toolkit/windows.h"

namespace vlt::bench {
namespace {

constexpr int kMoves = 1000;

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

// One paging run over a list: kMoves moves of the cycle, each drawn.
struct Paging {
  PagingScreen& screen;
  const RecordList& list;
  Page page;
  void Show(RecordNode* start) {
    FillPage(page, start);
    DrawPage(screen.tk, DataFileColumns(), page);
  }
  void Rewind() { Show(list.head); }
  void Moves() {
    for (int i = 0; i < kMoves; ++i) {
      RecordNode* start = MoveStart(list, page, kCycle[i % std::size(kCycle)]);
      if (start != nullptr) Show(start);
    }
  }
};

}  // namespace

BENCH_FIGURES(PageFigures) {
  PagingScreen screen;
  const RecordList small = ListOf(30);
  const RecordList large = ListOf(1000000);
  Paging a{screen, small, {}}, b{screen, large, {}};
  a.Rewind();
  b.Rewind();
  const PairResult r = RunPairs({[&] { a.Moves(); }, [&] { a.Rewind(); }},
                                {[&] { b.Moves(); }, [&] { b.Rewind(); }});
  PrintFigure("page_30", r.a, "s");
  PrintFigure("page_1m", r.b, "s");
  PrintFigure("page_1m_vs_30", r.ratio, "ratio");
}

}  // namespace vlt::bench
