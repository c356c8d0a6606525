// Saving lists back (the Writing box, the room estimate, the must-save
// prompts, failed creates and writes) and the closing summary in both forms.
#include <sys/resource.h>

#include <csignal>

#include "calc/data/open_input.h"
#include "calc/data/save_close.h"
#include "calc/shell/shell_windows.h"
#include "data_io_fixture.h"
#include "platform/console.h"
#include "platform/real6.h"
#include "toolkit/windows.h"

namespace vlt::test {
namespace {

// Saves lists to DataFiles and to the DataBase, draws the closing summary, and checks the bytes
// left on the disk and the screens shown on the way. SetSlot fills an input slot, Save runs the
// saving call (slot 0 means the DataBase) and Summary runs the exit form. Keys for the prompts are
// queued before the call that reads them, and they are used up in that order. Names, lists and
// flags stay in the shared context between calls, so a later save or summary in the same test
// works on what the earlier one left.
struct SaveClose : DataIoTest {
  // Slot k named `name` holding records with these item numbers.
  void SetSlot(int k, const std::string& name, std::vector<int16_t> items, double vcc = 5) {
    // The list is added to, not replaced, so a test that fills a slot a second time must first
    // give it a new empty list.
    FileState& s = c().data.File(InputSlot(k));
    s.name = name;
    s.displayName = name;
    s.assignedVcc = vcc;
    for (int16_t item : items) AddChip(s.list, item, "74LS" + std::to_string(item));
    // Taken from the list after the records are in, so a slot given no items counts as empty. A
    // test that adds records later has to clear the flag itself.
    s.isEmpty = IsBlank(s.list);
  }
  bool Save(int slot) {
    // The bool returned is Call's own result, not the outcome of the saving. What SaveDataBase
    // reports is therefore kept aside in `saved`, and the DataFile branch leaves that member
    // alone.
    return Call([this, slot](CalcContext& c) {
      if (slot == 0) saved = SaveDataBase(c.tk, c.data);
      else SaveDataFile(c.tk, c.data, InputSlot(slot));
    });
  }
  SaveEnd saved = SaveEnd::Saved;  // of the last Save(0)
  bool Summary(bool programAborted = false) {
    return Call([programAborted](CalcContext& c) {
      ShowClosingSummary(c.tk, c.data, SummaryForm::Exit, programAborted);
    });
  }
  static int16_t ItemAt(const std::string& bytes, int record, int size) {
    // The item number is the first two bytes of a record, low byte first. Record 0 is the header,
    // so the list starts at record 1. The casts to uint8_t keep a byte of 0x80 or more from being
    // sign-extended: 2C 01 gives 0x2C | 0x01 << 8 = 300.
    return static_cast<int16_t>(uint8_t(bytes[record * size]) | uint8_t(bytes[record * size + 1]) << 8);
  }
  // The low four bits of an attribute are the text colour and 14 is yellow; the mask drops
  // background and blinking.
  static bool Yellow(const Screen& s, int col, int row) { return (AttrAt(s, col, row) & 0x0F) == 14; }
};

TEST_F(SaveClose, ADataFileIsWrittenWholeInsideTheWritingBox) {
  SetSlot(1, "C:\\SAMPLE.DAT", {3, 1, 2}, 4.5);
  ASSERT_TRUE(Save(1));
  std::string bytes = h.ReadBytes("SAMPLE.DAT");
  // Header plus three records of 65 bytes each, 260 in all.
  ASSERT_EQ(4u * 65, bytes.size());
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(kDataFileSignature), 15), bytes.substr(2, 15));
  // The assigned Vcc is stored in the header as a six-byte Real at offset 37. 4.5 has an exact
  // binary form, so nothing is lost on the way there and back.
  EXPECT_DOUBLE_EQ(4.5, Real6ToDouble(reinterpret_cast<const uint8_t*>(bytes.data()) + 37));
  // The items went in as 3, 1, 2 and must come out so: saving keeps the order of the list and does
  // not sort by number.
  EXPECT_EQ(3, ItemAt(bytes, 1, 65));
  EXPECT_EQ(1, ItemAt(bytes, 2, 65));
  EXPECT_EQ(2, ItemAt(bytes, 3, 65));
  // A name shorter than 20 characters gives the 26-column box at column 28.
  EXPECT_SEEN(29, 14, "  Writing to disk...");
  EXPECT_SEEN(29, 14, " C:\\SAMPLE.DAT");
  EXPECT_SEEN(31, 15, "-updated and closed");
  EXPECT_EQ(0, WindowDepth(c().tk));
}

TEST_F(SaveClose, EmptyListsWriteHeaderAndBlankRecord) {
  SetSlot(1, "C:\\EMPTY.DAT", {});
  c().data.dataBase.name = "C:\\CHIP.BSE";
  ASSERT_TRUE(Save(1));
  ASSERT_TRUE(Save(0));
  // An empty list still has one blank record, which is written after the header: 2 * 65 = 130
  // bytes here, and 2 * 57 = 114 for the DataBase below.
  EXPECT_EQ(130u, h.ReadBytes("EMPTY.DAT").size());
  std::string base = h.ReadBytes("CHIP.BSE");
  ASSERT_EQ(114u, base.size());
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(kDataBaseSignature), 15), base.substr(2, 15));
  EXPECT_SEEN(29, 16, "   file is empty");  // the DataBase box says so below "-updated"
}

TEST_F(SaveClose, TooLittleRoomAsksForAnotherPlaceUsedFromThenOn) {
  // Ten records need 715 bytes: 1500 free leave less than 1024 to spare.
  SetEnv("VLT_DRIVE_C_FREE", "1500");
  // Drive D: is mapped to the directory d, so a file saved as D:\SAVED.DAT is read back below as
  // d/SAVED.DAT.
  SetEnv("VLT_DRIVE_D", MakeDir("d"));
  SetSlot(1, "C:\\SAMPLE.DAT", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  c().data.loadedFileCount = 1;
  con.Type("\r");                    // empty: Cannot exit without saving new data
  con.Ext(key::kF1);                 // special keys ask again
  // Esc drops what was typed and the prompt goes on; otherwise the x would stand in front of the
  // name typed next.
  con.Type("x"), con.Key(key::kEsc);
  con.Type("d:\\saved\r");
  ASSERT_TRUE(Save(1));
  const Screen* prompt = Seen(26, 12, "    Can't write to disk,");
  ASSERT_NE(nullptr, prompt) << DumpScreen(h.screen());
  EXPECT_TRUE(ShowsAt(*prompt, 26, 13, "    not enough disk space."));
  EXPECT_EQ(15, AttrAt(*prompt, 30, 12) & 0x0F);
  EXPECT_TRUE(ShowsAt(*prompt, 26, 14, " File must be saved somewhere,"));
  EXPECT_TRUE(ShowsAt(*prompt, 26, 15, " or the new data will be lost."));
  EXPECT_TRUE(ShowsAt(*prompt, 26, 16, " Enter new path and filename;"));
  EXPECT_TRUE(ShowsAt(*prompt, 26, 17, " default extension is '.DAT'."));
  EXPECT_TRUE(ShowsAt(*prompt, 26, 19, " > "));
  EXPECT_SEEN(23, 16, " Cannot exit without saving new data");
  // The name typed as d:\saved is stored in capitals with the default extension added. Only `name`
  // moves to the new place; `displayName` keeps the one the slot started with.
  EXPECT_EQ("D:\\SAVED.DAT", c().data.File(Slot::First).name);
  EXPECT_EQ("C:\\SAMPLE.DAT", c().data.File(Slot::First).displayName);
  EXPECT_EQ(11u * 65, h.ReadBytes("d/SAVED.DAT").size());
  EXPECT_FALSE(h.Exists("SAMPLE.DAT"));

  // The next save goes straight to the new name; the summary shows it.
  AddChip(c().data.File(Slot::First).list, 11, "7474");
  // No keys are left for a prompt, so this save must go through without one. The eleventh record
  // makes the file 12 * 65 bytes.
  ASSERT_TRUE(Save(1));
  EXPECT_EQ(12u * 65, h.ReadBytes("d/SAVED.DAT").size());
  c().data.File(Slot::First).wasSaved = true;
  c().data.dataBase.name = "C:\\CHIP.BSE";
  // Drops the screens of the two saves, so the new name can only be found in one drawn by the
  // summary.
  con.pauseSnapshots.clear();
  ASSERT_TRUE(Summary());
  EXPECT_NE(nullptr, SeenAnywhere(" D:\\SAVED.DAT"));
}

// The box holds 28 cells for a name of up to 50 characters: a longer name scrolls, so
// its end stays in view as it is typed, and the border stays.
TEST_F(SaveClose, ALongNameScrollsInsideTheMustSaveBox) {
  SetEnv("VLT_DRIVE_C_FREE", "1500");
  SetEnv("VLT_DRIVE_D", MakeDir("d"));
  MakeDir("d/LONGDIRECTORYNAME1234");
  SetSlot(1, "C:\\SAMPLE.DAT", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  c().data.loadedFileCount = 1;
  const std::string name = "d:\\longdirectoryname1234\\saved";  // 30 characters
  con.Type(name);
  // The index that Enter is about to get in the key script. The snapshot with that index is the
  // screen at the moment Enter is read, with the whole name typed.
  const size_t enter = con.keys.size();
  con.Type("\r");
  ASSERT_TRUE(Save(1));
  const Screen& typed = con.snapshots.at(enter);
  // The field covers columns 29 to 56. Thirty characters and the cell for the cursor need 31
  // cells, three more than there are, so the first three characters scroll out. The other 27 end
  // at column 55, the cursor stands at 56 and the border is untouched at 57.
  EXPECT_TRUE(ShowsAt(typed, 29, 19, name.substr(3) + " \xBA")) << DumpScreen(typed);
  EXPECT_EQ(56, typed.cursorCol);
  EXPECT_EQ("D:\\LONGDIRECTORYNAME1234\\SAVED.DAT", c().data.File(Slot::First).name);
  EXPECT_EQ(11u * 65, h.ReadBytes("d/LONGDIRECTORYNAME1234/SAVED.DAT").size());
}

TEST_F(SaveClose, AWriteThatFailsPartWayKeepsTheOldFileAndAsksForAnotherPlace) {
  SetSlot(1, "C:\\SAMPLE.DAT", {});
  // With the header these make 301 * 65 = 19565 bytes, far beyond the 4000 allowed below, so the
  // write begins well and fails part way.
  for (int16_t i = 1; i <= 300; ++i) AddChip(c().data.File(Slot::First).list, i, "7400");
  // SetSlot saw no records and marked the slot empty, which no longer holds.
  c().data.File(Slot::First).isEmpty = false;
  h.WriteDataFile("SAMPLE.DAT", 5, {{1, "OLD", "TI", 1, 5, 5, 1, 2, 14}});
  const std::string old = h.ReadBytes("SAMPLE.DAT");
  SetEnv("VLT_DRIVE_D", MakeDir("d"));

  // The host refuses to let any file grow beyond 4000 bytes until the prompt is shown.
  struct rlimit saved;
  getrlimit(RLIMIT_FSIZE, &saved);
  // By default SIGXFSZ ends the process. When it is ignored, the write that passes the limit
  // returns an error, which is the case to be tested.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
  // soft one again afterwards.
  small.rlim_cur = 4000;
  setrlimit(RLIMIT_FSIZE, &small);
  // The first key is read at the prompt, after the failure. Lifting the limit there lets the
  // second attempt write all 19565 bytes.
  con.beforeRead = [&](int) { setrlimit(RLIMIT_FSIZE, &saved); };
  con.Type("d:\\safe\r");
  bool ran = Save(1);
  // Set back here as well, in case no key was read. Limit and signal handler belong to the whole
  // process and would disturb later tests, so both are restored before the first assertion that
  // can leave this one.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  ASSERT_TRUE(ran);

  // The failed attempt had data to write for the same name, yet the earlier contents must still be
  // there byte for byte.
  EXPECT_EQ(old, h.ReadBytes("SAMPLE.DAT"));
  EXPECT_EQ(301u * 65, h.ReadBytes("d/SAFE.DAT").size());
  EXPECT_EQ("D:\\SAFE.DAT", c().data.File(Slot::First).name);
  // The Writing box was closed before the prompt, which names the lack of room.
  const Screen* prompt = Seen(26, 12, "    Can't write to disk,");
  ASSERT_NE(nullptr, prompt) << DumpScreen(h.screen());
  // Find gives column 0 for a text that is not on the screen.
  EXPECT_EQ(0, Find(*prompt, "Writing to disk").first);
  EXPECT_EQ(0, Find(*prompt, "-updated and closed").first);
}

TEST_F(SaveClose, CreateErrorsEndInThePromptAfterTheirBox) {
  // A directory of the file's name cannot be created over (access denied).
  MakeDir("FOLDER.DAT");
  SetSlot(1, "C:\\FOLDER.DAT", {1});
  con.Key(' ');             // the error box
  con.Type("c:\\fixed\r");  // the prompt
  ASSERT_TRUE(Save(1));
  EXPECT_SEEN(30, 12, " Not a valid filename");
  EXPECT_SEEN(26, 12, " File must be saved somewhere,");  // no disk-space lines
  EXPECT_EQ(130u, h.ReadBytes("FIXED.DAT").size());
}

TEST_F(SaveClose, ANewNameIsWrittenWhereTypedNotWhereAppendOrPathFindIt) {
  MakeDir("LIB");
  MakeDir("BIN");
  SetEnv("VLT_DRIVE_D", MakeDir("d"));
  h.WriteDataFile("LIB/KEEP.DAT", 5, {{1, "OTHER", "TI", 1, 5, 5, 1, 2, 14}});
  h.WriteDataFile("BIN/MINE.DAT", 5, {{1, "OTHER", "TI", 1, 5, 5, 1, 2, 14}});
  h.WriteDataBase("LIB/BASE.BSE", {{1, "OTHER", "TI", 0, 5, 0, 1, 2, 14}});
  const std::string keep = h.ReadBytes("LIB/KEEP.DAT"), mine = h.ReadBytes("BIN/MINE.DAT"),
                    base = h.ReadBytes("LIB/BASE.BSE");
  // The names typed later exist already in other places: KEEP.DAT on the append path and MINE.DAT
  // on PATH. A save that looked its target up the way an existing file is looked up would write
  // over those instead of creating new files in C:\.
  c().data.appendAvailable = true;
  c().data.appendPath = "C:\\LIB";
  SetEnv("PATH", Dir() + "/BIN");
  MakeDir("FOLDER.DAT");
  SetSlot(1, "C:\\FOLDER.DAT", {1});
  SetSlot(2, "C:\\FOLDER.DAT", {1});
  con.Type(" keep\r mine\r");  // each error box, then the new name
  ASSERT_TRUE(Save(1));
  ASSERT_TRUE(Save(2));
  EXPECT_EQ("C:\\KEEP.DAT", c().data.File(Slot::First).name);
  EXPECT_EQ("C:\\MINE.DAT", c().data.File(Slot::Second).name);
  EXPECT_EQ(130u, h.ReadBytes("KEEP.DAT").size());
  EXPECT_EQ(130u, h.ReadBytes("MINE.DAT").size());

  // Less than the 114 bytes the DataBase needs, so its save asks for a new name too.
  SetEnv("VLT_DRIVE_C_FREE", "100");
  c().data.dataBase.name = "C:\\CHIP.BSE";
  AddChip(c().data.dataBase.list, 1, "7400");
  c().data.dataBase.isEmpty = false;
  con.Type("d:\\base\r");
  ASSERT_TRUE(Save(0));
  EXPECT_EQ("D:\\BASE.BSE", c().data.dataBase.name);
  EXPECT_EQ(114u, h.ReadBytes("d/BASE.BSE").size());
  EXPECT_EQ(keep, h.ReadBytes("LIB/KEEP.DAT"));
  EXPECT_EQ(mine, h.ReadBytes("BIN/MINE.DAT"));
  EXPECT_EQ(base, h.ReadBytes("LIB/BASE.BSE"));
}

TEST_F(SaveClose, TheMustSavePromptsRefuseTheOtherFilesInMemory) {
  // No room on C:: both prompts come up; a name of another open file would be written over.
  SetEnv("VLT_DRIVE_C_FREE", "100");
  SetEnv("VLT_DRIVE_D", MakeDir("d"));
  // The parts in this file differ from those SetSlot puts into slot 2, so the comparison of bytes
  // would show an overwrite even where the size came out the same.
  h.WriteDataFile("d/TWO.DAT", 5, {{1, "A", "TI", 1, 5, 5, 1, 2, 14}, {2, "B", "TI", 1, 5, 5, 1, 2, 14},
                                   {3, "C", "TI", 1, 5, 5, 1, 2, 14}});
  const std::string two = h.ReadBytes("d/TWO.DAT");
  SetSlot(1, "C:\\SAMPLE.DAT", {1, 2});
  SetSlot(2, "D:\\TWO.DAT", {1, 2, 3});
  c().data.loadedFileCount = 2;
  FileState& db = c().data.dataBase;
  db.name = "C:\\CHIP.BSE";
  AddChip(db.list, 1, "7400");
  db.isEmpty = false;
  // Typed without an extension: the comparison with the open files has to come after .DAT is
  // added, or D:\TWO would not be recognised as D:\TWO.DAT. The blank closes the error box.
  con.Type("D:\\TWO\r"), con.Key(' ');   // the other slot's file
  con.Type("c:\\chip.bse\r"), con.Key(' ');  // the DataBase
  con.Type("d:\\one\r");
  ASSERT_TRUE(Save(1));
  EXPECT_SEEN(26, 10, " File is already open");
  EXPECT_SEEN(26, 11, "    as input file 2");
  EXPECT_SEEN(26, 11, "    as the DataBase");
  EXPECT_EQ(two, h.ReadBytes("d/TWO.DAT"));
  EXPECT_EQ("D:\\ONE.DAT", c().data.File(Slot::First).name);
  EXPECT_EQ(3u * 65, h.ReadBytes("d/ONE.DAT").size());

  // The extension is typed out because this prompt would add .BSE, and the name would then not be
  // that of the slot's file.
  con.Type("d:\\two.dat\r"), con.Key(' ');  // the DataBase prompt: a DataFile slot's file
  // Slot 1 got this name only in the save above, so the check must use the slot's current name,
  // not the one it was loaded under.
  con.Type("d:\\one.dat\r"), con.Key(' ');
  con.Type("d:\\base\r");
  ASSERT_TRUE(Save(0));
  EXPECT_SEEN(26, 11, "    as input file 1");
  EXPECT_EQ(two, h.ReadBytes("d/TWO.DAT"));
  EXPECT_EQ(3u * 65, h.ReadBytes("d/ONE.DAT").size());
  EXPECT_EQ("D:\\BASE.BSE", db.name);
  EXPECT_EQ(2u * 57, h.ReadBytes("d/BASE.BSE").size());
}

TEST_F(SaveClose, WriteProtectionRetriesThenAbortsIntoThePrompt) {
  SetEnv("VLT_DRIVE_D", MakeDir("d"));
  SetEnv("VLT_DRIVE_D_READONLY", "1");
  SetSlot(1, "D:\\X.DAT", {1});
  int questions = 0;
  // Adds one for each key read while the question is on the screen: once for r, once for a. The
  // keys of the name that follows find it gone and add nothing.
  con.beforeRead = [&](int) { questions += Find(h.screen(), "(A)bort, (R)etry? >").first != 0; };
  // After r the drive is still protected, so the same question returns; a then gives up and leads
  // to the must-save prompt.
  con.Type("ra");
  con.Type("c:\\y\r");
  ASSERT_TRUE(Save(1));
  EXPECT_EQ(2, questions);
  EXPECT_SEEN(28, 12, " Disk is write-protected,");
  EXPECT_EQ("C:\\Y.DAT", c().data.File(Slot::First).name);
  EXPECT_TRUE(h.Exists("Y.DAT"));
}

TEST_F(SaveClose, CreatingChipBseWithoutRoomOffersEscapeToAbort) {
  SetEnv("VLT_DRIVE_C_FREE", "100");
  con.Key(key::kEsc);
  // Starts as Ready, so the Aborted checked below can only come from the call.
  InputEnd end = InputEnd::Ready;
  ASSERT_TRUE(Call([&end](CalcContext& c) { end = InitializeInputFiles(c.tk, c.data, InputPass::StartUp, std::nullopt); }));
  EXPECT_SEEN(25, 14, " File must be created somewhere.");
  EXPECT_SEEN(25, 15, " Enter new path and filename;");
  EXPECT_SEEN(25, 16, " default extension is '.BSE'.");
  EXPECT_SEEN(25, 17, " Or press ESC to abort program.");
  EXPECT_EQ(InputEnd::Aborted, end);
  EXPECT_EQ("", c().data.dataBase.name);
  EXPECT_EQ(1, WindowDepth(c().tk));  // left open for the exit sequence
  EXPECT_FALSE(h.Exists("CHIP.BSE"));
  // The box about the missing file belongs after the creation, which did not happen here.
  EXPECT_EQ(nullptr, SeenAnywhere("missing in current directory"));

  // The exit summary then has no DataBase line.
  CloseAllWindows(c().tk);
  con.pauseSnapshots.clear();
  ASSERT_TRUE(Summary(true));
  const Screen* s = SeenAnywhere(" Program Aborted");
  ASSERT_NE(nullptr, s);
  EXPECT_EQ(0, Find(*s, "(DataBase)").first);
}

TEST_F(SaveClose, CreatingChipBseElsewhereThenShowsTheMissingBox) {
  SetEnv("VLT_DRIVE_C_FREE", "100");
  SetEnv("VLT_DRIVE_D", MakeDir("d"));
  con.Type("d:\\base\r");
  con.Key(' ');                            // the "missing" box
  con.Key(key::kEsc), con.Key(key::kEsc);  // abort at the first name
  ASSERT_TRUE(Call([](CalcContext& c) { InitializeInputFiles(c.tk, c.data, InputPass::StartUp, std::nullopt); }));
  EXPECT_EQ("D:\\BASE.BSE", c().data.dataBase.name);
  EXPECT_EQ(114u, h.ReadBytes("d/BASE.BSE").size());
  // The text names CHIP.BSE although the file just created is D:\BASE.BSE.
  EXPECT_NE(nullptr, SeenAnywhere(" CHIP.BSE (DataBase file) missing in current directory"));
}

TEST_F(SaveClose, TheDataBasePromptChecksEscapeAsText) {
  SetEnv("VLT_DRIVE_C_FREE", "100");
  SetEnv("VLT_DRIVE_D", MakeDir("d"));
  c().data.dataBase.name = "C:\\CHIP.BSE";
  AddChip(c().data.dataBase.list, 1, "7400");
  c().data.dataBase.isEmpty = false;
  con.Key(key::kEsc), con.Key(' ');  // Esc is checked: the SYNTAX ERROR box
  con.Ext(key::kF1);                 // F1 is not checked
  con.Type("d:\\base\r");
  ASSERT_TRUE(Save(0));
  EXPECT_SEEN(26, 17, " default extension is '.BSE'.");
  EXPECT_SEEN(29, 14, " Filename syntax error");
  EXPECT_EQ(SaveEnd::Saved, saved);
  EXPECT_EQ("D:\\BASE.BSE", c().data.dataBase.name);
  EXPECT_EQ(114u, h.ReadBytes("d/BASE.BSE").size());
}

TEST_F(SaveClose, ExitSummaryTellsEachDataFilesFate) {
  h.WriteDataFile("NEW.DAT", 5, {});
  h.WriteDataFile("TAILBLANK.DAT", 5, {});
  h.WriteDataFile("KEPT.DAT", 5, {});
  c().data.dataBase.name = "C:\\CHIP.BSE";
  c().data.dataBase.isEmpty = false;
  c().data.dataBase.wasSaved = true;
  c().data.loadedFileCount = 2;
  c().data.secondSlotUnused = false;
  SetSlot(1, "C:\\SAMPLE.DAT", {1});
  c().data.File(Slot::First).wasSaved = true;
  // NEW.DAT is on the disk but its list holds no data; the summary itself deletes the file, as
  // checked below.
  SetSlot(2, "C:\\NEW.DAT", {});
  ASSERT_TRUE(Summary());
  const Screen* s = SeenAnywhere(" I/O INFORMATION ");
  ASSERT_NE(nullptr, s);
  // w = 24: the box is 28 wide at column 28, 12 high for two DataFiles.
  EXPECT_TRUE(ShowsAt(*s, 29, 10, " C:\\SAMPLE.DAT"));
  EXPECT_TRUE(ShowsAt(*s, 29, 11, "  -changed"));
  EXPECT_TRUE(Yellow(*s, 31, 11));
  EXPECT_TRUE(ShowsAt(*s, 29, 13, " C:\\NEW.DAT"));
  EXPECT_TRUE(ShowsAt(*s, 29, 14, "  -deleted: no data given"));
  EXPECT_TRUE(ShowsAt(*s, 29, 16, " C:\\CHIP.BSE (DataBase)"));
  EXPECT_TRUE(ShowsAt(*s, 29, 17, "  -changed"));
  // The box starts at row 8, so a height of 12 puts its last row at 8 + 12 - 1 = 19.
  EXPECT_TRUE(ShowsAt(*s, 28, 19, std::string(1, '\xC8')));  // bottom-left corner: height 12
  EXPECT_FALSE(h.Exists("NEW.DAT"));
  EXPECT_EQ(0, WindowDepth(c().tk));

  // Records before a blank last record keep the file; so does one that holds data.
  c().data.File(Slot::First).list = CreateEmptyList(FileKind::DataFile);
  c().data.File(Slot::Second).list = CreateEmptyList(FileKind::DataFile);
  SetSlot(1, "C:\\KEPT.DAT", {4});
  c().data.File(Slot::First).wasSaved = false;
  SetSlot(2, "C:\\TAILBLANK.DAT", {7, 0});
  con.pauseSnapshots.clear();
  ASSERT_TRUE(Summary());
  s = SeenAnywhere(" C:\\TAILBLANK.DAT");
  ASSERT_NE(nullptr, s);
  // The flag is set although record 7 holds data, so the flag alone must not lead to the file
  // being deleted.
  EXPECT_TRUE(c().data.File(Slot::Second).isEmpty);
  EXPECT_TRUE(ShowsAt(*s, 29, 11, "  -unchanged"));
  EXPECT_FALSE(Yellow(*s, 31, 11));
  EXPECT_TRUE(ShowsAt(*s, 29, 14, "  -unchanged"));
  EXPECT_TRUE(h.Exists("KEPT.DAT"));
  EXPECT_TRUE(h.Exists("TAILBLANK.DAT"));
}

TEST_F(SaveClose, ExitSummaryTellsTheDataBasesState) {
  // The first line tells whether the DataBase was saved, and an empty one gets a comma and a
  // second line. After an abort the second line is left out even if the DataBase is empty. Yellow
  // marks a change or an empty file.
  const struct {
    bool wasSaved, isEmpty, aborted;
    std::vector<const char*> lines;
    std::vector<bool> yellow;
  } cases[] = {
      {true, false, false, {"  -changed"}, {true}},
      {true, true, false, {"  -changed,", "   file is empty"}, {true, true}},
      {false, true, false, {"  -unchanged,", "   file is empty"}, {false, true}},
      {false, false, false, {"  -unchanged"}, {false}},
      {false, true, true, {"  -unchanged"}, {false}},
  };
  c().data.dataBase.name = "C:\\CHIP.BSE";
  c().data.loadedFileCount = 1;
  SetSlot(1, "C:\\SAMPLE.DAT", {1});
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.lines[0]);
    c().data.dataBase.wasSaved = tc.wasSaved;
    c().data.dataBase.isEmpty = tc.isEmpty;
    con.pauseSnapshots.clear();
    ASSERT_TRUE(Summary(tc.aborted));
    const Screen* s = SeenAnywhere(" C:\\CHIP.BSE (DataBase)");
    ASSERT_NE(nullptr, s);
    auto [col, row] = Find(*s, " C:\\CHIP.BSE (DataBase)");
    // Normally the DataFile takes rows 10 and 11 and a blank row follows, so the DataBase is at
    // 13. After an abort a single line at row 10 stands in their place and it moves up to 12.
    EXPECT_EQ(tc.aborted ? 12 : 13, row);
    if (tc.aborted) {
      EXPECT_TRUE(ShowsAt(*s, 29, 10, " Program Aborted"));
    }
    for (size_t i = 0; i < tc.lines.size(); ++i) {
      EXPECT_TRUE(ShowsAt(*s, col, row + 1 + int(i), tc.lines[i]));
      // Column + 3 is a letter in both kinds of line: the c or u after the hyphen, or the f of
      // "file".
      EXPECT_EQ(tc.yellow[i], Yellow(*s, col + 3, row + 1 + int(i)));
    }
  }
}

TEST_F(SaveClose, ReinitializationSummaryReleasesTheDataFileLists) {
  c().data.dataBase.name = "C:\\CHIP.BSE";
  AddChip(c().data.dataBase.list, 1, "7400");
  c().data.secondSlotUnused = false;
  SetSlot(1, "C:\\A.DAT", {1});
  c().data.File(Slot::First).wasSaved = true;
  SetSlot(2, "C:\\B.DAT", {2});
  ASSERT_TRUE(Call([](CalcContext& c) {
    // This form writes into the window that is already on top, so the test opens one and leaves
    // its first row blank before the call.
    OpenWindow(c.tk, win::kFileClosings);
    WriteLn(c.tk);
    ShowClosingSummary(c.tk, c.data, SummaryForm::Reinitialization, false);
  }));
  // The window is still open, so the live screen is checked instead of a snapshot.
  const Screen& s = h.screen();
  EXPECT_TRUE(ShowsAt(s, 21, 9, " C:\\A.DAT"));
  EXPECT_TRUE(ShowsAt(s, 21, 10, "  -changed"));
  EXPECT_TRUE(ShowsAt(s, 21, 12, " C:\\B.DAT"));
  EXPECT_TRUE(ShowsAt(s, 21, 13, "  -unchanged"));
  EXPECT_TRUE(ShowsAt(s, 21, 15, " All memory holding all data released."));
  EXPECT_TRUE(ShowsAt(s, 21, 16, " CHIP.BSE (DataBase) remains loaded"));
  EXPECT_TRUE(ShowsAt(s, 21, 17, " in memory."));
  // Released means no node at all, unlike an empty list, which still has its blank record.
  EXPECT_EQ(nullptr, c().data.File(Slot::First).list.head);
  EXPECT_EQ(nullptr, c().data.File(Slot::Second).list.head);
  // Cleared after its line was written, so the next round does not start out as changed.
  EXPECT_FALSE(c().data.File(Slot::First).wasSaved);
  EXPECT_EQ(1, CountNodes(c().data.dataBase.list));
  EXPECT_EQ(1, WindowDepth(c().tk));  // the shell's window stays for its HitAnyKey
}

TEST_F(SaveClose, ReinitializationSummaryKeepsTheEndOfALongNameInItsRow) {
  c().data.secondSlotUnused = true;
  SetSlot(1, "C:\\A_DIRECTORY_WITH_A_LONG_NAME\\SAMPLE_BOARD.DAT", {1});  // 48 characters
  c().data.File(Slot::First).wasSaved = true;
  ASSERT_TRUE(Call([](CalcContext& c) {
    OpenWindow(c.tk, win::kFileClosings);
    WriteLn(c.tk);
    ShowClosingSummary(c.tk, c.data, SummaryForm::Reinitialization, false);
  }));
  const Screen& s = h.screen();
  // The name gets 37 cells: three dots and the last 34 of its 48 characters. The blank and the
  // border after it show that nothing ran over the edge.
  EXPECT_TRUE(ShowsAt(s, 21, 9, " ..._WITH_A_LONG_NAME\\SAMPLE_BOARD.DAT \xBA")) << DumpScreen(s);
  // A name that wrapped would have pushed this line down to row 11.
  EXPECT_TRUE(ShowsAt(s, 21, 10, "  -changed "));
}

}  // namespace
}  // namespace vlt::test
