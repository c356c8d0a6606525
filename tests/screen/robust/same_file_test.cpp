// The two input slots never hold one file: a second name that reaches the
// file of slot 1 (typed again, in another spelling, or through another drive
// over the same directory) is refused with the " ERROR " box and asked again.
#include <gtest/gtest.h>

#include "support/calc_harness.h"

namespace vlt::test {
namespace {

TEST(SameFile, ASecondNameOfTheFirstFileIsRefusedAndAskedAgain) {
  const char* seconds[] = {"SAMPLE", "sample.dat", "D:SAMPLE", "D:\\SAMPLE.DAT"};
  for (const char* second : seconds) {
    SCOPED_TRACE(second);
    CalcHarness h;
    h.c->pf.dos.env["VLT_DRIVE_D"] = h.dir.path;  // a second drive over the same directory
    h.con.snapshotOnRead = true;
    h.WriteDataBase("CHIP.BSE", {{1, "7400", "TI", 0, 5.25, 0, 12, 22, 14}});
    h.WriteDataFile("SAMPLE.DAT", 5, {{1, "7400", "TI", 2, 5.25, 5, 12, 22, 14}});
    h.con.Type("SAMPLE\r");
    h.con.Type(std::string(second) + "\r");
    h.con.Type(" ");     // the refusal
    h.con.Type("\r");    // no second file after all
    h.con.Type("0\r");
    h.con.onKeysExhausted = [] {};
    ASSERT_EQ(0, h.Run());
    bool refused = false;
    for (const Screen& shot : h.con.snapshots)
      refused = refused || (ShowsAt(shot, 26, 10, " File is already open") &&
                            ShowsAt(shot, 26, 11, "    as input file 1"));
    EXPECT_TRUE(refused);
    EXPECT_EQ(1, h.c->data.loadedFileCount);
  }
}

TEST(SameFile, AnotherFileIsTakenAsTheSecond) {
  CalcHarness h;
  h.WriteDataBase("CHIP.BSE", {{1, "7400", "TI", 0, 5.25, 0, 12, 22, 14}});
  h.WriteDataFile("SAMPLE.DAT", 5, {{1, "7400", "TI", 2, 5.25, 5, 12, 22, 14}});
  h.WriteDataFile("SECOND.DAT", 5, {{1, "7404", "TI", 1, 5.25, 5, 12, 24, 14}});
  h.con.Type("SAMPLE\rSECOND\r0\r");
  h.con.onKeysExhausted = [] {};
  ASSERT_EQ(0, h.Run());
  EXPECT_EQ(2, h.c->data.loadedFileCount);
}

}  // namespace
}  // namespace vlt::test
