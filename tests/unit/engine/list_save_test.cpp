// Saving a list whole, with no console: the room estimate, the file another
// program changed since it was read, the lock that follows the list to a new
// name, and the quiet save of a hangup.
#include "calc/engine/data_base_open.h"
#include "calc/engine/data_file_open.h"
#include "calc/engine/list_save.h"
#include "calc/engine/quiet_save.h"
#include "engine_drive.h"

namespace vlt::test {
namespace {

FileState DataFileOf(int records, const std::string& name) {
  FileState s;
  s.name = name;
  s.assignedVcc = 5;
  s.list = EngineDrive::Parts(FileKind::DataFile, records);
  return s;
}

TEST(ListSave, ADriveWithoutRoomForTheFileAnd1024BytesToSpareGivesDiskFull) {
  const int64_t needed = 11 * kDataFileRecordSize;  // ten records and the header
  const struct {
    int64_t freeBytes;
    bool saved;
  } cases[] = {{needed + 1024, true}, {needed + 1023, false}, {0, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.freeBytes);
    EngineDrive w;
    w.dos.env["VLT_DRIVE_C_FREE"] = std::to_string(k.freeBytes);
    FileState s = DataFileOf(10, "C:\\PARTS.DAT");
    const SaveOutcome o = SaveList(w.dos, s, FileKind::DataFile, s.name);
    if (k.saved) {
      ASSERT_TRUE(std::holds_alternative<Saved>(o));
      EXPECT_EQ(needed, static_cast<int64_t>(w.Read("PARTS.DAT").size()));
      EXPECT_FALSE(w.FreeForOthers("PARTS.DAT"));
    } else {
      ASSERT_TRUE(std::holds_alternative<DiskFull>(o));
      EXPECT_EQ(needed, std::get<DiskFull>(o).needed);
      EXPECT_EQ(dos::kDiskFull, SaveFailureCode(o));
      EXPECT_FALSE(w.Exists("PARTS.DAT"));
    }
  }
}

TEST(ListSave, TheLockFollowsTheListToItsNewNameAndLetsTheOldOneGo) {
  EngineDrive w;
  w.PutList("OLD.DAT", FileKind::DataFile, 2);
  FileState s;
  s.name = "C:\\OLD.DAT";
  DosFile f;
  ASSERT_EQ(dos::kOk, OpenDataFile(w.dos, s, f));
  ASSERT_EQ(FileKind::DataFile, LoadDataFile(w.dos, f, s).kind);
  const std::string lockedName = s.name;
  s.name = "C:\\NEW.DAT";  // the name given at the must-save prompt
  ASSERT_TRUE(std::holds_alternative<Saved>(SaveList(w.dos, s, FileKind::DataFile, lockedName)));
  EXPECT_EQ(w.Read("OLD.DAT"), w.Read("NEW.DAT"));
  EXPECT_TRUE(w.FreeForOthers("OLD.DAT"));
  EXPECT_FALSE(w.FreeForOthers("NEW.DAT"));
}

TEST(ListSave, ADataBaseReadWhileAnotherProgramHeldItIsWrittenBackOnlyWhileUnchanged) {
  for (bool changedMeanwhile : {false, true}) {
    SCOPED_TRACE(changedMeanwhile ? "changed by the other program" : "unchanged");
    EngineDrive w;
    w.PutList("CHIP.BSE", FileKind::DataBase, 2);
    FileState db;
    db.name = "C:\\CHIP.BSE";
    {
      Dos other = w.dos.Peer();
      ASSERT_EQ(dos::kOk, DosLockFile(other, "CHIP.BSE"));
      DosFile f;
      ASSERT_EQ(dos::kOk, OpenDataBase(w.dos, db, false, f));
      ASSERT_EQ(DataBaseEnd::Loaded, LoadDataBase(f, db).end);
    }  // the other program ends
    AppendRecord(db.list);
    // Its first save asks for another name, whatever the file holds.
    const SaveOutcome first = SaveList(w.dos, db, FileKind::DataBase, db.name);
    ASSERT_TRUE(std::holds_alternative<NeedsName>(first));
    if (changedMeanwhile) w.PutList("CHIP.BSE", FileKind::DataBase, 5);
    const std::string before = w.Read("CHIP.BSE");
    db.unreadable = false;  // the same name given back at the prompt
    const SaveOutcome again = SaveList(w.dos, db, FileKind::DataBase, db.name);
    if (changedMeanwhile) {
      ASSERT_TRUE(std::holds_alternative<CreateFailed>(again));
      EXPECT_EQ(dos::kLockViolation, SaveFailureCode(again));
      EXPECT_EQ(before, w.Read("CHIP.BSE"));
    } else {
      ASSERT_TRUE(std::holds_alternative<Saved>(again));
      EXPECT_EQ(4u * kDataBaseRecordSize, w.Read("CHIP.BSE").size());
      EXPECT_TRUE(db.readUnlocked.hostPath.empty());
      EXPECT_FALSE(w.FreeForOthers("CHIP.BSE"));
    }
  }
}

TEST(ListSave, AHangupSavesTheChangedListsWithoutTheUnfinishedRecord) {
  EngineDrive w;
  DataState data;
  FileState& slot = data.File(Slot::First);
  slot = DataFileOf(2, "C:\\PARTS.DAT");
  slot.isChanged = true;
  slot.unfinished = AppendRecord(slot.list);
  data.File(Slot::Second) = DataFileOf(1, "C:\\OTHER.DAT");  // not changed
  data.dataBase.name = "C:\\CHIP.BSE";
  data.dataBase.list = EngineDrive::Parts(FileKind::DataBase, 1);
  data.dataBase.isChanged = true;
  data.dataBase.unreadable = true;  // never written over
  EXPECT_EQ(0, SaveChangedListsQuietly(w.dos, data));
  EXPECT_EQ(3u * kDataFileRecordSize, w.Read("PARTS.DAT").size());
  EXPECT_EQ(3, CountNodes(slot.list));  // the session's record stays in memory
  EXPECT_FALSE(w.Exists("OTHER.DAT"));
  EXPECT_FALSE(w.Exists("CHIP.BSE"));
}

}  // namespace
}  // namespace vlt::test
