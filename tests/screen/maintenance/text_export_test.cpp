// Saving a DataFile as text: the file compared byte for byte with a fixture
// written from the record table's layout, the prompt's ways out, the names
// that are refused (files in memory, files of records), names never sent along
// APPEND, and failed creation and writing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "maintenance_run.h"
#include "platform/console.h"

namespace vlt::test {
namespace {

// Exports a DataFile as text on the headless console and checks the written bytes, the windows and
// what stays untouched on the test drive. ExportRun loads these three records into slot 1 as
// SAMPLE.DAT, a test types a file name and further keys, and Export() runs the action and reports
// whether the script was used up. A successful export is compared with a stored fixture, so a
// change to this table or to the layout needs a new export.txt. Abandoned exports are recognised
// by the timed "Aborted" pause, which takes no key.
const std::vector<ChipLine> kSample = {{3, "SN74LS00", "TI", 4, 7, 5, 1.6, 3, 14},
                                       {0, "NE555", "TI", 1, 18, 5, 3, 6, 8},
                                       {4, "LM7805", "FAIRCHILD", 100, 35, 5, 5, 1234.5, 3}};

// Reads in binary mode so that line ends reach the comparison unchanged. A missing file is
// reported by EXPECT, since ASSERT cannot be used in a function that returns a value; the empty
// string returned then fails the comparison too.
std::string Fixture(const std::string& name) {
  const auto path = std::filesystem::path(__FILE__).parent_path() / "fixtures" / name;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "missing fixture " << path;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct ExportRun : MaintenanceRun {
  explicit ExportRun(const Env& env = {}) : MaintenanceRun(env) {
    h.LoadSlot(1, "SAMPLE.DAT", 5, kSample);
  }
  // The action is given reportName and leaves the full name of the written file in it.
  bool Export() { return Run([](CalcContext& c) { SaveDataFileAsText(c.tk, c.data, vlt::Slot::First, c.proc.reportName); }); }
  // The " Aborted" pause of the I/O INFORMATION window, or null.
  const Screen* Aborted() const {
    // Finding the word is not enough: it must also stand at its place in the window, else the
    // result is null.
    const Screen* s = PauseShowing("Aborted");
    return s != nullptr && ShowsAt(*s, at::kIoCol, at::kIoTop + 4, "              Aborted") ? s : nullptr;
  }
};

TEST(TextExport, WritesTheRecordTableAndNothingElse) {
  ExportRun run;
  // An older LIST.DAT full of x shows that the export replaces the contents: bytes kept from it
  // would break the comparison. No key is scripted for an overwrite question.
  std::ofstream(run.h.dir.File("LIST.DAT"), std::ios::binary) << std::string(5000, 'x');
  const std::string dataFile = run.h.ReadBytes("SAMPLE.DAT");
  run.h.con.Type("list\r ");
  ASSERT_TRUE(run.Export());
  EXPECT_EQ(run.h.ReadBytes("LIST.DAT"), Fixture("export.txt"));
  EXPECT_EQ(run.h.ReadBytes("SAMPLE.DAT"), dataFile);
  EXPECT_FALSE(run.Slot(1).isChanged);

  const Screen& prompt = run.h.con.snapshots.front();
  const int col = at::kIoCol, top = at::kIoTop;
  EXPECT_TRUE(ShowsAt(prompt, col, top + 2, "  To abort, press <Enter>.  Enter"));
  EXPECT_TRUE(ShowsAt(prompt, col, top + 3, "  the name of output text file for"));
  EXPECT_TRUE(ShowsAt(prompt, col, top + 4, "  C:\\SAMPLE.DAT:"));
  EXPECT_TRUE(ShowsAt(prompt, 14, 19, " >"));
  const Screen& done = run.h.con.snapshots.back();
  EXPECT_TRUE(ShowsAt(done, col, top + 2, " C:\\LIST.DAT"));
  EXPECT_TRUE(ShowsAt(done, col, top + 3, "  -written to disk."));
  EXPECT_TRUE(ShowsAt(done, col, top + 5, std::string(11, ' ') + "Hit any key..."));
  EXPECT_EQ(run.c().proc.reportName, "C:\\LIST.DAT");
}

// The full name has 41 characters and the window 34 for it, so three dots and the last 31 are
// shown. The typed .TXT is kept and no .DAT is added.
TEST(TextExport, ALongNameKeepsItsEndInsideTheConfirmation) {
  ExportRun run;
  std::filesystem::create_directories(run.h.dir.File("LONG_DIRECTORY_FOR_TEXT"));
  run.h.con.Type("long_directory_for_text\\board_list.txt\r ");
  ASSERT_TRUE(run.Export());
  EXPECT_TRUE(run.h.Exists("LONG_DIRECTORY_FOR_TEXT/BOARD_LIST.TXT"));
  const Screen& done = run.h.con.snapshots.back();
  const int col = at::kIoCol, top = at::kIoTop;
  EXPECT_TRUE(ShowsAt(done, col, top + 2, " ...RECTORY_FOR_TEXT\\BOARD_LIST.TXT \xBA")) << DumpScreen(done);
  EXPECT_TRUE(ShowsAt(done, col, top + 3, "  -written to disk."));
}

// The letters typed before F1 are dropped: Enter after it counts as an empty name and aborts, and
// neither LI.DAT nor LI is created.
TEST(TextExport, EscOrAnEmptyNameAbortsAndFunctionKeysAskAgain) {
  const std::vector<KeyCode> endings = {{key::kEsc, 0}, {key::kEnter, 0}};
  for (KeyCode ending : endings) {
    SCOPED_TRACE(ending.ch);
    ExportRun run;
    run.h.con.Type("li");
    run.h.con.Ext(key::kF1);  // asks again
    run.h.con.keys.push_back(ending);
    ASSERT_TRUE(run.Export());
    EXPECT_NE(run.Aborted(), nullptr);
    EXPECT_FALSE(run.h.Exists("LI.DAT"));
    EXPECT_FALSE(run.h.Exists("LI"));
  }
}

TEST(TextExport, NamesOfFilesInMemoryAndFilesOfRecordsAreRefused) {
  struct Case {
    const char* typed;
    const char* line1;
    const char* line2;
  };
  const Case cases[] = {
      {"sample", " specified input file cannot", "    be written to itself"},
      {"second", " specified input file cannot", "    be written to itself"},
      {"chip.bse", " specified input file cannot", "    be written to itself"},
      {"other", " file holds a DataFile or", "    a DataBase: not written"},
      {"base.bse", " file holds a DataFile or", "    a DataBase: not written"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.typed);
    ExportRun run;
    run.h.LoadSlot(2, "SECOND.DAT", 5, kSample);
    run.h.WriteDataFile("OTHER.DAT", 5, kSample);
    run.h.WriteDataBase("BASE.BSE", {});
    // Watches OTHER.DAT in its own case and BASE.BSE in the rest, to show that a refusal leaves
    // the file as it was.
    const std::string before = run.h.ReadBytes(std::string(t.typed) == "other" ? "OTHER.DAT" : "BASE.BSE");
    run.h.con.Type(std::string(t.typed) + "\r \x1b");  // the name, the box, Esc at the name asked again
    ASSERT_TRUE(run.Export());
    const Screen* box = run.ReadShowing(" ERROR ");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(ShowsAt(*box, at::kOwnFileCol, at::kOwnFileTop + 2, t.line1));
    EXPECT_TRUE(ShowsAt(*box, at::kOwnFileCol, at::kOwnFileTop + 3, t.line2));
    EXPECT_NE(run.Aborted(), nullptr);
    EXPECT_EQ(run.h.ReadBytes(std::string(t.typed) == "other" ? "OTHER.DAT" : "BASE.BSE"), before);
    // The three sample records and one further unit of 65 bytes, 260 in all.
    EXPECT_EQ(run.h.ReadBytes("SAMPLE.DAT").size(), 4u * 65);
  }
}

// APPEND lets a file be found in another directory. If the output name were looked up that way,
// the export would overwrite the list in LIB instead of creating one in the current directory.
TEST(TextExport, ANameNotHereIsWrittenHereNotAlongAppend) {
  ExportRun run;
  std::filesystem::create_directories(run.h.dir.File("LIB"));
  std::ofstream(run.h.dir.File("LIB/LIST.DAT"), std::ios::binary) << "another directory's list";
  run.c().data.appendAvailable = true;
  run.c().data.appendPath = "C:\\LIB";
  run.h.con.Type("list\r ");
  ASSERT_TRUE(run.Export());
  EXPECT_EQ(run.h.ReadBytes("LIST.DAT"), Fixture("export.txt"));
  EXPECT_EQ(run.h.ReadBytes("LIB/LIST.DAT"), "another directory's list");
}

TEST(TextExport, AFailedCreationIsRetriedThenTheNameAskedAgain) {
  ExportRun run(Env{{"VLT_DRIVE_C_READONLY", "1"}});
  run.h.con.Type("list\rRA");   // Retry once, then Abort
  run.h.con.Key(key::kEsc);     // the name is asked again
  ASSERT_TRUE(run.Export());
  // One screen for each key read while the box is up: R after the first failure, A after the
  // second.
  EXPECT_EQ(run.ReadsShowing(" Disk is write-protected,"), 2);
  EXPECT_NE(run.Aborted(), nullptr);
  EXPECT_FALSE(run.h.Exists("LIST.DAT"));
}

// The 600 free bytes are too few for the table, and the failure shows only while writing. It is
// told in timed pauses and ends the export without asking for another name, so the script holds
// nothing after the name. The old list must survive the broken write.
TEST(TextExport, AFullDiskIsToldAndTheOldFileStaysWhole) {
  ExportRun run(Env{{"VLT_DRIVE_C_FREE", "600"}});
  std::ofstream(run.h.dir.File("LIST.DAT"), std::ios::binary) << "old list";
  run.h.con.Type("c:\\list\r");  // a name with its drive letter is not checked for room first
  ASSERT_TRUE(run.Export());
  EXPECT_NE(run.PauseShowing(" Can't write to disk,"), nullptr);
  EXPECT_NE(run.Aborted(), nullptr);
  EXPECT_EQ(run.h.ReadBytes("LIST.DAT"), "old list");
}

}  // namespace
}  // namespace vlt::test
