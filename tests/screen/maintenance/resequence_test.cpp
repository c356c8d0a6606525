// Resequencing: item numbers 1..n in list order, the file marked changed even
// when nothing moved, the confirmation box with its growing number field, and
// item numbers that stop at 32767 rather than wrap.
#include <gtest/gtest.h>

#include "maintenance_run.h"

namespace vlt::test {
namespace {

// A DataFile list of n records numbered from `first` down.
std::vector<ChipLine> Lines(int n, int first) {
  std::vector<ChipLine> lines;
  for (int i = 0; i < n; ++i)
    lines.push_back({static_cast<int16_t>(first - i), "P" + std::to_string(i), "TI", 1, 5, 5, 1, 2, 14});
  return lines;
}

TEST(Resequence, NumbersEveryRecordInListOrderAndShowsTheLast) {
  struct Case {
    int records, firstItem;
    const char* shown;
  };
  const Case cases[] = {{1, 9, "      Last Item number =  1"},
                        {3, 1, "      Last Item number =  3"},  // already in sequence
                        {150, 900, "      Last Item number = 150"}};
  for (const Case& t : cases) {
    SCOPED_TRACE(t.records);
    MaintenanceRun run;
    run.h.LoadSlot(1, "SAMPLE.DAT", 5, Lines(t.records, t.firstItem));
    run.h.con.Type(" ");
    ASSERT_TRUE(run.Run([](CalcContext& c) { ResequenceItemNumbers(c.tk, c.data.File(Slot::First)); }));
    const std::vector<std::string> after = run.Records(run.Slot(1).list);
    ASSERT_EQ(after.size(), static_cast<size_t>(t.records));
    for (int i = 0; i < t.records; ++i)
      EXPECT_EQ(after[i], std::to_string(i + 1) + " P" + std::to_string(i) + " 1");
    EXPECT_TRUE(run.Slot(1).isChanged);
    const Screen& box = run.h.con.snapshots.back();
    const int col = at::kResequencedCol, top = at::kResequencedTop;
    EXPECT_TRUE(ShowsAt(box, col, top + 2, " *** Item numbers resequenced ***"));
    EXPECT_TRUE(ShowsAt(box, col, top + 3, t.shown));
    EXPECT_TRUE(ShowsAt(box, col, top + 5, std::string(9, ' ') + "Hit any key..."));
  }
}

TEST(Resequence, ItemNumbersStopAt32767SoTheListNeverLooksEmpty) {
  MaintenanceRun run;
  run.h.LoadDataBase("CHIP.BSE", {});
  FileState& db = run.c().data.dataBase;
  for (int i = 0; i < 32770; ++i) SetItemNumber(*AppendRecord(db.list), 1);
  db.isEmpty = false;
  run.h.con.Type(" ");
  ASSERT_TRUE(run.Run([](CalcContext& c) { ResequenceItemNumbers(c.tk, c.data.dataBase); }));
  EXPECT_EQ(ItemNumber(*db.list.tail->prev->prev->prev), 32767);
  EXPECT_EQ(ItemNumber(*db.list.tail), 32767);
  EXPECT_EQ(ItemNumber(*db.list.tail->prev->prev->prev->prev), 32766);
  EXPECT_FALSE(IsBlank(db.list));
  EXPECT_TRUE(ShowsAt(run.h.con.snapshots.back(), at::kResequencedCol, at::kResequencedTop + 3,
                      "      Last Item number = 32767"));
}

}  // namespace
}  // namespace vlt::test
