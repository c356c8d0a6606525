// The save offer and the report file: the answers to the save question, the
// name prompt with Esc and F1, the default extension, the report files
// compared byte for byte with fixtures written from the report layout, the
// refusal of a name that is an open input file, a failed creation with its
// retry, and a disk that fills up while the report is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "processing_run.h"

namespace vlt::test {
namespace {

// Screen places in the " Output Text File " window (column 15, row 13) and its prompt box.
constexpr int kOutCol = 16, kOutRow2 = 15;
// The confirmation test finds the right border at column 66, so text fills columns 16 to 65, 50
// cells. "Aborted" takes 7 of them, and half of the remaining 43, rounded down, is 21: 16 + 21 =
// 37, the centred place.
constexpr int kAbortedCol = 37;

// Looks beside this source file by way of __FILE__. A missing fixture fails the expectation but
// does not stop the test: an empty string comes back, so the byte comparison fails as well. Binary
// mode keeps the CR LF pairs unchanged.
std::string Fixture(const std::string& name) {
  const auto path = std::filesystem::path(__FILE__).parent_path() / "fixtures" / name;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "missing fixture " << path;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(SaveOffer, OnlyYesInEitherCaseAsksForANameAndWrites) {
  struct Answer { const char* name; KeyCode key; bool writes; };
  const Answer answers[] = {{"y", {'y', 0}, true},    {"Y", {'Y', 0}, true},
                            {"Enter", {13, 0}, false}, {"N", {'N', 0}, false},
                            {"F1", {0, key::kF1}, false}};
  // Each answer gets a fresh run, so a file written for one cannot satisfy the check of the next.
  for (const Answer& a : answers) {
    SCOPED_TRACE(a.name);
    ProcessingRun run;
    run.LoadSlot(1, "SAMPLE.DAT", 5.0, kExample);
    // With a single file loaded there is no selection prompt, so this key goes straight to the
    // save question. F1 has no character and carries its code in the second member.
    run.h.con.keys.push_back(a.key);
    // The name is queued only where a prompt will read it. It has no extension, so finding
    // REPORT.DAT also proves the default one.
    if (a.writes) run.h.con.Type("REPORT\r");
    ASSERT_TRUE(run.Process());
    EXPECT_EQ(run.h.Exists("REPORT.DAT"), a.writes);
    EXPECT_EQ(run.ReadShowing(" Output File Prompt ") != nullptr, a.writes);
  }
}

TEST(SaveOffer, ALongNameKeepsItsEndInsideTheConfirmation) {
  ProcessingRun run;
  run.LoadSlot(1, "SAMPLE.DAT", 5.0, kExample);
  // The directory has to exist before the run, since the typed name points into it.
  std::filesystem::create_directories(run.h.dir.File("REPORTS_OF_THE_BOARDS_IN_A_ROW"));
  // Typed in lower case but expected on disk in upper case, and the given .txt must stay instead
  // of the default extension.
  run.h.con.Type("yreports_of_the_boards_in_a_row\\report_name.txt\r");
  ASSERT_TRUE(run.Process());
  EXPECT_TRUE(run.h.Exists("REPORTS_OF_THE_BOARDS_IN_A_ROW/REPORT_NAME.TXT"));
  const Screen* done = run.PauseShowing("  -written to disk.");
  ASSERT_NE(done, nullptr);
  // The full name has 49 characters: 3 for C:\, 30 for the directory, 1 backslash and 15 for the
  // file. It is cut to "..." and its last 45, which with a space on either side fills the 50
  // cells. The closing \xBA proves that the border was not overwritten.
  EXPECT_TRUE(ShowsAt(*done, kOutCol, kOutRow2, " ...EPORTS_OF_THE_BOARDS_IN_A_ROW\\REPORT_NAME.TXT \xBA"))
      << DumpScreen(*done);
  EXPECT_TRUE(ShowsAt(*done, kOutCol, kOutRow2 + 1, "  -written to disk."));
}

TEST(SaveOffer, EscOrF1AtTheNamePromptAbortsWithoutAFile) {
  const KeyCode endings[] = {{key::kEsc, 0}, {0, key::kF1}};
  for (KeyCode ending : endings) {
    SCOPED_TRACE(ending.ch != 0 ? "Esc" : "F1");
    ProcessingRun run;
    run.LoadSlot(1, "SAMPLE.DAT", 5.0, kExample);
    // Part of a name is already typed when the ending key comes, so an abort that still used the
    // typed text would leave a file behind.
    run.h.con.Type("yREP");
    run.h.con.keys.push_back(ending);
    ASSERT_TRUE(run.Process());
    const Screen* prompt = run.ReadShowing(" Output File Prompt ");
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(ShowsAt(*prompt, kOutCol, kOutRow2, " Enter name of output file in box below:"));
    EXPECT_TRUE(ShowsAt(*prompt, 14, 19, " >"));
    const Screen* aborted = run.PauseShowing("Aborted");
    ASSERT_NE(aborted, nullptr);
    EXPECT_TRUE(ShowsAt(*aborted, kAbortedCol, kOutRow2, "Aborted"));
    // Both spellings are checked, with the default extension and without it.
    EXPECT_FALSE(run.h.Exists("REP.DAT"));
    EXPECT_FALSE(run.h.Exists("REP"));
  }
}

TEST(Report, FilesMatchTheLayoutByteForByte) {
  struct Case {
    const char* name;
    bool bothFiles;
    bool blankFile;
    const char* keys;
    const char* fixture;
  };
  // Keys follow the prompts of each path. With two files loaded, the selection comes first and
  // returns after the report, hence the last Enter to leave it. Only "21" combines files, so only
  // it needs the common Vcc, 10. A single loaded file starts at the save question.
  const Case cases[] = {
      {"worked example", false, false, "yREPORT\r", "example.txt"},
      {"both files, slot 2 first", true, false, "21\r10\ryREPORT\r\r", "both_21.txt"},
      {"one of two", true, false, "2\ryREPORT\r\r", "second_only.txt"},
      {"one blank record", false, true, "yREPORT\r", "blank.txt"},
  };
  for (const Case& rc : cases) {
    SCOPED_TRACE(rc.name);
    ProcessingRun run;
    if (rc.bothFiles) run.LoadBoth();
    else if (rc.blankFile) run.LoadSlot(1, "BLANK.DAT", 5.0, {});
    else run.LoadSlot(1, "SAMPLE.DAT", 5.0, kExample);
    // An older, longer report of the same name is replaced whole.
    std::ofstream(run.h.dir.File("REPORT.DAT"), std::ios::binary) << std::string(4000, 'x');
    run.h.con.Type(rc.keys);
    ASSERT_TRUE(run.Process());
    EXPECT_EQ(run.h.ReadBytes("REPORT.DAT"), Fixture(rc.fixture));
    const Screen* done = run.PauseShowing("  -written to disk.");
    ASSERT_NE(done, nullptr);
    EXPECT_TRUE(ShowsAt(*done, kOutCol, kOutRow2, " C:\\REPORT.DAT"));
    EXPECT_TRUE(ShowsAt(*done, kOutCol, kOutRow2 + 1, "  -written to disk."));
    EXPECT_EQ(run.h.c->proc.reportName, "C:\\REPORT.DAT");
  }
}

TEST(Report, ANameOfAnOpenFileIsRefusedAndAskedAgain) {
  // The same check has to see through a missing extension, lower case, a full path and the
  // DataBase's name.
  const char* names[] = {"SAMPLE", "sample.dat", "C:\\SECOND.DAT", "CHIP.BSE"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    ProcessingRun run;
    run.LoadBoth();
    run.h.c->data.dataBase.name = "CHIP.BSE";
    const std::string before = run.h.ReadBytes("SAMPLE.DAT");
    // Only slot 1 is selected, yet SECOND.DAT must be refused too: being open counts, not being
    // processed.
    run.h.con.Type(std::string("1\ry") + name + "\r");
    run.h.con.Key(' ');               // the error box
    run.h.con.Type("\x1b\r");         // Esc at the name asked again; exit the selection
    ASSERT_TRUE(run.Process());
    const Screen* box = run.ReadShowing(" ERROR ");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(ShowsAt(*box, 26, 10, " specified input file cannot"));
    EXPECT_TRUE(ShowsAt(*box, 26, 11, "    be written to itself"));
    EXPECT_NE(run.PauseShowing("Aborted"), nullptr);
    EXPECT_EQ(run.h.ReadBytes("SAMPLE.DAT"), before);
    EXPECT_EQ(run.PauseShowing("-written to disk."), nullptr);
  }
}

// These files are on disk but not open, so the name comparison cannot catch them. The extension
// does not decide either: the layout test overwrites a REPORT.DAT full of other bytes.
TEST(Report, ANameOfAFileOfRecordsIsRefusedAndAskedAgain) {
  for (const char* name : {"other", "base.bse"}) {
    SCOPED_TRACE(name);
    ProcessingRun run;
    run.LoadSlot(1, "SAMPLE.DAT", 5.0, kExample);
    run.h.WriteDataFile("OTHER.DAT", 5, kExample);
    run.h.WriteDataBase("BASE.BSE", {});
    const std::string other = run.h.ReadBytes("OTHER.DAT"), base = run.h.ReadBytes("BASE.BSE");
    run.h.con.Type(std::string("y") + name + "\r");
    run.h.con.Key(' ');        // the error box
    run.h.con.Key(key::kEsc);  // Esc at the name asked again
    ASSERT_TRUE(run.Process());
    const Screen* box = run.ReadShowing(" ERROR ");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(ShowsAt(*box, 26, 10, " file holds a DataFile or"));
    EXPECT_TRUE(ShowsAt(*box, 26, 11, "    a DataBase: not written"));
    EXPECT_NE(run.PauseShowing("Aborted"), nullptr);
    EXPECT_EQ(run.h.ReadBytes("OTHER.DAT"), other);
    EXPECT_EQ(run.h.ReadBytes("BASE.BSE"), base);
  }
}

TEST(Report, ANameNotHereIsWrittenHereNotAlongAppendOrPath) {
  ProcessingRun run;
  run.LoadSlot(1, "SAMPLE.DAT", 5.0, kExample);
  std::filesystem::create_directories(run.h.dir.File("LIB"));
  std::filesystem::create_directories(run.h.dir.File("BIN"));
  std::ofstream(run.h.dir.File("LIB/REPORT.DAT"), std::ios::binary) << "kept";
  std::ofstream(run.h.dir.File("BIN/REPORT.DAT"), std::ios::binary) << "kept";
  // Both search routes lead to an existing REPORT.DAT, so a lookup that followed either would
  // overwrite a "kept" file.
  run.h.c->data.appendAvailable = true;
  run.h.c->data.appendPath = "C:\\LIB";
  run.h.c->pf.dos.env["PATH"] = run.h.dir.File("BIN");
  run.h.con.Type("yreport\r");
  ASSERT_TRUE(run.Process());
  EXPECT_EQ(run.h.ReadBytes("REPORT.DAT"), Fixture("example.txt"));
  EXPECT_EQ(run.h.ReadBytes("LIB/REPORT.DAT"), "kept");
  EXPECT_EQ(run.h.ReadBytes("BIN/REPORT.DAT"), "kept");
}

TEST(Report, AFailedCreationIsRetriedOnRequestThenTheNameIsAskedAgain) {
  ProcessingRun run(Env{{"VLT_DRIVE_C_READONLY", "1"}});
  run.LoadSlot(1, "SAMPLE.DAT", 5.0, kExample);
  run.h.con.Type("yREPORT\rRA");  // Retry once, then Abort
  run.h.con.Key(key::kEsc);        // the name is asked again
  ASSERT_TRUE(run.Process());
  int questions = 0;
  // Find gives 0 in first when the text is absent, so this adds one for each read made with the
  // question on screen: the first answered by R, the second by A.
  for (const Screen& s : run.reads()) questions += Find(s, " Disk is write-protected,").first != 0;
  EXPECT_EQ(questions, 2);
  // The search starts at the last read, which proves that the name prompt was open again when Esc
  // arrived, not merely earlier.
  const Screen* again = run.ReadShowing(" Output File Prompt ", run.reads().size() - 1);
  EXPECT_NE(again, nullptr);
  EXPECT_NE(run.PauseShowing("Aborted"), nullptr);
  EXPECT_FALSE(run.h.Exists("REPORT.DAT"));
}

TEST(Report, AFullDiskIsReportedAndTheOldReportStaysWhole) {
  ProcessingRun run(Env{{"VLT_DRIVE_C_FREE", "600"}});
  run.LoadSlot(1, "SAMPLE.DAT", 5.0, kExample);
  std::ofstream(run.h.dir.File("REPORT.DAT"), std::ios::binary) << "old report";
  // A name with its drive letter is not checked for room beforehand.
  run.h.con.Type("yC:\\REPORT\r");
  // Process still returns true when the write fails; the failure shows only on the screens and in
  // the file.
  ASSERT_TRUE(run.Process());
  const Screen* box = run.PauseShowing(" Can't write to disk,");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(ShowsAt(*box, 29, 16, " Can't write to disk,"));
  EXPECT_TRUE(ShowsAt(*box, 29, 17, " not enough disk space."));
  EXPECT_TRUE(ShowsAt(*box, 29, 18, "  Disk write aborted"));
  EXPECT_NE(run.PauseShowing("Aborted"), nullptr);
  EXPECT_EQ(run.PauseShowing("-written to disk."), nullptr);
  // The old bytes survive only if the existing file is not truncated before the new report is
  // complete.
  EXPECT_EQ(run.h.ReadBytes("REPORT.DAT"), "old report");
}

}  // namespace
}  // namespace vlt::test
