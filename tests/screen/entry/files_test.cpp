// Data entry in the whole program: action 1, then the DataFile and CHIP.BSE
// written back and read from disk, and the constants kept across
// re-initialization.
#include <gtest/gtest.h>

#include "entry_run.h"

namespace vlt::test {
namespace {

const ChipLine kKnown = {1, "7400", "TI", 2, 5.25, 5, 12, 22, 14};  // SAMPLE.DAT's record

// The file as the harness writes it from these lines.
std::string Expected(CalcHarness& h, bool dataFile, const std::vector<ChipLine>& lines) {
  if (dataFile) h.WriteDataFile("WANT.DAT", 5, lines);
  else h.WriteDataBase("WANT.BSE", lines);
  return h.ReadBytes(dataFile ? "WANT.DAT" : "WANT.BSE");
}

TEST(AnnexFiles, TheFilesOnDiskHoldExactlyTheRecordsTyped) {
  ShellRun r;
  r.LoadOne();
  r.Command("1");
  r.h.con.Type("7400\rY3\r");
  r.h.con.Type("lm358\rti\r32\r0.7\r1.2\r");
  r.h.con.Key(25);
  r.h.con.Type("8\r2\r");
  r.h.con.Ext(60);
  r.Command("0");
  ASSERT_EQ(r.h.Run(), 0);
  const ChipLine lm358 = {3, "LM358", "TI", 2, 32, 5, 0.7, 1.2, 8};
  EXPECT_EQ(r.h.ReadBytes("SAMPLE.DAT"),
            Expected(r.h, true, {kKnown, {2, "7400", "TI", 3, 5.25, 5, 12, 22, 14}, lm358}));
  EXPECT_EQ(r.h.ReadBytes("CHIP.BSE"),
            Expected(r.h, false, {{1, "7400", "TI", 0, 5.25, 0, 12, 22, 14}, {2, "LM358", "TI", 0, 32, 0, 0.7, 1.2, 8}}));
}

// A DataFile copied over CHIP.BSE stays whole: the part typed goes into the DataBase the
// must-save prompt names.
TEST(AnnexFiles, APartTypedWithADataFileAsChipBseGoesToTheNameAskedFor) {
  ShellRun r;
  r.h.WriteDataFile("CHIP.BSE", 5, {{1, "7404", "TI", 1, 5.25, 5, 12, 24, 14}});
  const std::string copied = r.h.ReadBytes("CHIP.BSE");
  r.h.con.Type(" ");  // the FILE READ ERROR box
  r.LoadOne();
  r.Command("1");
  r.h.con.Type("lm358\rti\r32\r0.7\r1.2\r");
  r.h.con.Key(25);
  r.h.con.Type("8\r2\r");
  r.h.con.Ext(60);
  const size_t prompt = r.Mark();
  r.h.con.Type("parts\r");
  r.Command("0");
  ASSERT_EQ(r.h.Run(), 0);
  EXPECT_TRUE(ShowsTexts(r.At(prompt), {" File must be saved somewhere,", " default extension is '.BSE'."}));
  EXPECT_EQ(r.h.ReadBytes("CHIP.BSE"), copied);
  EXPECT_EQ(r.h.ReadBytes("PARTS.BSE"), Expected(r.h, false, {{1, "LM358", "TI", 0, 32, 0, 0.7, 1.2, 8}}));
}

TEST(AnnexFiles, ConstantsOutliveTheSessionAndReinitialization) {
  ShellRun r;
  r.LoadOne();
  r.Command("1");
  r.h.con.Ext(61);
  r.h.con.Type("2\racme\r");
  r.h.con.Ext(60);
  r.Command("7");
  r.h.con.Type(" ");  // FILE CLOSINGS
  r.LoadOne();
  r.Command("1");
  r.h.con.Type("NEW\r5\r1\r2\r\r\r");  // the manufacturer comes from its constant
  r.h.con.Ext(60);
  r.Command("0");
  ASSERT_EQ(r.h.Run(), 0);
  EXPECT_EQ(r.h.ReadBytes("SAMPLE.DAT"), Expected(r.h, true, {kKnown, {2, "NEW", "ACME", 1, 5, 5, 1, 2, 14}}));
}

}  // namespace
}  // namespace vlt::test
