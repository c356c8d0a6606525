// Typed file names: completion (extension, case, APPEND, PATH, full path),
// the SYNTAX ERROR box, the diskette question and the room check.
#include <fstream>

#include "calc/data/file_names.h"
#include "data_io_fixture.h"
#include "platform/console.h"

namespace vlt::test {
namespace {

using FileNames = DataIoTest;

// The temporary stream closes at the end of the statement, so the file is complete before the
// checker looks for it. Directories are not created: MakeDir must have run first for a path such
// as LIB/CHIPS.DAT.
void Touch(const std::string& hostPath) { std::ofstream(hostPath) << "x"; }

// One typed name and the state it must leave behind. The result is compared for refused names too,
// so a syntax error has to empty the caller's string as well as return false.
struct NameCase {
  const char* typed;
  const char* result;  // "" after a syntax error
  bool accepted;
};

TEST_F(FileNames, DataFileNamesAreCompletedOrRefusedWithTheSyntaxBox) {
  const NameCase cases[] = {
      {"report", "C:\\REPORT.DAT", true},       // default extension, upper case, full path
      {"Report.", "C:\\REPORT.", true},         // a final full stop keeps no extension
      {"sub\\chips.txt", "C:\\SUB\\CHIPS.TXT", true},
      {"", "", true},                           // the caller decides about empty answers
      {"A.B.C", "", false},                     // two full stops
      {".DAT", "", false},                      // leading full stop
      {"MY FILE", "", false},                   // blank
      {"X*Y", "", false},
      {"X+Y.DAT", "", false},
  };
  for (const NameCase& nc : cases) {
    SCOPED_TRACE(nc.typed);
    // Seen and SeenAnywhere search every screen kept so far. Without this, the box from "A.B.C"
    // would satisfy the checks for ".DAT" even if no box came up for it.
    con.snapshots.clear();
    // The key is queued before the call because the box reads it from the script. Accepted names
    // get none, so an unexpected box would run out of keys and fail the ASSERT around Call.
    if (!nc.accepted) con.Key(key::kEnter);  // the SYNTAX ERROR box waits for a key
    std::string name = nc.typed;
    bool accepted = true;
    ASSERT_TRUE(Call([&](CalcContext& c) { accepted = CheckDataFileName(c.tk, c.data, name, std::nullopt); }));
    EXPECT_EQ(nc.accepted, accepted);
    EXPECT_EQ(nc.result, name);
    if (!nc.accepted) {
      EXPECT_SEEN(29, 14, " Filename syntax error");
      EXPECT_SEEN(33, 16, "Hit any key...");
      EXPECT_NE(nullptr, SeenAnywhere(" SYNTAX ERROR "));
    }
  }
}

TEST_F(FileNames, DataBaseNamesTakeBseAndAreNeverCheckedForRoom) {
  // Ten bytes free with one file loaded is a state in which a DataFile name on C: would be
  // refused; the DataBase checker must accept the name all the same.
  SetEnv("VLT_DRIVE_C_FREE", "10");
  c().data.loadedFileCount = 1;
  std::string name = "mybase";
  ASSERT_TRUE(Call([&](CalcContext& c) { EXPECT_TRUE(CheckDataBaseName(c.tk, c.data, name)); }));
  EXPECT_EQ("C:\\MYBASE.BSE", name);
}

TEST_F(FileNames, AppendDirectoriesAreSearchedWhenTheFileIsNotHere) {
  MakeDir("LIB");
  Touch(h.dir.File("LIB/CHIPS.DAT"));
  Touch(h.dir.File("LIB/MINE.DAT"));
  // MINE.DAT and BASE.BSE lie both here and in LIB, which separates the two checkers: the DataFile
  // one stops at the current directory, the DataBase one still goes to LIB.
  Touch(h.dir.File("MINE.DAT"));
  Touch(h.dir.File("LIB/BASE.BSE"));
  Touch(h.dir.File("BASE.BSE"));
  c().data.appendAvailable = true;
  // The first directory does not exist, so the search must pass over it and go on to the second
  // entry.
  c().data.appendPath = "C:\\NONE;C:\\LIB";
  std::string chips = "chips", mine = "mine", base = "base";
  ASSERT_TRUE(Call([&](CalcContext& c) {
    EXPECT_TRUE(CheckDataFileName(c.tk, c.data, chips, std::nullopt));
    EXPECT_TRUE(CheckDataFileName(c.tk, c.data, mine, std::nullopt));
    EXPECT_TRUE(CheckDataBaseName(c.tk, c.data, base));
  }));
  EXPECT_EQ("C:\\LIB\\CHIPS.DAT", chips);
  EXPECT_EQ("C:\\MINE.DAT", mine);       // found here: no search
  EXPECT_EQ("C:\\LIB\\BASE.BSE", base);  // the DataBase checker searches always
}

TEST_F(FileNames, PathDirectoriesAreSearchedForBareNames) {
  MakeDir("BIN");
  Touch(h.dir.File("BIN/TOOL.DAT"));
  // PATH holds a host path here, yet the completed name must come back in its drive C: form.
  SetEnv("PATH", Dir() + "/BIN");
  // No TOOL.DAT lies in the root of C:, only in BIN. The bare name is therefore found through
  // PATH, while the one with a directory stays where it points.
  std::string bare = "tool", withDir = "C:\\TOOL.DAT";
  ASSERT_TRUE(Call([&](CalcContext& c) {
    EXPECT_TRUE(CheckDataFileName(c.tk, c.data, bare, std::nullopt));
    EXPECT_TRUE(CheckDataFileName(c.tk, c.data, withDir, std::nullopt));
  }));
  EXPECT_EQ("C:\\BIN\\TOOL.DAT", bare);
  EXPECT_EQ("C:\\TOOL.DAT", withDir);
}

TEST_F(FileNames, NamesOfFilesToBeWrittenAreNeverSentAlongAppendOrPath) {
  MakeDir("LIB");
  MakeDir("BIN");
  Touch(h.dir.File("LIB/CHIPS.DAT"));
  Touch(h.dir.File("LIB/BASE.BSE"));
  Touch(h.dir.File("BIN/TOOL.DAT"));
  c().data.appendAvailable = true;
  c().data.appendPath = "C:\\LIB";
  SetEnv("PATH", Dir() + "/BIN");
  // Each name has a file of the same name along APPEND or PATH that a search for reading could
  // pick up. With NameUse::Write the first two stay in the current directory, although neither
  // exists there yet, and the third keeps its own drive.
  std::string chips = "chips", tool = "tool", base = "d:\\base";
  ASSERT_TRUE(Call([&](CalcContext& c) {
    EXPECT_TRUE(CheckDataFileName(c.tk, c.data, chips, std::nullopt, NameUse::Write));
    EXPECT_TRUE(CheckDataFileName(c.tk, c.data, tool, std::nullopt, NameUse::Write));
    EXPECT_TRUE(CheckDataBaseName(c.tk, c.data, base, NameUse::Write));
  }));
  EXPECT_EQ("C:\\CHIPS.DAT", chips);
  EXPECT_EQ("C:\\TOOL.DAT", tool);
  EXPECT_EQ("D:\\BASE.BSE", base);
}

TEST_F(FileNames, ExpandedNamesAreKeptWholeBeyondFiftyCharacters) {
  std::string deep = MakeDir("AAAAAAAA/BBBBBBBB/CCCCCCCC/DDDDDDDD/EEEEEEEE");
  // The completed name has 58 characters: 3 for the drive and root, 5 times 9 for the directories
  // with their backslashes, and 10 for SAMPLE.DAT.
  c().pf.dos.hostCwd = deep;
  std::string name = "sample";
  ASSERT_TRUE(Call([&](CalcContext& c) { EXPECT_TRUE(CheckDataFileName(c.tk, c.data, name, std::nullopt)); }));
  EXPECT_EQ("C:\\AAAAAAAA\\BBBBBBBB\\CCCCCCCC\\DDDDDDDD\\EEEEEEEE\\SAMPLE.DAT", name);
}

TEST_F(FileNames, TheDefaultDriveIsCheckedForRoomOnceADataFileIsLoaded) {
  // One node in the DataFile of the action: (1 + 8) * 76 = 684 bytes are needed.
  struct RoomCase {
    const char* free;
    int loaded;
    const char* typed;
    // 0 lets the name through, 101 refuses it for want of room; 683 bytes is one short of the
    // need.
    int status;
  } cases[] = {
      {"684", 1, "REPORT", 0},
      {"683", 1, "REPORT", 101},
      {"683", 0, "REPORT", 0},      // input initialization: no check
      {"10", 1, "D:\\REPORT", 0},   // another drive letter is never checked
  };
  for (const RoomCase& rc : cases) {
    SCOPED_TRACE(std::string(rc.free) + " " + rc.typed);
    SetEnv("VLT_DRIVE_C_FREE", rc.free);
    c().data.loadedFileCount = rc.loaded;
    // The disk space box closes by itself, so it is kept among the pause screens. Left there, the
    // second case's box would break the check in the later cases that no box was shown.
    con.pauseSnapshots.clear();
    std::string name = rc.typed;
    int status = -1;
    ASSERT_TRUE(Call([&](CalcContext& c) { status = CheckOutputTarget(c.tk, c.data, name, Slot::First); }));
    EXPECT_EQ(rc.status, status);
    if (rc.status == 101) {
      EXPECT_SEEN(29, 16, " Can't write to disk,");
      EXPECT_SEEN(29, 17, " not enough disk space.");
      EXPECT_SEEN(29, 18, "  Disk write aborted");
      EXPECT_EQ("C:\\REPORT", name);  // refused, not emptied
      // The same shortage through the full checker: the name is completed first and then refused,
      // so it keeps its path and extension. CheckOutputTarget above added the path but no
      // extension.
      std::string n2 = "report";
      bool ok = true;
      ASSERT_TRUE(Call([&](CalcContext& c) { ok = CheckDataFileName(c.tk, c.data, n2, Slot::First); }));
      EXPECT_FALSE(ok);
      EXPECT_EQ("C:\\REPORT.DAT", n2);
    } else {
      EXPECT_EQ(nullptr, SeenAnywhere("Can't write to disk"));
    }
  }
}

TEST_F(FileNames, DriveANotReadyAsksAbortOrRetry) {
  // Abort: the name is refused and left as typed; other keys ring the bell.
  con.Type("xA");
  std::string name = "a:data";
  bool accepted = true;
  ASSERT_TRUE(Call([&](CalcContext& c) { accepted = CheckDataFileName(c.tk, c.data, name, std::nullopt); }));
  EXPECT_FALSE(accepted);
  // Upper case and extension are already in place when the drive is asked about; the root
  // backslash comes only once the drive answers, as in the retry below.
  EXPECT_EQ("A:DATA.DAT", name);
  EXPECT_SEEN(28, 14, "     Drive not ready,");
  EXPECT_SEEN(28, 15, "     Check drive door");
  EXPECT_SEEN(28, 17, "   (A)bort, (R)etry? >");
  EXPECT_EQ(1, ErrorBells());

  // Retry after the diskette went in: the name is accepted and completed.
  std::string floppy = MakeDir("floppy");
  // The hook runs after the question is drawn but before its key is read, so the first probe fails
  // and the one after Retry finds the drive.
  con.beforeRead = [&](int) { SetEnv("VLT_DRIVE_A", floppy); };
  con.Type("r");
  name = "A:data";
  ASSERT_TRUE(Call([&](CalcContext& c) { accepted = CheckDataFileName(c.tk, c.data, name, std::nullopt); }));
  EXPECT_TRUE(accepted);
  EXPECT_EQ("A:\\DATA.DAT", name);
}

TEST_F(FileNames, AMappedDriveAThatIsNotReadyAsksToo) {
  SetEnv("VLT_DRIVE_A", MakeDir("floppy"));
  // The flag outweighs the mapping: the directory exists, but the drive still counts as not ready.
  SetEnv("VLT_DRIVE_A_NOTREADY", "1");
  con.Type("a");
  std::string name = "A:\\X";
  bool accepted = true;
  ASSERT_TRUE(Call([&](CalcContext& c) { accepted = CheckDataFileName(c.tk, c.data, name, std::nullopt); }));
  EXPECT_FALSE(accepted);
  EXPECT_SEEN(28, 14, "     Drive not ready,");
}

// Retry after a write-protected diskette went in: a file on it that is to be read is
// taken, one to be written is refused.
TEST_F(FileNames, AWriteProtectedDisketteInsertedAtRetryServesOnlyReading) {
  SetEnv("VLT_DRIVE_A", MakeDir("floppy"));
  h.WriteDataFile("floppy/DATA.DAT", 5, {});
  for (NameUse use : {NameUse::Read, NameUse::Write}) {
    // The hook of the round before left the drive ready and write-protected. Without this reset
    // the second round would never ask, and its "r" would stay unread.
    SetEnv("VLT_DRIVE_A_NOTREADY", "1");
    SetEnv("VLT_DRIVE_A_READONLY", "0");
    con.beforeRead = [&](int) {
      SetEnv("VLT_DRIVE_A_NOTREADY", "0");
      SetEnv("VLT_DRIVE_A_READONLY", "1");
    };
    con.Type("r");
    std::string name = "A:DATA";
    bool accepted = false;
    ASSERT_TRUE(Call([&](CalcContext& c) { accepted = CheckDataFileName(c.tk, c.data, name, std::nullopt, use); }));
    // Only one key is scripted per round, so the refusal for writing must come without a second
    // question.
    EXPECT_EQ(accepted, use == NameUse::Read);
  }
  EXPECT_SEEN(28, 14, "     Drive not ready,");
}

TEST_F(FileNames, AllowedCharactersAreExactlyTheDosSet) {
  const std::string allowed =
      "!#$%&'()-.0123456789:@ABCDEFGHIJKLMNOPQRSTUVWXYZ\\^_`abcdefghijklmnopqrstuvwxyz{}~";
  for (int ch = 0; ch < 256; ++ch) {
    // A std::string search does not match the terminator, so code 0 is expected to be refused.
    // Full stop, colon and backslash are in the set because names may carry a drive and
    // directories.
    bool expected = ch < 128 && allowed.find(static_cast<char>(ch)) != std::string::npos;
    EXPECT_EQ(expected, AllowedNameChar(static_cast<uint8_t>(ch))) << "code " << ch;
  }
}

TEST_F(FileNames, ProgramDriveReportsFreeBytesOrAsksForDiskettes) {
  SetEnv("VLT_DRIVE_C_FREE", "123456");
  SetEnv("VLT_DRIVE_B", MakeDir("b"));
  SetEnv("VLT_DRIVE_B_READONLY", "1");
  con.Type("a");  // the write-protected B: is given up
  // The zeros differ from every expected result, so each call must really deliver its value.
  int64_t onC = 0, noDrive = 0, onB = 0;
  ASSERT_TRUE(Call([&](CalcContext& c) {
    onC = CheckProgramDrive(c.tk, "C:\\VLT.EXE");
    // A name without a drive letter must give -1 without asking. A question here would use up the
    // single "a" meant for drive B:.
    noDrive = CheckProgramDrive(c.tk, "VLT.EXE");
    onB = CheckProgramDrive(c.tk, "b:\\VLT.EXE");
  }));
  EXPECT_EQ(123456, onC);
  EXPECT_EQ(-1, noDrive);
  EXPECT_EQ(-1, onB);
  EXPECT_SEEN(28, 14, " Disk is write-protected,");
}

}  // namespace
}  // namespace vlt::test
