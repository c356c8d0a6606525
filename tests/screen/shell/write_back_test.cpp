// The write-back after an action: the chosen DataFile, then the DataBase,
// each only when changed, and the pending No data box.
#include <gtest/gtest.h>

#include "calc/shell/main_loop.h"
#include "toolkit/windows.h"
#include "shell_fixture.h"

namespace vlt::test {
namespace {

// A context with slot 1 (C:\OUT.DAT, one record) and the DataBase (C:\CHIP.BSE, empty).
struct WriteBackRun {
  ShellRun r;
  CalcContext& c;
  explicit WriteBackRun(const Env& env = {}) : r(env), c(*r.h.c) {
    r.h.con.snapshotOnPause = true;
    c.data.loadedFileCount = 1;
    FileState& f = c.data.File(Slot::First);
    f.name = "C:\\OUT.DAT";
    f.list = CreateEmptyList(FileKind::DataFile);
    RecordNode* n = AppendRecord(f.list);
    SetItemNumber(*n, 1);
    SetPartNumber(*n, "7400");
    f.isEmpty = false;
    c.data.dataBase.name = "C:\\NEW.BSE";
    c.data.dataBase.list = CreateEmptyList(FileKind::DataBase);
  }
};

TEST(WriteBack, ChangedDataFileThenChangedDataBaseAreSaved) {
  WriteBackRun w;
  w.c.data.File(Slot::First).isChanged = true;
  w.c.data.dataBase.isChanged = true;
  ASSERT_TRUE(w.r.h.Call([](CalcContext& c) { EXPECT_TRUE(WriteBackChangedFiles(c.tk, c.data, Slot::First, {})); }));
  EXPECT_EQ(w.r.h.ReadBytes("OUT.DAT").size(), 2u * 65);
  EXPECT_EQ(w.r.h.ReadBytes("NEW.BSE").size(), 2u * 57);
  for (const FileState* f : {&w.c.data.File(Slot::First), &w.c.data.dataBase}) {
    EXPECT_FALSE(f->isChanged) << f->name;
    EXPECT_TRUE(f->wasSaved) << f->name;
  }
  const int dataFile = FirstPauseShowing(w.r.h.con, {"C:\\OUT.DAT"});
  const int dataBase = FirstPauseShowing(w.r.h.con, {"C:\\NEW.BSE"});
  ASSERT_GE(dataFile, 0);
  EXPECT_LT(dataFile, dataBase) << "the DataFile is written first";
}

TEST(WriteBack, UnchangedFilesAreLeftAlone) {
  WriteBackRun w;
  ASSERT_TRUE(w.r.h.Call([](CalcContext& c) { WriteBackChangedFiles(c.tk, c.data, Slot::First, {}); }));
  EXPECT_FALSE(w.r.h.Exists("OUT.DAT"));
  EXPECT_FALSE(w.r.h.Exists("NEW.BSE"));
  EXPECT_FALSE(w.c.data.File(Slot::First).wasSaved);
  EXPECT_TRUE(w.r.h.con.pauses.empty()) << "no write-back pause";
}

TEST(WriteBack, DataBaseMenuWritesOnlyTheDataBase) {
  WriteBackRun w;
  w.c.data.File(Slot::First).isChanged = true;
  w.c.data.dataBase.isChanged = true;
  ASSERT_TRUE(w.r.h.Call([](CalcContext& c) { WriteBackChangedFiles(c.tk, c.data, std::nullopt, {}); }));
  EXPECT_FALSE(w.r.h.Exists("OUT.DAT"));
  EXPECT_TRUE(w.c.data.File(Slot::First).isChanged);
  EXPECT_TRUE(w.r.h.Exists("NEW.BSE"));
}

TEST(WriteBack, ActionWithoutFileWritesNoDataFile) {
  WriteBackRun w;
  w.c.data.File(Slot::First).isChanged = true;
  ASSERT_TRUE(w.r.h.Call([](CalcContext& c) { WriteBackChangedFiles(c.tk, c.data, std::nullopt, {}); }));
  EXPECT_FALSE(w.r.h.Exists("OUT.DAT"));
}

TEST(WriteBack, AbortWhileCreatingTheDataBaseEndsBothMenus) {
  WriteBackRun w(Env{{"VLT_DRIVE_C_FREE", "0"}});
  w.c.data.dataBase.isChanged = true;  // empty and never saved: it is still to be created
  const size_t prompt = w.r.Mark();
  w.r.h.con.Key(27);
  bool goesOn = true;
  ASSERT_TRUE(w.r.h.Call([&](CalcContext& c) { goesOn = WriteBackChangedFiles(c.tk, c.data, std::nullopt, kNoData); }));
  EXPECT_TRUE(Shows(w.r.At(prompt), " Or press ESC to abort program."));
  EXPECT_FALSE(goesOn) << "both menus end: the run ends aborted";
  EXPECT_FALSE(w.r.h.Exists("NEW.BSE"));
  EXPECT_FALSE(w.c.data.dataBase.wasSaved);
}

// The editor empties a one-record DataBase on a drive without room for it: the save
// must create it somewhere, and one Esc there ends the whole program, from inside the
// DataBase menu as at start-up.
TEST(WriteBack, OneEscAtTheDataBaseCreationPromptFromTheDataBaseMenuAborts) {
  ShellRun r(Env{{"VLT_DRIVE_C_FREE", "1100"}});
  r.h.con.snapshotOnPause = true;
  r.LoadOne();
  r.Command("9");
  r.Command("1");
  r.h.con.Ext(key::kF2);
  r.h.con.Ext(key::kF3);  // deletes the only record
  r.h.con.Type(" ");      // the No data left box
  const size_t prompt = r.Mark();
  r.h.con.Key(key::kEsc);  // the last key: nothing may ask for another
  ASSERT_EQ(r.h.Run(), 0);
  EXPECT_TRUE(Shows(r.At(prompt), " Or press ESC to abort program."));
  EXPECT_GE(FirstPauseShowing(r.h.con, {" Program Aborted"}), 0);
  EXPECT_EQ(r.h.ReadBytes("CHIP.BSE").size(), 2u * 57) << "the DataBase file is left as it was";
}

TEST(WriteBack, PendingNoDataBoxIsShownOnceAfterTheAction) {
  WriteBackRun w;
  const size_t box = w.r.Mark();
  w.r.h.con.Type(" ");
  ASSERT_TRUE(w.r.h.Call([](CalcContext& c) { WriteBackChangedFiles(c.tk, c.data, Slot::First, kNoData); }));
  EXPECT_TRUE(Shows(w.r.At(box), " No data, records are empty"));
  EXPECT_EQ(WindowDepth(w.c.tk), 0);
}

// Goes through the whole program instead of calling the write-back, so the viewing action itself
// has to set the pending box.
TEST(WriteBack, EmptyDataFileViewShowsNoDataAfterTheAction) {
  ShellRun r;
  r.h.WriteDataFile("EMPTY.DAT", 5, {});
  r.h.con.Type("EMPTY\r");
  r.h.con.Type(" ");  // the input-empty box
  r.h.con.Type("\r");
  // With one DataFile loaded, "2" needs no file number, so the next key read is the one that
  // answers the box.
  const size_t box = r.Command("2");
  r.h.con.Type(" 0\r");
  ASSERT_EQ(r.h.Run(), 0);
  EXPECT_TRUE(Shows(r.At(box), " No data, records are empty"));
  EXPECT_FALSE(Shows(r.At(box), " Viewing ")) << "no viewer window for an empty DataFile";
}

// Text export and resequencing on an empty DataFile do nothing but hand back the
// No data outcome: the box follows the action, and neither action shows its own screen.
TEST(WriteBack, EmptyDataFileTextExportAndResequenceShowNoDataAfterTheAction) {
  const struct {
    const char* command;
    const char* actionText;  // what the action shows on a DataFile with records
  } cases[] = {{"3", " Output File Prompt "}, {"4", " *** Item numbers resequenced ***"}};
  for (const auto& t : cases) {
    ShellRun r;
    r.h.con.snapshotOnPause = true;
    r.h.WriteDataFile("EMPTY.DAT", 5, {});
    r.h.con.Type("EMPTY\r");
    r.h.con.Type(" ");  // the input-empty box
    r.h.con.Type("\r");
    const size_t box = r.Command(t.command);
    r.h.con.Type(" 0\r");
    ASSERT_EQ(r.h.Run(), 0) << t.command;
    EXPECT_TRUE(Shows(r.At(box), " No data, records are empty")) << t.command;
    EXPECT_LT(FirstPauseShowing(r.h.con, {t.actionText}), 0) << t.command;
    EXPECT_FALSE(Shows(r.At(box), t.actionText)) << t.command;
  }
}

}  // namespace
}  // namespace vlt::test
