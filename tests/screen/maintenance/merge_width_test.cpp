// Wide counts: a Merger of 100,000 records and more keeps every counter and
// every " Out of n input records, ..." line inside its window, which grows
// with the number instead of letting the text run over its frame.
#include <gtest/gtest.h>

#include "calc/maintenance/merge_internal.h"
#include "maintenance_run.h"

namespace vlt::test {
namespace {

// True when `text` stands whole on the screen from a window's first inner column, with
// only blanks between its end and the window's right frame line.
::testing::AssertionResult InsideFrame(const Screen& s, const std::string& text) {
  const auto [col, row] = Find(s, text);
  if (col == 0) return ::testing::AssertionFailure() << "'" << text << "' not shown\n" << DumpScreen(s);
  int right = col + static_cast<int>(text.size());
  while (right < kScreenCols && GetCell(s, right, row).ch == ' ') ++right;
  const uint8_t frame = GetCell(s, right, row).ch;
  if (frame == ' ' || GetCell(s, right, row + 1).ch != frame || GetCell(s, col - 1, row).ch != frame)
    return ::testing::AssertionFailure() << "'" << text << "' is not inside its frame\n" << DumpScreen(s);
  return ::testing::AssertionSuccess();
}

RecordList BigMerger(int records) {
  RecordList list = CreateEmptyList(FileKind::DataFile);
  for (int i = 1; i <= records; ++i) {
    RecordNode& n = *AppendRecord(list);
    SetItemNumber(n, static_cast<int16_t>(i % 30000 + 1));
    SetPartNumber(n, "P" + std::to_string(i));
    SetQuantity(n, 1);
  }
  return list;
}

TEST(MergeWidth, AHundredThousandRecordsStayInsideTheirWindows) {
  const RecordList merger = BigMerger(100000);
  for (FileKind kind : {FileKind::DataFile, FileKind::DataBase}) {
    const bool dataFile = kind == FileKind::DataFile;
    MaintenanceRun run;
    run.h.con.snapshotOnPause = false;
    run.h.con.Type("   ");
    FileState& mergee = dataFile ? run.Slot(1) : run.c().data.dataBase;
    if (!dataFile) mergee.list = CreateEmptyList(FileKind::DataBase);
    mergee.isEmpty = true;
    const MergeTarget t{kind, &mergee, "C:\\EMPTY.DAT", &run.Slot(2), 5};
    ASSERT_TRUE(run.h.Call([&](CalcContext& c) {
      const CounterRows rows = OpenMergeResults(c.tk, kind, MergeMode::Automatic, CountNodes(merger));
      const MergeCounts n = MergeShowingCounters(c.tk, mergee.list, merger, MergeMode::Automatic, rows, 0);
      if (dataFile) CompleteDataFileMerge(c.tk, t, n, true);
      else CompleteDataBaseMerge(c.tk, c.data.dataBase, n, true);
    }));
    const Screen& done = run.h.con.snapshots.at(0);
    SCOPED_TRACE(dataFile ? "DataFile" : "DataBase");
    EXPECT_TRUE(InsideFrame(done, " Attempted        merge count = 100000"));
    EXPECT_TRUE(InsideFrame(done, " Unmatched record merge count = 100000"));
    EXPECT_TRUE(InsideFrame(done, " Out of 100000 input records, the above unmatched"));
  }
}

TEST(MergeWidth, EveryCompletionBoxGrowsWithItsCounts) {
  const struct {
    const char* what;
    MergeCounts n;
    const char* line;
  } cases[] = {
      {"merged", {1234567, 1234567, 0, 0}, " Out of 1234567 input records, the above unmatched"},
      {"quantities", {1234567, 0, 0, 1234566}, " Out of 1234567 input records, 1234566 matched"},
      {"nothing", {1234567, 0, 0, 0}, " Out of 1234567 input records, no unmatched"},
  };
  for (const auto& k : cases) {
    MaintenanceRun run;
    run.h.LoadSlot(1, "A.DAT", 5, {{1, "X", "TI", 1, 5, 5, 1, 2, 14}});
    run.h.con.Type("   ");
    const MergeTarget t{FileKind::DataFile, &run.Slot(1), "C:\\A.DAT", &run.Slot(2), 5};
    ASSERT_TRUE(run.h.Call([&](CalcContext& c) { CompleteDataFileMerge(c.tk, t, k.n, true); }));
    EXPECT_TRUE(InsideFrame(run.h.con.snapshots.at(0), k.line)) << k.what;
  }
  // Counts that fit leave the box as it is.
  MaintenanceRun run;
  run.h.con.Type(" ");
  const MergeTarget t{FileKind::DataFile, &run.Slot(1), "C:\\A.DAT", &run.Slot(2), 5};
  ASSERT_TRUE(run.h.Call([&](CalcContext& c) { CompleteDataFileMerge(c.tk, t, {2, 0, 0, 0}, true); }));
  EXPECT_TRUE(ShowsAt(run.h.con.snapshots.at(0), at::kBoxCol, at::kBoxTop + 2,
                      " Out of 2 input records, no unmatched" + std::string(11, ' ') + "\xBA"));
}

}  // namespace
}  // namespace vlt::test
