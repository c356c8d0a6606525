// A DataBase kept in a parts list: db import adds new part numbers with the
// next item numbers and leaves the ones already there, db export gives the
// same columns back; and text output written in pieces, whole or not at all.
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "budget/budget_files.h"
#include "budget/budget_output.h"
#include "budget_run.h"

namespace vlt::test {
namespace {

using DataBaseParts = BudgetTest;

// Part numbers are stored in capitals and matched that way, so "lm358" finds LM358 and its
// different figures are dropped. A second SN74LVC2G17 in the same list counts as already there,
// which makes two added and two left.
TEST_F(DataBaseParts, ImportAddsNewPartsAsTheMergeDoesAndExportGivesThemBack) {
  // The gap between items 1 and 7 is deliberate: new records must continue from the highest
  // number, at 8 and 9, and not from the record count.
  h.WriteDataBase("CHIP.BSE", {{1, "LM358", "TI", 0, 32, 0, 0.7, 1.2, 8}, {7, "NE555", "TI", 0, 18, 0, 3, 6, 8}});
  WriteText("PARTS.csv",
            "part,manufacturer,max_vcc,typ_icc_ma,max_icc_ma,pins\n"
            "lm358,OTHER,5,9,9,8\n"                  // already there: left as it is
            "sn74lvc2g17,TI,6.5,0.001,0.01,6\n"
            "OPA2365AID,TI,5.5,4.6,5,8\n"
            "SN74LVC2G17,TI,1,1,1,1\n");               // twice in the list: the first counts
  const BudgetResult r = RunVltBudget({"db", "import", File("PARTS.csv"), "--db", File("CHIP.BSE")});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, File("CHIP.BSE") + ": records added: 2, already there and left as they are: 2\n"
                   "  already there: LM358\n  already there: SN74LVC2G17\n");
  h.WriteDataBase("WANT.BSE", {{1, "LM358", "TI", 0, 32, 0, 0.7, 1.2, 8}, {7, "NE555", "TI", 0, 18, 0, 3, 6, 8},
                               {8, "SN74LVC2G17", "TI", 0, 6.5, 0, 0.001, 0.01, 6},
                               {9, "OPA2365AID", "TI", 0, 5.5, 0, 4.6, 5, 8}});
  // Comparing bytes with a file from the harness's own writer covers item numbers and layout too,
  // which the csv does not show.
  EXPECT_EQ(h.ReadBytes("CHIP.BSE"), h.ReadBytes("WANT.BSE"));
  const BudgetResult csv = RunVltBudget({"db", "export", File("CHIP.BSE")});
  ASSERT_EQ(csv.code, 0) << csv.err;
  EXPECT_EQ(csv.out,
            "part,manufacturer,max_vcc,typ_icc_ma,max_icc_ma,pins\n"
            "LM358,TI,32,0.7,1.2,8\nNE555,TI,18,3,6,8\nSN74LVC2G17,TI,6.5,0.001,0.01,6\nOPA2365AID,TI,5.5,4.6,5,8\n");
  // The export is a parts list the import takes: into a new DataBase, the same records.
  WriteText("BACK.csv", csv.out);
  // NEW.BSE does not exist yet, so the import has to create it. The csv has no item column, so
  // this round trip compares the parts and their order, not their numbers.
  ASSERT_EQ(RunVltBudget({"db", "import", File("BACK.csv"), "--db", File("NEW.BSE")}).code, 0);
  EXPECT_EQ(RunVltBudget({"db", "export", File("NEW.BSE")}).out, csv.out);
  const auto j = Json(RunVltBudget({"db", "export", File("CHIP.BSE"), "--format", "json"}));
  EXPECT_EQ(j[2]["part"], "SN74LVC2G17");
  EXPECT_EQ(j[2]["typ_icc_ma"], 0.001);
}

// Any bad row must refuse the whole import with code 2 and leave the DataBase byte for byte as it
// was. The long names are one character over, 16 against 15 and 13 against 12, and the header
// counts as row 1.
TEST_F(DataBaseParts, ARowTheDataBaseCannotHoldIsRefusedAndNothingWritten) {
  h.WriteDataBase("CHIP.BSE", {{1, "LM358", "TI", 0, 32, 0, 0.7, 1.2, 8}});
  h.WriteDataFile("A.DAT", 5.0, {});
  const std::string before = h.ReadBytes("CHIP.BSE");
  const struct { const char* name; const char* csv; const char* reason; } cases[] = {
      {"long part", "part\nABCDEFGHIJKLMNOP\n", "row 2: part number longer than 15 characters"},
      {"long maker", "part,manufacturer\nX,ABCDEFGHIJKLM\n", "manufacturer longer than 12"},
      {"bad figure", "part,max_vcc\nX,five\n", "max_vcc \"five\" is not a number"},
      {"negative", "part,typ_icc_ma\nX,-1\n", "typ_icc_ma \"-1\" is not a number"},
      {"pins", "part,pins\nX,2.5\n", "pins is not a whole number"},
      {"no part column", "name\nX\n", "no part column"},
  };
  for (const auto& k : cases) {
    WriteText("PARTS.csv", k.csv);
    const BudgetResult r = RunVltBudget({"db", "import", File("PARTS.csv"), "--db", File("CHIP.BSE")});
    EXPECT_EQ(r.code, 2) << k.name;
    EXPECT_NE(r.err.find(k.reason), std::string::npos) << k.name << ": " << r.err;
    EXPECT_EQ(h.ReadBytes("CHIP.BSE"), before) << k.name;
  }
  // This list is acceptable, so only the kind of the target file can cause the refusal.
  WriteText("PARTS.csv", "part\nX\n");
  const BudgetResult df = RunVltBudget({"db", "import", File("PARTS.csv"), "--db", File("A.DAT")});
  EXPECT_EQ(df.code, 2);
  EXPECT_NE(df.err.find("a DataFile file, not a DataBase"), std::string::npos) << df.err;
}

TEST(TextOutput, IsWrittenInPiecesAndAFailedPieceKeepsTheOldFile) {
  TempDir dir;
  const std::string path = dir.File("OUT.TXT");
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "line " + std::to_string(i) + "\n";
  std::string reason;
  // The text is 8890 bytes, so pieces of 7 bytes take 1270 writes, and a lost or repeated piece
  // would show in the comparison.
  ASSERT_TRUE(WriteTextFile(path, text, 7, reason)) << reason;
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
  // A file size limit makes a write fail part way: the old file stays, no temporary left.
  std::ofstream(path, std::ios::binary) << "old";
  // By default SIGXFSZ ends the process; once it is ignored, the write past the limit fails with
  // an error that WriteTextFile can report.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  // Only the soft limit is lowered, because a process without privileges could not raise the hard
  // limit again.
  small.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &small);
  // Pieces of 1000 bytes reach the 4096 byte limit in the fifth one, so the failure comes after
  // some output has been written.
  const bool written = WriteTextFile(path, std::string(1 << 20, 'x'), 1000, reason);
  // The limit applies to the whole process, so it is lifted before any expectation can write
  // output of its own.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, SIG_DFL);
  EXPECT_FALSE(written);
  EXPECT_NE(reason.find(": File too large"), std::string::npos) << reason;
  std::ifstream old(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "old");
  size_t entries = 0;
  // Each comparison adds 1 for a name other than OUT.TXT, so a leftover temporary file makes the
  // count nonzero.
  for (const auto& e : std::filesystem::directory_iterator(dir.path)) entries += e.path().filename() != "OUT.TXT";
  EXPECT_EQ(entries, 0u);
}

}  // namespace
}  // namespace vlt::test
