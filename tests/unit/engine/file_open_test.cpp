// Opening a DataFile into an input slot and CHIP.BSE at start-up, with no
// console: what each kind of file gives, where the locks are held, and the
// DataBase found along APPEND.
#include <filesystem>

#include "calc/engine/data_base_open.h"
#include "calc/engine/data_file_open.h"
#include "engine_drive.h"

namespace vlt::test {
namespace {

// The header fills one whole record, so this is also the size of a DataFile without records.
constexpr int kDf = kDataFileRecordSize;

TEST(DataFileOpen, EachKindOfFileEndsAsItShouldWithTheLockOnlyOnADataFile) {
  const struct {
    const char* what;
    FileKind kind;    // of the file put there (Unrecognized: raw bytes)
    int records;
    std::string extra;
    FileKind loaded;  // what the load says
    int64_t partial;
  } cases[] = {
      {"a DataFile", FileKind::DataFile, 3, "", FileKind::DataFile, 0},
      {"a DataFile with a partial record", FileKind::DataFile, 2, "0123456789", FileKind::DataFile, 10},
      {"a DataBase", FileKind::DataBase, 2, "", FileKind::DataBase, 0},
      {"shorter than a header", FileKind::Unrecognized, 0, "", FileKind::Unrecognized, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    EngineDrive w;
    // Five raw bytes, too few for a header, so no kind can be recognized.
    if (k.kind == FileKind::Unrecognized) w.Put("PARTS.DAT", "short");
    else w.PutList("PARTS.DAT", k.kind, k.records, k.extra);
    FileState slot;
    slot.name = "C:\\PARTS.DAT";
    DosFile f;
    ASSERT_EQ(dos::kOk, OpenDataFile(w.dos, slot, f));
    // A value no record count can have: if the begin hook is not called, the comparison with the
    // expected records fails.
    int64_t announced = -2;
    FileHooks hooks;
    hooks.begin = [&](int64_t n) { announced = n; };
    // The ten stray bytes of the second case are reported as partial and do not count as a record,
    // so two records are still announced and listed.
    const Loaded l = LoadDataFile(w.dos, f, slot, hooks);
    EXPECT_EQ(k.loaded, l.kind);
    EXPECT_EQ(k.partial, l.partialBytes);
    const bool taken = k.loaded == FileKind::DataFile;
    // Opening succeeds for all four cases, and the load then decides about the lock: a DataFile
    // keeps it, another kind must leave the file free.
    EXPECT_EQ(!taken, w.FreeForOthers("PARTS.DAT"));
    if (taken) {
      EXPECT_EQ(k.records, announced);
      EXPECT_EQ(k.records, CountNodes(slot.list));
      // PutList wrote 4.5 into the file, so this shows the voltage was read back from it.
      EXPECT_DOUBLE_EQ(4.5, slot.assignedVcc);
      EXPECT_FALSE(slot.isEmpty);
    } else {
      EXPECT_TRUE(IsBlank(slot.list));
    }
  }
}

TEST(DataFileOpen, AMissingFileIsCreatedAsItsHeaderAloneAndLocked) {
  EngineDrive w;
  FileState slot;
  slot.name = "C:\\NEW.DAT";
  DosFile f;
  // Opening a missing file reports it and creates nothing; creation is a separate step.
  EXPECT_EQ(dos::kFileNotFound, OpenDataFile(w.dos, slot, f));
  EXPECT_FALSE(w.Exists("NEW.DAT"));
  // Must be set before CreateDataFile, which writes the voltage into the header.
  slot.assignedVcc = 3.3;
  ASSERT_EQ(dos::kOk, CreateDataFile(w.dos, slot));
  const std::string bytes = w.Read("NEW.DAT");
  uint8_t header[kDf];
  MakeHeader(FileKind::DataFile, 3.3, header);
  // The length is given because the header is binary and may hold zero bytes, which would end a C
  // string early.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(header), kDf), bytes);
  EXPECT_TRUE(slot.isEmpty);
  EXPECT_FALSE(w.FreeForOthers("NEW.DAT"));
}

TEST(DataFileOpen, AFileAnotherProgramHoldsIsRefusedUntilItLetsGo) {
  EngineDrive w;
  w.PutList("PARTS.DAT", FileKind::DataFile, 1);
  Dos other = w.dos.Peer();
  ASSERT_EQ(dos::kOk, DosLockFile(other, "PARTS.DAT"));
  FileState slot;
  slot.name = "C:\\PARTS.DAT";
  DosFile f;
  // The refused open leaves the slot usable: the same slot and DosFile open successfully once the
  // other program unlocks.
  EXPECT_EQ(dos::kSharingViolation, OpenDataFile(w.dos, slot, f));
  DosUnlockFile(other, "PARTS.DAT");
  ASSERT_EQ(dos::kOk, OpenDataFile(w.dos, slot, f));  // as Retry does
  EXPECT_EQ(FileKind::DataFile, LoadDataFile(w.dos, f, slot).kind);
  // The roles are now reversed, with the slot holding the lock after the load.
  EXPECT_EQ(dos::kSharingViolation, DosLockFile(other, "PARTS.DAT"));
}

TEST(DataBaseOpen, ChipBseIsFoundHereFirstThenAlongAppend) {
  EngineDrive w;
  std::filesystem::create_directory(w.dir.File("LIB"));
  w.PutList("LIB/CHIP.BSE", FileKind::DataBase, 1);
  // The search passes over NONE, which does not exist, and finds the file in the second folder of
  // the list.
  EXPECT_EQ("C:\\LIB\\CHIP.BSE", FindDataBase(w.dos, true, "C:\\NONE;C:\\LIB"));
  // Without APPEND the answer is the name in the current directory, even though no such file
  // exists yet.
  EXPECT_EQ("C:\\CHIP.BSE", FindDataBase(w.dos, false, "C:\\LIB"));  // APPEND not there
  w.PutList("CHIP.BSE", FileKind::DataBase, 1);
  // LIB still has its copy, but the one in the current directory comes first.
  EXPECT_EQ("C:\\CHIP.BSE", FindDataBase(w.dos, true, "C:\\LIB"));
}

TEST(DataBaseOpen, WhatCanBeReadIsLoadedAndWhatMustNotBeWrittenOverIsMarked) {
  const struct {
    const char* what;
    const char* bytes;  // raw bytes, or nullptr for a DataBase of 2 records, "-" for none
    FileKind kind;
    int open;
    DataBaseEnd end;
    bool unreadable;
  } cases[] = {
      {"missing", "-", FileKind::DataBase, dos::kFileNotFound, DataBaseEnd::Loaded, false},
      {"of no bytes", "", FileKind::DataBase, dos::kOk, DataBaseEnd::Empty, false},
      {"a DataBase", nullptr, FileKind::DataBase, dos::kOk, DataBaseEnd::Loaded, false},
      {"a DataFile", nullptr, FileKind::DataFile, dos::kOk, DataBaseEnd::DataFile, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    EngineDrive w;
    // A null pointer asks for two real records of the row's kind. It has to be tested first, since
    // building a std::string from null is undefined.
    if (k.bytes == nullptr) {
      w.PutList("CHIP.BSE", k.kind, 2);
    } else if (std::string(k.bytes) != "-") {
      w.Put("CHIP.BSE", k.bytes);
    }
    FileState db;
    db.name = "C:\\CHIP.BSE";
    // The lock is taken before the open and succeeds even when the file is missing.
    ASSERT_EQ(dos::kOk, LockForWriting(w.dos, db.name));
    DosFile f;
    ASSERT_EQ(k.open, OpenDataBase(w.dos, db, true, f));
    if (k.open == dos::kOk) {
      // Checked only after a successful open, so the Loaded in the "missing" row is a filler that
      // is not compared here.
      EXPECT_EQ(k.end, LoadDataBase(f, db).end);
    }
    EXPECT_EQ(k.unreadable, db.unreadable);
    // The slot holds records only if the open succeeded and the load ended as Loaded; in the other
    // three rows it stays empty.
    EXPECT_EQ(k.end != DataBaseEnd::Loaded || k.open != dos::kOk, db.isEmpty);
    if (!db.isEmpty) {
      EXPECT_EQ(2, CountNodes(db.list));
    }
  }
}

TEST(DataBaseOpen, OneAnotherProgramHoldsIsReadButMarkedWithItsIdentity) {
  EngineDrive w;
  w.PutList("CHIP.BSE", FileKind::DataBase, 2, "xyz");
  Dos other = w.dos.Peer();
  ASSERT_EQ(dos::kOk, DosLockFile(other, "CHIP.BSE"));
  FileState db;
  db.name = "C:\\CHIP.BSE";
  EXPECT_EQ(dos::kSharingViolation, LockForWriting(w.dos, db.name));
  DosFile f;
  // The false passes on that the lock above was not obtained; the file can still be read.
  ASSERT_EQ(dos::kOk, OpenDataBase(w.dos, db, false, f));
  const DataBaseLoaded l = LoadDataBase(f, db);
  EXPECT_EQ(DataBaseEnd::Loaded, l.end);
  EXPECT_EQ(3, l.partialBytes);
  EXPECT_EQ(2, CountNodes(db.list));
  // Unlike the plain DataBase case, a complete load is marked here, because the file was read
  // without the lock. The identity kept in readUnlocked lets a later save tell whether the file
  // has changed since.
  EXPECT_TRUE(db.unreadable);
  EXPECT_FALSE(db.readUnlocked.hostPath.empty());
}

}  // namespace
}  // namespace vlt::test
