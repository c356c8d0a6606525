// The DataBase merge: always automatic, a pause after every record, the
// completion written into the results window, and resequencing by the rules
// of a DataBase that held records or was empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "maintenance_run.h"

namespace vlt::test {
namespace {

// Drives the DataBase merge with scripted keys and checks the records left in memory and the text
// on the screens. A typical test loads a DataBase, writes a Merger file to the test drive, types
// the answers and calls run.MergeDataBase(). That call is true only when the script was read to
// its end, so a box that fails to appear leaves a key over and fails the test. Screens are then
// looked up among the snapshots taken at key reads. Part varies only the item and part number, the
// two values the expected records show.
ChipLine Part(int16_t item, const std::string& part) { return {item, part, "TI", 0, 5, 0, 1, 2, 14}; }

using Records = std::vector<std::string>;

// NE555 is matched, so only LM358 and LM7805 go in, behind the two old records. They carry items 2
// and 3 in the Merger; the Y renumbers the list and makes them 3 and 4.
TEST(MergeDataBase, UnmatchedPartsAreAppendedAndTheResequenceQuestionAsked) {
  MaintenanceRun run;
  run.h.LoadDataBase("CHIP.BSE", {Part(1, "SN74LS00"), Part(2, "NE555")});
  run.h.WriteDataBase("MORE.BSE", {Part(1, "NE555"), Part(2, "LM358"), Part(3, "LM7805")});
  run.h.con.Type("more\ry  \r");  // the name; Y; the resequenced box; the results window; leave
  ASSERT_TRUE(run.MergeDataBase());
  EXPECT_EQ(run.Records(run.c().data.dataBase.list),
            (Records{"1 SN74LS00", "2 NE555", "3 LM358", "4 LM7805"}));
  EXPECT_TRUE(run.c().data.dataBase.isChanged);
  // One pause of 10 per Merger record, matched or not: 3 pauses although only 2 parts are added.
  EXPECT_EQ(std::count(run.h.con.pauses.begin(), run.h.con.pauses.end(), 10), 3);

  const Screen* done = run.ReadShowing(" Resequence Item numbers?  [DEFAULT = Y]:");
  ASSERT_NE(done, nullptr);
  const int col = at::kDataBaseCol, top = at::kDataBaseTop;
  EXPECT_TRUE(ShowsAt(*done, col, top + 2, " Attempted        merge count = 3"));
  EXPECT_TRUE(ShowsAt(*done, col, top + 3, " Unmatched record merge count = 2"));
  EXPECT_TRUE(ShowsAt(*done, col, top + 6, " MERGE OPERATION SUCCESSFULLY EXECUTED:"));
  EXPECT_TRUE(ShowsAt(*done, col, top + 7, " Out of 3 input records, the above unmatched"));
  EXPECT_TRUE(ShowsAt(*done, col, top + 8, " records have been merged into the file"));
  EXPECT_TRUE(ShowsAt(*done, col, top + 9, " CHIP.BSE."));
  // The low four bits are the foreground colour; col + 1 steps over the leading blank to the first
  // letter of the name.
  EXPECT_EQ(AttrAt(*done, col + 1, top + 9) & 0x0F, 14);
  // The resequenced box shows the same "Hit any key..." earlier, so the search starts at the last
  // read but one, where the results window waits; the last read is the Enter that leaves.
  const Screen* last = run.ReadShowing("Hit any key...", run.h.con.snapshots.size() - 2);
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(ShowsAt(*last, col, top + 10, std::string(18, ' ') + "Hit any key..."));
}

// In "repeated", A goes in as item 5, the second A then matches that new record and is dropped,
// and B follows. The list is renumbered to 1 and 2 with a notice instead of a question. In
// "distinct", 5 and 9 keep their gap.
TEST(MergeDataBase, AnEmptyDataBaseKeepsTheMergersItemNumbersUnlessPartsRepeat) {
  struct Case {
    const char* name;
    std::vector<ChipLine> merger;
    const char* keys;
    Records after;
    bool resequenced;
  };
  const Case cases[] = {
      {"distinct", {Part(5, "A"), Part(9, "B")}, "more\r \r", {"5 A", "9 B"}, false},
      {"repeated", {Part(5, "A"), Part(6, "A"), Part(9, "B")}, "more\r   \r", {"1 A", "2 B"}, true},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    MaintenanceRun run;
    run.h.WriteDataBase("MORE.BSE", t.merger);
    run.h.con.Type(t.keys);
    ASSERT_TRUE(run.MergeDataBase());
    EXPECT_EQ(run.Records(run.c().data.dataBase.list), t.after);
    EXPECT_FALSE(run.c().data.dataBase.isEmpty);
    EXPECT_TRUE(run.c().data.dataBase.isChanged);
    EXPECT_EQ(run.ReadShowing(" RESEQUENCE "), nullptr);
    EXPECT_EQ(run.ReadShowing(" NOTICE ") != nullptr, t.resequenced);
    EXPECT_EQ(run.ReadShowing(" *** Item numbers resequenced ***") != nullptr, t.resequenced);
  }
}

// Records match by part number: the same two parts stand under swapped item numbers and still
// count as matched.
TEST(MergeDataBase, NothingUnmatchedMergesNothing) {
  MaintenanceRun run;
  run.h.LoadDataBase("CHIP.BSE", {Part(1, "SN74LS00"), Part(2, "NE555")});
  run.h.WriteDataBase("MORE.BSE", {Part(1, "NE555"), Part(2, "SN74LS00")});
  run.h.con.Type("more\r \r");
  ASSERT_TRUE(run.MergeDataBase());
  EXPECT_FALSE(run.c().data.dataBase.isChanged);
  const Screen* done = run.ReadShowing(" DATABASE MERGE RESULTS ");
  ASSERT_NE(done, nullptr);
  EXPECT_TRUE(ShowsAt(*done, at::kDataBaseCol, at::kDataBaseTop + 6, " Out of 2 input records, no unmatched"));
  EXPECT_TRUE(ShowsAt(*done, at::kDataBaseCol, at::kDataBaseTop + 7, " records found, no MERGE executed."));
}

TEST(MergeDataBase, WrongFilesAreRefused) {
  struct Case {
    const char* name;
    const char* typed;
    std::function<void(MaintenanceRun&)> prepare;
    // Screen row and expected text; the rows of a case share its col.
    std::vector<std::pair<int, std::string>> rows;
    int col;
  };
  const Case cases[] = {
      {"a DataFile", "parts.dat", [](MaintenanceRun& r) { r.h.WriteDataFile("PARTS.DAT", 5, {Part(1, "X")}); },
       {{10, " Error reading chip data file"}, {11, " - not a DataBase file"}}, 23},
      {"a file of zero bytes", "zero", [](MaintenanceRun& r) { std::ofstream(r.h.dir.File("ZERO.BSE")); },
       {{at::kEmptyTop + 2, " specified input"}}, at::kEmptyCol},
      {"CHIP.BSE itself", "chip", [](MaintenanceRun&) {},
       {{at::kOwnFileTop + 2, " specified input file cannot"}}, at::kOwnFileCol},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    MaintenanceRun run;
    run.h.LoadDataBase("CHIP.BSE", {Part(1, "SN74LS00")});
    t.prepare(run);
    // The space closes the error box, and the Enter leaves the prompt, which is asked again after
    // a refusal.
    run.h.con.Type(std::string(t.typed) + "\r \r");
    ASSERT_TRUE(run.MergeDataBase());
    const Screen* box = run.ReadShowing("Hit any key...");
    ASSERT_NE(box, nullptr);
    for (const auto& [row, text] : t.rows) EXPECT_TRUE(ShowsAt(*box, t.col, row, text));
    EXPECT_EQ(run.Records(run.c().data.dataBase.list), (Records{"1 SN74LS00"}));
  }
}

TEST(MergeDataBase, ThePromptNamesTheDataBaseAndItsExtension) {
  MaintenanceRun run;
  run.h.con.Type("\r");
  ASSERT_TRUE(run.MergeDataBase());
  const Screen& s = run.h.con.snapshots.front();
  EXPECT_TRUE(ShowsAt(s, at::kPromptCol, at::kPromptTop + 8, " C:\\CHIP.BSE (Mergee)."));
  EXPECT_TRUE(ShowsAt(s, at::kPromptCol, at::kPromptTop + 12, " file extension is .BSE.  To exit, press <Enter>."));
}

// The 50 characters are cut to 40: three dots and the last 37. With a leading blank, " (Mergee)."
// and a closing blank they fill the 52 columns up to the frame character \xBA.
TEST(MergeDataBase, ALongDataBaseNameKeepsItsEndInsideThePrompt) {
  MaintenanceRun run;
  run.c().data.dataBase.name = "C:\\SHARED_PART_LIBRARIES\\CHIPS_OF_THE_LAB\\CHIP.BSE";  // 50
  run.h.con.Type("\r");
  ASSERT_TRUE(run.MergeDataBase());
  const Screen& s = run.h.con.snapshots.front();
  EXPECT_TRUE(ShowsAt(s, at::kPromptCol, at::kPromptTop + 8,
                      " ...T_LIBRARIES\\CHIPS_OF_THE_LAB\\CHIP.BSE (Mergee). \xBA"))
      << DumpScreen(s);
  EXPECT_TRUE(ShowsAt(s, at::kPromptCol, at::kPromptTop + 9, std::string(52, ' ')));
}

}  // namespace
}  // namespace vlt::test
