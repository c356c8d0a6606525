// The whole program: editing in the viewer of action 2 and of the DataBase
// menu leaves on disk exactly the edited records once the action is over.
#include <gtest/gtest.h>

#include "viewer_fixture.h"

namespace vlt::test {
namespace {

// Runs the program from start to exit on small files and judges it by what is on disk afterwards.
// ProgramRun writes a DataBase and a DataFile and queues the opening keys. A test adds its menu
// answers and viewer keys in the order they will be read, and only then calls Run. Two tests
// compare file bytes with an expected file built by the same harness writer, the third counts
// pauses that show the writing message.
const ChipLine k7400{1, "7400", "TI", 2, 5.25, 5, 12, 22, 14};
const ChipLine k7404{2, "7404", "TI", 1, 5.25, 5, 12, 24, 14};
const ChipLine k7474{3, "7474", "TI", 3, 5.25, 5, 8, 15, 14};

struct ProgramRun {
  ViewerRun r{0};
  CalcHarness& h = r.h;
  ProgramRun() {
    h.WriteDataBase("CHIP.BSE", {k7400, k7404});
    h.WriteDataFile("SAMPLE.DAT", 5, {k7400, k7404, k7474});
    h.con.Type("SAMPLE\r\r");
  }
  // The bytes a file of these records has.
  std::string DataFileBytes(const std::vector<ChipLine>& lines) {
    // The 5 must match the ASSIGNED Vcc given to SAMPLE.DAT, since it is stored in the header and
    // the comparison covers the header too.
    h.WriteDataFile("EXPECT.DAT", 5, lines);
    return h.ReadBytes("EXPECT.DAT");
  }
  std::string DataBaseBytes(const std::vector<ChipLine>& lines) {
    h.WriteDataBase("EXPECT.BSE", lines);
    return h.ReadBytes("EXPECT.BSE");
  }
};

TEST(ViewerFiles, DataFileHoldsTheEditedRecordsAfterAction2) {
  ProgramRun p;
  p.h.con.Type("2 1\r");
  p.r.Keys("F2 CtrlY 'lm317t Tab Up F3 Up CtrlY 'onsemi STab STab CtrlY '0 Enter Esc Esc");
  p.h.con.Type("0\r");
  ASSERT_EQ(p.h.Run(), 0);
  // The remaining records keep item numbers 1 and 3, so deleting the middle one must not renumber
  // the list.
  ChipLine first = k7400, third = k7474;
  first.maker = "ONSEMI";
  first.qty = 0;
  third.part = "LM317T";
  EXPECT_EQ(p.h.ReadBytes("SAMPLE.DAT"), p.DataFileBytes({first, third}));
  EXPECT_EQ(p.h.ReadBytes("CHIP.BSE"), p.DataBaseBytes({k7400, k7404})) << "the DataBase is untouched";
}

TEST(ViewerFiles, DataBaseHoldsTheEditedRecordsAfterTheMenuItem) {
  ProgramRun p;
  p.h.con.Type("9\r1\r");
  p.r.Keys("F2 Tab CtrlY 'nxp Tab CtrlY '6 STab Up F3 Esc Esc");
  p.h.con.Type("0\r0\r");
  ASSERT_EQ(p.h.Run(), 0);
  ChipLine second = k7404;
  second.maker = "NXP";
  second.maxVcc = 6;
  EXPECT_EQ(p.h.ReadBytes("CHIP.BSE"), p.DataBaseBytes({second}));
  EXPECT_EQ(p.h.ReadBytes("SAMPLE.DAT"), p.DataFileBytes({k7400, k7404, k7474}));
}

TEST(ViewerFiles, ViewingWithoutEditingWritesNothing) {
  ProgramRun p;
  p.h.con.Type("2 1\r");
  p.r.Keys("PgDn F2 Tab Tab Down Esc Esc");
  p.h.con.Type("0\r");
  ASSERT_EQ(p.h.Run(), 0);
  // The ViewerRun constructor turns on a snapshot at each pause, without which this count would be
  // 0 whatever the program did.
  EXPECT_EQ(p.r.PausesShowing("Writing to disk..."), 0);
}

}  // namespace
}  // namespace vlt::test
