// The turning bar of reading and writing lists: record by record at its pace
// for a small file, and for a large one a bounded pause shared out over the
// records while the bar still turns through its four characters.
#include <numeric>

#include "calc/data/open_input.h"
#include "calc/data/progress_bar.h"
#include "calc/data/save_close.h"
#include "data_io_fixture.h"
#include "toolkit/boxes.h"
#include "toolkit/windows.h"

namespace vlt::test {
namespace {

struct Progress : DataIoTest {
  // n records in the DataFile PARTS.DAT and in CHIP.BSE.
  void WriteFiles(int n) {
    std::vector<ChipLine> lines;
    for (int i = 1; i <= n; ++i)
      lines.push_back({int16_t(i % 32767 + 1), "P" + std::to_string(i), "TI", 1, 7, 5, 2, 4, 14});
    h.WriteDataFile("PARTS.DAT", 5, lines);
    h.WriteDataBase("CHIP.BSE", lines);
  }
  int64_t PausedMs() const {
    return std::accumulate(con.pauses.begin(), con.pauses.end(), int64_t{0});
  }
  // The bar's characters seen at (col, row) at the pauses, in the order they came.
  std::string BarSeen(int col, int row) const {
    std::string seen;
    for (const Screen& s : con.pauseSnapshots) {
      char ch = static_cast<char>(GetCell(s, col, row).ch);
      if (ch != ' ' && (seen.empty() || seen.back() != ch)) seen += ch;
    }
    return seen;
  }
};

enum class Bar { ReadDataFile, ReadDataBase, SaveDataFile };

TEST_F(Progress, ALargeFilePausesAtMostTwoSecondsAndTheBarStillTurns) {
  const struct {
    Bar bar;
    int records;
    int64_t barMs;  // the bar's pauses in all
    int col, row;   // of the bar on the screen
  } cases[] = {
      {Bar::ReadDataFile, 1001, 2000, 46, 14},  // 2 ms a record after the first: the pace kept
      {Bar::ReadDataFile, 20000, 2000, 46, 14},
      {Bar::ReadDataBase, 20000, 2000, 51, 18},
      {Bar::SaveDataFile, 20000, 2000, 49, 14},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(k.bar)) + " " + std::to_string(k.records));
    WriteFiles(k.records);
    con.pauses.clear();
    con.pauseSnapshots.clear();
    int64_t boxMs = 0;  // pauses of the boxes around the bar
    FileState& s = c().data.File(Slot::First);
    ASSERT_TRUE(Call([&](CalcContext& c) {
      DosFile f;
      if (k.bar == Bar::ReadDataFile) {
        ASSERT_EQ(dos::kOk, DosOpenRead(c.pf.dos, "C:\\PARTS.DAT", kDataFileRecordSize, f));
        EXPECT_EQ(FileKind::DataFile, ReadInputFile(c.tk, s, f));
        EXPECT_EQ(k.records, CountNodes(s.list));
      } else if (k.bar == Bar::ReadDataBase) {
        ASSERT_EQ(dos::kOk, DosOpenRead(c.pf.dos, "C:\\CHIP.BSE", kDataBaseRecordSize, f));
        ReadDataBaseFile(c.tk, c.data.dataBase, f);
        EXPECT_EQ(k.records, CountNodes(c.data.dataBase.list));
        boxMs = 100;
      } else {
        s.name = "C:\\OUT.DAT";
        SaveDataFile(c.tk, c.data, vlt::Slot::First);  // the list just read above
        boxMs = 2000;
      }
      CloseAllWindows(c.tk);
    }));
    EXPECT_EQ(k.barMs + boxMs, PausedMs());
    if (k.bar == Bar::ReadDataFile && k.records < 2000) {
      EXPECT_EQ(std::vector<int>(k.records - 1, 2), con.pauses);
    }
    // Every pause shows the character after the one of the pause before (but the last,
    // at the file's last record, which shows that record's character).
    const std::string turn = BarSeen(k.col, k.row);
    ASSERT_GE(turn.size(), 8u) << DumpScreen(h.screen());
    const std::string cycle = "\\\xB3/\xC4";
    for (size_t i = 1; i + 1 < turn.size(); ++i)
      ASSERT_EQ(cycle[(cycle.find(turn[i - 1]) + 1) % 4], turn[i]) << "pause " << i << " of "
                                                                   << turn.size();
  }
  EXPECT_EQ(h.ReadBytes("PARTS.DAT").size(), h.ReadBytes("OUT.DAT").size());
}

}  // namespace
}  // namespace vlt::test
