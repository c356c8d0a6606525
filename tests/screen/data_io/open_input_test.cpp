// Input initialization: CHIP.BSE read, created or reported; the name prompts
// with their refusals and help; new DataFiles with their ASSIGNED Vcc; a
// partial record at the end of a file.
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "calc/data/open_input.h"
#include "calc/data/save_close.h"
#include "data_io_fixture.h"
#include "platform/console.h"
#include "platform/real6.h"

namespace vlt::test {
namespace {

struct OpenInput : DataIoTest {
  const std::vector<ChipLine> kTwoChips = {
      {1, "7400", "TI", 2, 7, 5, 12, 22, 14},
      {2, "7402", "TI", 1, 7, 5, 12, 22, 14},
  };
  void WriteBase(int records = 1) {
    std::vector<ChipLine> lines;
    for (int i = 1; i <= records; ++i) lines.push_back({int16_t(i), "74LS" + std::to_string(i), "TI", 0, 7, 0, 2, 4, 14});
    h.WriteDataBase("CHIP.BSE", lines);
  }
  void WriteRaw(const std::string& name, const std::string& bytes) {
    std::ofstream(h.dir.File(name), std::ios::binary) << bytes;
  }
  bool Init(InputPass pass = InputPass::StartUp) {
    return Call([this, pass](CalcContext& c) { end = InitializeInputFiles(c.tk, c.data, pass, std::nullopt); });
  }
  InputEnd end = InputEnd::Ready;  // of the last Init
  FileState& Slot(int k) { return c().data.File(InputSlot(k)); }
  int Tones(int hz) const {
    int n = 0;
    for (const ToneStep& t : con.tones) n += t.hz == hz;
    return n;
  }
};

// The first name prompt is on screen row 21; the window's inner area starts at column 5.
constexpr int kPromptRow = 21;

TEST_F(OpenInput, MissingChipBseIsCreatedWithHeaderAndBlankRecord) {
  con.Key(key::kEnter);                       // the "missing" box
  con.Key(key::kEsc), con.Key(key::kEsc);     // abort at the first name
  ASSERT_TRUE(Init());
  std::string bytes = h.ReadBytes("CHIP.BSE");
  ASSERT_EQ(114u, bytes.size());
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(kDataBaseSignature), 15), bytes.substr(2, 15));
  EXPECT_EQ(std::string(2, '\0'), bytes.substr(57, 2));  // the BlankRecord: item 0
  EXPECT_EQ(std::string(27, ' '), bytes.substr(59, 27));
  EXPECT_SEEN(12, 16, " CHIP.BSE (DataBase file) missing in current directory");
  EXPECT_SEEN(12, 17, "          - file is created and closed; ready for input");
  EXPECT_SEEN(32, 19, "Hit any key...");
  EXPECT_EQ("C:\\CHIP.BSE", c().data.dataBase.name);
  EXPECT_TRUE(c().data.dataBase.isEmpty);
  EXPECT_FALSE(c().data.dataBase.isChanged);
  EXPECT_EQ(InputEnd::Aborted, end);
}

TEST_F(OpenInput, ZeroLengthChipBseIsAnEmptyDataBase) {
  WriteRaw("CHIP.BSE", "");
  con.Key(key::kEnter);
  con.Key(key::kEsc), con.Key(key::kEsc);
  ASSERT_TRUE(Init());
  EXPECT_SEEN(23, 16, " CHIP.BSE (DataBase file) is empty");
  EXPECT_SEEN(23, 17, "          - ready for input");
  EXPECT_SEEN(35, 19, "Hit any key...");
  // Unlike a missing file, an empty one is left at zero length; no header is written at this
  // point.
  EXPECT_EQ("", h.ReadBytes("CHIP.BSE"));
  EXPECT_TRUE(c().data.dataBase.isEmpty);
  EXPECT_FALSE(c().data.dataBase.unreadable);
}

TEST_F(OpenInput, ChipBseWithRecordsIsReadWithItsTurningBar) {
  // Fewer than six records would end before the bar reaches the character checked below.
  WriteBase(7);
  con.Key(key::kEsc), con.Key(key::kEsc);
  ASSERT_TRUE(Init());
  EXPECT_SEEN(30, 18, "  Reading CHIP.BSE...");
  EXPECT_SEEN(51, 18, "\xB3");  // the bar's second character, from the sixth record on
  EXPECT_EQ(7, CountNodes(c().data.dataBase.list));
  EXPECT_FALSE(c().data.dataBase.isEmpty);
  EXPECT_EQ("C:\\CHIP.BSE", c().data.dataBase.name);
}

TEST_F(OpenInput, UnreadableChipBseIsReportedAndNeverWrittenOver) {
  MakeDir("CHIP.BSE");  // a directory: access denied
  con.Key(key::kEnter);                    // the DOS error box
  con.Key(key::kEsc), con.Key(key::kEsc);  // abort at the first name
  ASSERT_TRUE(Init());
  EXPECT_SEEN(30, 18, " Not a valid filename");
  EXPECT_TRUE(c().data.dataBase.unreadable);
  EXPECT_TRUE(c().data.dataBase.isEmpty);

  // The first save after a change asks for another name instead.
  AddChip(c().data.dataBase.list, 1, "7400");
  c().data.dataBase.isEmpty = false;
  con.Type("other\r");
  ASSERT_TRUE(Call([](CalcContext& c) { SaveDataBase(c.tk, c.data); }));
  EXPECT_SEEN(26, 12, " File must be saved somewhere,");
  EXPECT_SEEN(26, 15, " default extension is '.BSE'.");
  EXPECT_EQ("C:\\OTHER.BSE", c().data.dataBase.name);
  EXPECT_FALSE(c().data.dataBase.unreadable);
  EXPECT_EQ(114u, h.ReadBytes("OTHER.BSE").size());
  EXPECT_TRUE(std::filesystem::is_directory(h.dir.File("CHIP.BSE")));
}

// Only a DataFile's header is refused: a DataBase's, or one of neither kind (an older
// DataBase may carry none), is read over as it stands.
TEST_F(OpenInput, ChipBseHoldingADataFileIsKeptAndTheDataBaseStartsEmpty) {
  h.WriteDataFile("PARTS.DAT", 5, kTwoChips);
  const std::string dataFile = h.ReadBytes("PARTS.DAT");
  WriteBase(3);
  const std::string dataBase = h.ReadBytes("CHIP.BSE");
  // The second case blanks only the 15 signature bytes after the item number and keeps the rest of
  // a DataBase with three chips. The third puts a whole DataFile under the DataBase's name; the
  // list then has 1 node, the blank one of an empty list.
  const struct {
    const char* name;
    std::string bytes;
    int64_t nodes;  // of the DataBase list after the load
  } cases[] = {
      {"a DataBase", dataBase, 3},
      {"no header", std::string(2, '\0') + std::string(15, ' ') + dataBase.substr(17), 3},
      {"a DataFile", dataFile, 1},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    con.snapshots.clear();
    con.pauseSnapshots.clear();
    c().data.dataBase = FileState{};
    c().data.dataBase.list = CreateEmptyList(FileKind::DataBase);
    WriteRaw("CHIP.BSE", k.bytes);
    const bool refused = k.nodes == 1;
    // Only the refusal opens a box that waits. Without this key the first Esc would close the box
    // and the abort would lack its confirmation.
    if (refused) con.Key(' ');               // the FILE READ ERROR box
    con.Key(key::kEsc), con.Key(key::kEsc);  // abort at the first name
    ASSERT_TRUE(Init());
    EXPECT_EQ(k.nodes, CountNodes(c().data.dataBase.list));
    EXPECT_EQ(refused, c().data.dataBase.isEmpty);
    EXPECT_EQ(refused, c().data.dataBase.unreadable);
    EXPECT_EQ(refused, Seen(19, 16, " CHIP.BSE holds a DataFile, not a DataBase") != nullptr);
    EXPECT_EQ(!refused, SeenAnywhere("  Reading CHIP.BSE...") != nullptr);
    EXPECT_EQ(k.bytes, h.ReadBytes("CHIP.BSE"));
  }
}

TEST_F(OpenInput, ChipBseWithoutReadPermissionIsUnreadable) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads files whatever their mode";
  WriteBase(2);
  chmod(h.dir.File("CHIP.BSE").c_str(), 0);
  con.Key(key::kEnter);
  con.Key(key::kEsc), con.Key(key::kEsc);
  ASSERT_TRUE(Init());
  // The mode is restored before the bytes are read back, or the test itself could not open the
  // file.
  chmod(h.dir.File("CHIP.BSE").c_str(), 0644);
  EXPECT_TRUE(c().data.dataBase.unreadable);
  EXPECT_EQ(2u * 57 + 57, h.ReadBytes("CHIP.BSE").size());
}

TEST_F(OpenInput, FilesAnotherProgramHoldsAreReadOnlyOrRefusedWithTheSharingBox) {
  WriteBase(2);
  h.WriteDataFile("SAMPLE.DAT", 5, kTwoChips);
  const std::string chipBse = h.ReadBytes("CHIP.BSE");
  Dos other = c().pf.dos.Peer();  // another calculator on the same directory
  ASSERT_EQ(dos::kOk, DosLockFile(other, "CHIP.BSE"));
  ASSERT_EQ(dos::kOk, DosLockFile(other, "SAMPLE.DAT"));
  con.Type("ra");                          // CHIP.BSE: Retry, still held, then Abort
  con.Type("sample\r");
  con.Type("a");                           // SAMPLE.DAT: Abort
  con.Key(key::kEsc), con.Key(key::kEsc);  // abort at the first name
  ASSERT_TRUE(Init());
  EXPECT_SEEN(28, 18, " Sharing violation,");
  EXPECT_SEEN(28, 19, " file in use elsewhere");
  EXPECT_SEEN(28, 21, "  (A)bort, (R)etry? >");
  EXPECT_SEEN(28, 17, " file in use elsewhere");  // SAMPLE.DAT's box, at row 14
  EXPECT_EQ(2, CountNodes(c().data.dataBase.list)) << "CHIP.BSE is read all the same";
  EXPECT_TRUE(c().data.dataBase.unreadable) << "and never written over";
  EXPECT_TRUE(Slot(1).isEmpty) << "SAMPLE.DAT is not loaded";

  // Its changes go elsewhere; the file the other program holds stays as it was.
  AddChip(c().data.dataBase.list, 3, "7404");
  con.Type("other\r");
  ASSERT_TRUE(Call([](CalcContext& c) { SaveDataBase(c.tk, c.data); }));
  EXPECT_EQ("C:\\OTHER.BSE", c().data.dataBase.name);
  EXPECT_EQ(chipBse, h.ReadBytes("CHIP.BSE"));
  EXPECT_EQ(dos::kSharingViolation, DosLockFile(other, "OTHER.BSE")) << "the new file is held";
}

// CHIP.BSE read while another calculator held it, whose changes that one saves (or not)
// before it lets the file go; then this one's changes are saved, first at "chip".
struct ReadWhileHeld : OpenInput {
  std::string SaveAfterTheOther(bool otherSaves) {
    WriteBase(2);
    Dos other = c().pf.dos.Peer();
    EXPECT_EQ(dos::kOk, DosLockFile(other, "CHIP.BSE"));
    con.Type("a");  // Abort at the sharing violation: read it all the same
    EXPECT_TRUE(Call([](CalcContext& c) { OpenDataBaseFile(c.tk, c.data); }));
    if (otherSaves) {
      DosFile f;
      EXPECT_EQ(dos::kOk, DosCreate(other, "CHIP.BSE", kDataBaseRecordSize, f));
      EXPECT_EQ(dos::kOk, WriteList(f, ListOf(FileKind::DataBase, {{1, "OTHERS", "TI", 0, 5, 0, 1, 2, 8}}), 0));
    }
    const std::string theirs = h.ReadBytes("CHIP.BSE");
    DosUnlockFile(other, "CHIP.BSE");  // the other calculator ends
    AddChip(c().data.dataBase.list, 3, "MINE");
    con.Type("chip\r");
    con.Type("mine\r");  // asked again only when CHIP.BSE changed
    EXPECT_TRUE(Call([](CalcContext& c) { SaveDataBase(c.tk, c.data); }));
    return theirs;
  }
};

TEST_F(ReadWhileHeld, AChangedDataBaseIsNotWrittenOverAndAnotherNameIsAsked) {
  const std::string theirs = SaveAfterTheOther(true);
  EXPECT_EQ(theirs, h.ReadBytes("CHIP.BSE")) << "the other calculator's part is kept";
  EXPECT_EQ("C:\\MINE.BSE", c().data.dataBase.name);
  EXPECT_NE(std::string::npos, h.ReadBytes("MINE.BSE").find("MINE"));
}

TEST_F(ReadWhileHeld, AnUnchangedDataBaseTakesTheChangesBack) {
  SaveAfterTheOther(false);
  EXPECT_EQ("C:\\CHIP.BSE", c().data.dataBase.name);
  EXPECT_NE(std::string::npos, h.ReadBytes("CHIP.BSE").find("MINE"));
  EXPECT_FALSE(h.Exists("MINE.BSE"));
}

TEST_F(OpenInput, SampleOpensSampleDatAndAnEmptySecondNameLeavesOneFile) {
  WriteBase();
  h.WriteDataFile("SAMPLE.DAT", 4.5, kTwoChips);
  con.Type("sample\r");
  con.Type("\r");
  ASSERT_TRUE(Init());
  EXPECT_SEEN(5, 20, " For help, press F1");
  EXPECT_SEEN(5, kPromptRow, " Input Filename 1  > ");
  EXPECT_SEEN(5, kPromptRow, " Input Filename 2  > ");
  EXPECT_SEEN(34, 14, "  Reading...");
  EXPECT_NE(nullptr, SeenAnywhere(" File read and closed"));
  EXPECT_EQ("C:\\SAMPLE.DAT", Slot(1).name);
  EXPECT_EQ("C:\\SAMPLE.DAT", Slot(1).displayName);
  EXPECT_DOUBLE_EQ(4.5, Slot(1).assignedVcc);
  EXPECT_EQ(2, CountNodes(Slot(1).list));
  EXPECT_FALSE(Slot(1).isEmpty);
  EXPECT_EQ(1, c().data.loadedFileCount);
  EXPECT_TRUE(c().data.secondSlotUnused);
  EXPECT_EQ(InputEnd::Ready, end);
}

TEST_F(OpenInput, WrongFilesAndBadNamesAreRefusedAndAskedAgain) {
  WriteBase();
  h.WriteDataFile("SAMPLE.DAT", 5, kTwoChips);
  // 65 bytes is exactly one DataFile record, so the length is right and the content of the header
  // has to give the file away.
  WriteRaw("JUNK.DAT", std::string(65, 'J'));
  WriteRaw("SHORT.DAT", "0123456789");
  MakeDir("FOLDER.DAT");
  const struct {
    const char* typed;
    int col, row;
    const char* shown;
  } refusals[] = {
      {"chip.bse\r", 24, 13, " Error reading "},                  // a DataBase
      {"junk\r", 24, 13, " Error reading unrecognized file"},     // a garbage header
      {"short\r", 24, 13, " Error reading unrecognized file"},    // shorter than a record
      {"folder\r", 30, 16, " Not a valid filename"},              // a directory
      {"a.b.c\r", 29, 14, " Filename syntax error"},
      {"new\r", 23, 14, " File does not exist; "},                // creation declined below
  };
  for (const auto& r : refusals) {
    con.Type(r.typed);
    // One key answers each box; at the question for new it must decline, or NEW.DAT would be
    // created.
    con.Type(std::string(r.typed) == "new\r" ? "n" : " ");
  }
  // No key follows for this message, so the prompt must come back by itself before sample is
  // typed.
  con.Type("\r");  // an empty first name
  con.Type("sample\r\r");
  ASSERT_TRUE(Init());
  for (const auto& r : refusals) EXPECT_SEEN(r.col, r.row, r.shown) << r.typed;
  EXPECT_SEEN(24, 14, " - cannot use this file for input");
  EXPECT_SEEN(22, 14, " Program cannot run without input file");
  EXPECT_FALSE(h.Exists("NEW.DAT"));
  EXPECT_EQ("C:\\SAMPLE.DAT", Slot(1).name);
  EXPECT_EQ(2, CountNodes(Slot(1).list));
}

// A function or cursor key at " Create it anew? " declines, and nothing of it reaches the
// next name field (its scan code once arrived there as ";", "<" or "H").
TEST_F(OpenInput, ExtendedKeyAtCreateItAnewDeclinesAndLeavesTheNextNameClean) {
  WriteBase();
  h.WriteDataFile("SAMPLE.DAT", 5, kTwoChips);
  // An extended key arrives as two codes, zero and then the scan code. A scan code left over would
  // read as a character: F1 as ; and F2 as <, which raise the syntax box, and Up as H, which would
  // turn sample into HSAMPLE.
  for (uint8_t scan : {key::kF1, key::kF2, key::kUp}) {
    con.Type("new\r");
    con.Ext(scan);
  }
  con.Type("sample\r\r");
  ASSERT_TRUE(Init());
  EXPECT_FALSE(h.Exists("NEW.DAT"));
  EXPECT_EQ(nullptr, SeenAnywhere(" Filename syntax error"));
  EXPECT_EQ("C:\\SAMPLE.DAT", Slot(1).name);
  EXPECT_EQ(1, c().data.loadedFileCount);
}

TEST_F(OpenInput, HelpAtEitherPromptAndEscapeOnlyAbortsAtTheFirst) {
  WriteBase();
  h.WriteDataFile("SAMPLE.DAT", 5, kTwoChips);
  h.WriteDataFile("OTHER.DAT", 3.3, kTwoChips);
  con.Ext(key::kF1), con.Key(' ');   // first help
  con.Key(key::kEsc), con.Key('x');  // abort asked, declined
  con.Type("sample\r");
  con.Ext(key::kF1), con.Key(' ');   // second help
  con.Key(key::kEsc);                // only asks again
  con.Type("other\r");
  ASSERT_TRUE(Init());
  const Screen* first = Seen(7, 15, " period is acceptable; default extension is .DAT.  <ESC> to abort.");
  ASSERT_NE(nullptr, first) << DumpScreen(h.screen());
  EXPECT_TRUE(ShowsAt(*first, 7, 14, " Filenames can be either OLD or NEW; Filename extension with a"));
  EXPECT_TRUE(ShowsAt(*first, 7, 19, " will be issued whether to continue or abort its creation."));
  EXPECT_TRUE(ShowsAt(*first, 34, 21, "Hit any key..."));
  EXPECT_NE(nullptr, SeenAnywhere(" INPUT FILE INITIALIZATION HELP "));
  EXPECT_NE(nullptr, SeenAnywhere("Abort program?"));
  EXPECT_SEEN(7, 15, " period is acceptable; default extension is .DAT.                  ");
  EXPECT_EQ(InputEnd::Ready, end);
  EXPECT_EQ(2, c().data.loadedFileCount);
  EXPECT_FALSE(c().data.secondSlotUnused);
  EXPECT_EQ("C:\\OTHER.DAT", Slot(2).name);
  EXPECT_NEAR(3.3, Slot(2).assignedVcc, 1e-9);
}

TEST_F(OpenInput, NewFileTakesANonZeroAssignedVccIntoItsHeader) {
  WriteBase();
  c().tk.windowSound = true;
  con.Type("new\r");
  con.Key(key::kEnter);             // create it: Enter counts as yes
  con.Type("0\r");                  // refused with a beep
  con.Type("1x\r");                 // PROMPT ERROR
  con.Type("100000\r");             // too large for the Vcc cells: a beep
  con.Ext(key::kF1), con.Key(' ');  // help topic, then a beep
  con.Key(key::kEsc);               // does not leave; a beep
  con.Type("5.5\r");
  con.Type("\r");
  ASSERT_TRUE(Init());
  EXPECT_SEEN(23, 14, " Enter ASSIGNED Vcc to be associated");
  EXPECT_SEEN(23, 15, " with this file: ");
  EXPECT_SEEN(23, 13, " ERROR reading alphabetic character");
  EXPECT_NE(nullptr, SeenAnywhere(" HELP! "));
  EXPECT_NE(nullptr, SeenAnywhere(" File created and closed"));
  // The tones come from 0, 100000, F1 and Esc, one each; 1x raises a box instead.
  EXPECT_EQ(4, Tones(500));
  std::string bytes = h.ReadBytes("NEW.DAT");
  // A new DataFile is one 65-byte header without the BlankRecord that a new CHIP.BSE gets; the Vcc
  // lies in it at offset 37 as a six-byte real.
  ASSERT_EQ(65u, bytes.size());
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(kDataFileSignature), 15), bytes.substr(2, 15));
  EXPECT_DOUBLE_EQ(5.5, Real6ToDouble(reinterpret_cast<const uint8_t*>(bytes.data()) + 37));
  EXPECT_DOUBLE_EQ(5.5, Slot(1).assignedVcc);
  EXPECT_TRUE(Slot(1).isEmpty);
  EXPECT_EQ(1, c().data.loadedFileCount);
}

TEST_F(OpenInput, AHeaderOnlyFileOpensEmptyWithItsVcc) {
  WriteBase();
  h.WriteDataFile("EMPTY.DAT", 12, {});
  con.Type("empty\r");
  con.Key(' ');  // the input-empty box
  con.Type("\r");
  ASSERT_TRUE(Init());
  EXPECT_SEEN(29, 13, " Input file is empty;");
  EXPECT_SEEN(29, 14, " file is ready for input");
  EXPECT_NE(nullptr, SeenAnywhere(" File read and closed"));
  EXPECT_TRUE(Slot(1).isEmpty);
  EXPECT_DOUBLE_EQ(12, Slot(1).assignedVcc);
}

TEST_F(OpenInput, APartialLastRecordIsLeftOutOnlyAfterABoxSaysSo) {
  WriteBase(3);
  WriteRaw("CHIP.BSE", h.ReadBytes("CHIP.BSE") + std::string(20, 'x'));
  h.WriteDataFile("SAMPLE.DAT", 5, {{1, "A", "TI", 1, 5, 5, 1, 2, 14}, {2, "B", "TI", 1, 5, 5, 1, 2, 14},
                                    {3, "C", "TI", 1, 5, 5, 1, 2, 14}});
  WriteRaw("SAMPLE.DAT", h.ReadBytes("SAMPLE.DAT") + std::string(40, 'x'));  // 300 bytes
  con.Key(' ');  // CHIP.BSE's box
  con.Type("sample\r");
  con.Key(' ');  // SAMPLE.DAT's box
  con.Type("\r");
  ASSERT_TRUE(Init());
  EXPECT_SEEN(25, 12, " CHIP.BSE ends in 20 bytes");
  EXPECT_SEEN(25, 12, " Input file ends in 40 bytes");
  EXPECT_SEEN(25, 13, " of an incomplete record:");
  EXPECT_SEEN(25, 14, " they are left out, and a save");
  EXPECT_SEEN(25, 15, " writes the file without them");
  EXPECT_SEEN(33, 17, "Hit any key...");
  EXPECT_EQ(3, CountNodes(c().data.dataBase.list));
  EXPECT_EQ(3, CountNodes(Slot(1).list));
  EXPECT_EQ(300u, h.ReadBytes("SAMPLE.DAT").size());  // reading changes nothing
  ASSERT_TRUE(Call([](CalcContext& c) { SaveDataFile(c.tk, c.data, vlt::Slot::First); }));
  EXPECT_EQ(4u * 65, h.ReadBytes("SAMPLE.DAT").size());
}

TEST_F(OpenInput, WriteProtectedCreationAsksAbortOrRetry) {
  SetEnv("VLT_DRIVE_D", MakeDir("d"));
  SetEnv("VLT_DRIVE_D_READONLY", "1");
  WriteBase();
  int questions = 0;
  con.beforeRead = [&](int) {
    // Find gives column 0 when the text is not on the screen, so only reads that answer the
    // question are counted. At the second one the protection is lifted before the key is handed
    // over, and the R then succeeds.
    if (Find(h.screen(), "Disk is write-protected").first == 0) return;
    if (++questions == 2) SetEnv("VLT_DRIVE_D_READONLY", "0");
  };
  // The name, Enter to create it, then the Vcc: the disk is written only after all three, so each
  // attempt needs the whole sequence.
  con.Type("d:new\r\r5\r");
  con.Type("a");  // Abort: the name is asked again
  con.Type("d:new\r\r5\r");
  con.Type("r");  // Retry once the tab is off
  con.Type("\r");
  ASSERT_TRUE(Init());
  EXPECT_EQ(2, questions);
  EXPECT_SEEN(28, 16, " Disk is write-protected,");
  EXPECT_EQ("D:\\NEW.DAT", Slot(1).name);
  EXPECT_EQ(65u, h.ReadBytes("d/NEW.DAT").size());
}

// A DataFile on a write-protected diskette is only read: it opens. A new name there needs
// the write probe, which refuses it (nothing can be created on the diskette).
TEST_F(OpenInput, AWriteProtectedDisketteServesAFileToRead) {
  SetEnv("VLT_DRIVE_A", MakeDir("floppy"));
  SetEnv("VLT_DRIVE_A_READONLY", "1");
  WriteBase();
  h.WriteDataFile("floppy/BOARD.DAT", 5, kTwoChips);
  con.Type("a:new\r");    // refused: asked again
  con.Type("a:board\r");  // opened
  con.Type("\r");
  ASSERT_TRUE(Init());
  EXPECT_EQ("A:\\BOARD.DAT", Slot(1).name);
  EXPECT_EQ(2, CountNodes(Slot(1).list));
  EXPECT_NE(nullptr, SeenAnywhere(" File read and closed"));
  EXPECT_EQ(nullptr, SeenAnywhere(" File does not exist; "));
  EXPECT_FALSE(h.Exists("floppy/NEW.DAT"));
}

TEST_F(OpenInput, ReinitializationLeavesChipBseAlone) {
  c().data.dataBase.isEmpty = false;
  c().data.dataBase.isChanged = true;
  h.WriteDataFile("SAMPLE.DAT", 5, kTwoChips);
  con.Type("sample\r\r");
  ASSERT_TRUE(Init(InputPass::Reinitialization));
  EXPECT_FALSE(h.Exists("CHIP.BSE"));
  EXPECT_FALSE(c().data.dataBase.isEmpty);
  EXPECT_TRUE(c().data.dataBase.isChanged);
  EXPECT_EQ(1, c().data.loadedFileCount);
}

TEST_F(OpenInput, LongNamesOpenWholeAndDisplayWithoutTheirDirectory) {
  std::string deep = MakeDir("AAAAAAAA/BBBBBBBB/CCCCCCCC/DDDDDDDD/EEEEEEEE");
  c().pf.dos.hostCwd = deep;
  // Initialization looks in the current directory, so CHIP.BSE has to lie there too; the box for a
  // missing file would eat the first letter of sample.
  h.WriteDataBase("AAAAAAAA/BBBBBBBB/CCCCCCCC/DDDDDDDD/EEEEEEEE/CHIP.BSE", {});
  h.WriteDataFile("AAAAAAAA/BBBBBBBB/CCCCCCCC/DDDDDDDD/EEEEEEEE/SAMPLE.DAT", 5, kTwoChips);
  con.Type("sample\r\r");
  ASSERT_TRUE(Init());
  EXPECT_EQ("C:\\AAAAAAAA\\BBBBBBBB\\CCCCCCCC\\DDDDDDDD\\EEEEEEEE\\SAMPLE.DAT", Slot(1).name);
  EXPECT_EQ(2, CountNodes(Slot(1).list));
  // The full name has 58 characters, over the limit of 31, so only the last part is shown while
  // name keeps the path.
  EXPECT_EQ("SAMPLE.DAT", Slot(1).displayName);
  EXPECT_TRUE(Slot(1).nameTruncated);
}

TEST(DisplayName, TheDirectoryGoesWhenTheWholeNameExceeds31Characters) {
  const struct {
    const char* name;
    const char* shown;
    bool truncated;
  } cases[] = {
      {"C:\\SAMPLE.DAT", "C:\\SAMPLE.DAT", false},
      {"C:\\ABCDEFGHIJKLMNOP\\QRSTU\\X.DAT", "C:\\ABCDEFGHIJKLMNOP\\QRSTU\\X.DAT", false},  // 31
      {"C:\\ABCDEFGHIJKLMNOP\\QRSTUV\\X.DAT", "X.DAT", true},                           // 32
      {"C:\\PROJECTS\\BOARDS\\POWER\\SUPPLY.DAT", "SUPPLY.DAT", true},
  };
  for (const auto& tc : cases) {
    FileState s;
    s.name = tc.name;
    // The limit is on the whole name: at 31 characters it stays as it is, at 32 all directories go
    // at once instead of being shortened.
    SetDisplayName(s);
    EXPECT_EQ(tc.shown, s.displayName) << tc.name;
    EXPECT_EQ(tc.truncated, s.nameTruncated) << tc.name;
  }
}

}  // namespace
}  // namespace vlt::test
