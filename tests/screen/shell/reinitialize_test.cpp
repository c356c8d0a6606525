// Action 7: the FILE CLOSINGS window, new DataFiles, the DataBase kept in
// memory, and an abort on the way.
#include <gtest/gtest.h>

#include <cstdio>

#include "calc/shell/main_loop.h"
#include "calc/shell/reinitialize.h"
#include "calc/shell/title_windows.h"
#include "shell_fixture.h"

namespace vlt::test {
namespace {

TEST(Reinitialize, ClosesTheDataFilesAndLoadsANewSet) {
  ShellRun r;
  r.LoadOne();
  const size_t closings = r.Command("7");
  r.h.con.Type(" ");
  const size_t namePrompt = r.Mark();
  // The name is given without its extension, and the empty second answer leaves one DataFile
  // loaded.
  r.h.con.Type("SECOND\r\r");
  const size_t menu = r.Mark();
  r.h.con.Type("0\r");
  ASSERT_EQ(r.h.Run(), 0);

  const Screen& s = r.At(closings);
  EXPECT_TRUE(Shows(s, " FILE CLOSINGS "));
  EXPECT_TRUE(Shows(s, " C:\\SAMPLE.DAT"));
  EXPECT_TRUE(Shows(s, " All memory holding all data released."));
  EXPECT_TRUE(Shows(s, "Hit any key..."));
  EXPECT_FALSE(Shows(s, " MAIN MENU "));
  // The title and the name prompt of the start-up come back, so action 7 repeats that part of it.
  EXPECT_TRUE(Shows(r.At(namePrompt), TitleArtRow("VOLTARA", 0)));
  EXPECT_TRUE(Shows(r.At(namePrompt), " Input Filename 1  > "));
  EXPECT_TRUE(ShowsAt(r.At(menu), 45, 5, ": C:\\SECOND.DAT"));
  EXPECT_EQ(r.h.c->data.loadedFileCount, 1);
  // After the first start-up: 300 ms before and after FILE CLOSINGS, the title windows,
  // and SECOND.DAT read without touching CHIP.BSE.
  EXPECT_EQ(r.h.con.pauses, (std::vector<int>{900, 100, 100, 2, 100, 100, 600, 150,  // start-up
                                              300, 300, 100, 100, 600, 150,         // action 7
                                              1500, 500}));
}

TEST(Reinitialize, AbortAtTheFirstNameEndsTheProgram) {
  ShellRun r;
  r.h.con.snapshotOnPause = true;
  r.LoadOne();
  r.Command("7");
  r.h.con.Type(" ");
  r.h.con.Key(27);
  r.h.con.Key(27);  // confirms the abort; no further key is read
  EXPECT_EQ(r.h.Run(), 0);
  // The run ends aborted: the exit summary says so.
  EXPECT_GE(FirstPauseShowing(r.h.con, {" Program Aborted"}), 0);
}

TEST(Reinitialize, KeepsTheDataBaseAndItsChangedStateInMemory) {
  ShellRun r;
  CalcContext& c = *r.h.c;
  std::remove(r.h.dir.File("CHIP.BSE").c_str());
  c.data.dataBase.name = "C:\\CHIP.BSE";
  c.data.dataBase.list = CreateEmptyList(FileKind::DataBase);
  SetItemNumber(*AppendRecord(c.data.dataBase.list), 7);
  c.data.dataBase.isEmpty = false;
  c.data.dataBase.isChanged = true;
  c.data.loadedFileCount = 1;
  c.data.File(Slot::First).name = "C:\\SAMPLE.DAT";
  c.data.File(Slot::First).list = CreateEmptyList(FileKind::DataFile);
  SetItemNumber(*AppendRecord(c.data.File(Slot::First).list), 1);
  c.data.File(Slot::First).isEmpty = false;
  c.data.File(Slot::Second).list = CreateEmptyList(FileKind::DataFile);
  c.data.secondSlotUnused = true;
  r.h.con.Type(" SECOND\r\r");
  ASSERT_TRUE(r.h.Call([](CalcContext& c) {
    OpenMainMenu(c.tk);
    ReinitializeProgram(c.tk, c.data, c.config, Slot::First);
  }));
  EXPECT_FALSE(r.h.Exists("CHIP.BSE")) << "CHIP.BSE is neither read nor created";
  EXPECT_TRUE(c.data.dataBase.isChanged);
  ASSERT_NE(c.data.dataBase.list.head, nullptr);
  EXPECT_EQ(ItemNumber(*c.data.dataBase.list.tail), 7);
  EXPECT_EQ(c.data.File(Slot::First).name, "C:\\SECOND.DAT");
}

}  // namespace
}  // namespace vlt::test
