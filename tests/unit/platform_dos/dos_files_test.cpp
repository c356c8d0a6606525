// Files of records: buffered reading and writing, seeks and the end test,
// the replacement of a created file only when it is complete, and the codes
// that opening, writing and closing give.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "dos_fixture.h"
#include "platform/dos.h"

namespace vlt {
namespace {

using test::ScratchDrive;

// Writes count records of 65 bytes whose first bytes carry their number.
int WriteNumbered(Dos& d, const std::string& name, int count) {
  DosFile f;
  int r = DosCreate(d, name, 65, f);
  if (r != dos::kOk) return r;
  char rec[65] = {};
  for (int i = 0; i < count && r == dos::kOk; ++i) {
    std::snprintf(rec, sizeof rec, "%08d", i);
    r = DosWrite(f, rec);
  }
  int c = DosClose(f);
  return r != dos::kOk ? r : c;
}

TEST(DosFiles, RecordsWrittenOneByOneReadBackAcrossBufferBoundaries) {
  ScratchDrive s;
  const int kCount = 140000;  // past every size a created file's buffer grows to (256 KiB to 4 MiB)
  ASSERT_EQ(WriteNumbered(s.dos, "parts.dat", kCount), dos::kOk);
  EXPECT_EQ(s.Get("PARTS.DAT").size(), 65u * kCount);

  DosFile f;
  ASSERT_EQ(DosOpenRead(s.dos, "PARTS.DAT", 65, f), dos::kOk);
  EXPECT_EQ(DosFileSize(f), kCount);
  char rec[65];
  int i = 0;
  while (!DosEof(f)) {
    ASSERT_EQ(DosRead(f, rec), dos::kOk);
    ASSERT_EQ(std::string(rec, 8), std::to_string(100000000 + i).substr(1)) << i;
    ++i;
  }
  EXPECT_EQ(i, kCount);
  EXPECT_EQ(DosRead(f, rec), dos::kReadPastEnd);
  EXPECT_EQ(DosClose(f), dos::kOk);
}

// Record i of the in-place test: its number in 64 digits and a terminating zero.
std::string Numbered(int i) {
  char rec[65];
  std::snprintf(rec, sizeof rec, "%064d", i);
  return std::string(rec, sizeof rec);
}

TEST(DosFiles, RecordsHandedOutInPlaceStayWholeAcrossTheBuffersEnd) {
  ScratchDrive s;
  const int kCount = 140000;  // each buffer's end cuts a 65-byte record, as it grows to 4 MiB
  DosFile f;
  ASSERT_EQ(DosCreate(s.dos, "IN.DAT", 65, f), dos::kOk);
  unsigned char* room = nullptr;
  int n = 0;
  for (int written = 0; written < kCount; written += n) {
    ASSERT_EQ(DosRecordRoom(f, room, n), dos::kOk);
    ASSERT_GE(n, 1);
    n = std::min({n, kCount - written, 1000});  // at times only part of the room is filled
    for (int i = 0; i < n; ++i) std::memcpy(room + i * 65, Numbered(written + i).data(), 65);
    ASSERT_EQ(DosCommitRecords(f, n), dos::kOk);
  }
  ASSERT_EQ(DosRecordRoom(f, room, n), dos::kOk);
  EXPECT_EQ(DosCommitRecords(f, n + 1), dos::kInternalError);  // more than the room
  ASSERT_EQ(DosClose(f), dos::kOk);
  s.Put("IN.DAT", s.Get("IN.DAT") + "partial");  // a cut last record is not handed out

  ASSERT_EQ(DosOpenRead(s.dos, "IN.DAT", 65, f), dos::kOk);
  const unsigned char* recs = nullptr;
  int got = 0;
  const int wants[] = {1, 7, 5000, 100000};
  for (int seen = 0, k = 0; seen < kCount; ++k) {
    const int want = wants[k % 4];
    ASSERT_EQ(DosReadBuffered(f, want, recs, got), dos::kOk) << seen;
    ASSERT_GE(got, 1);
    ASSERT_LE(got, want);
    for (int i = 0; i < got; ++i, ++seen)
      ASSERT_EQ(std::string(reinterpret_cast<const char*>(recs) + i * 65, 65), Numbered(seen));
  }
  EXPECT_EQ(DosReadBuffered(f, 1, recs, got), dos::kReadPastEnd);
  EXPECT_EQ(got, 0);
  DosClose(f);
}

TEST(DosFiles, ShortLastRecordAndBigReadsGiveReadPastEnd) {
  ScratchDrive s;
  s.Put("X.DAT", std::string(100, 'a'));
  DosFile f;
  ASSERT_EQ(DosOpenRead(s.dos, "X.DAT", 65, f), dos::kOk);
  EXPECT_EQ(DosFileSize(f), 1);
  char rec[130];
  EXPECT_EQ(DosRead(f, rec, 2), dos::kReadPastEnd);  // nothing consumed
  EXPECT_EQ(DosRead(f, rec), dos::kOk);
  EXPECT_FALSE(DosEof(f));                           // 35 bytes left, not a record
  EXPECT_EQ(DosRead(f, rec), dos::kReadPastEnd);
  DosClose(f);

  // A read larger than the buffer goes straight to the caller; the next one is buffered.
  std::string big(700000, 'z');
  big[599999] = 'a', big[600000] = 'b', big[699999] = 'c';
  s.Put("BIG", big);
  ASSERT_EQ(DosOpenRead(s.dos, "BIG", 1, f), dos::kOk);
  std::vector<char> got(600000);
  ASSERT_EQ(DosRead(f, got.data(), 600000), dos::kOk);
  EXPECT_EQ(got[599999], 'a');
  ASSERT_EQ(DosRead(f, got.data(), 100000), dos::kOk);
  EXPECT_EQ(got[0], 'b');
  EXPECT_EQ(got[99999], 'c');
  EXPECT_TRUE(DosEof(f));
  DosClose(f);
}

TEST(DosFiles, AStampSetOnAReplacementIsTheReplacedFilesDateAndTime) {
  ScratchDrive s;
  s.Put("vlt", "old");
  DosFile f;
  ASSERT_EQ(DosCreate(s.dos, "VLT.EXE", 1, f), dos::kOk);
  const uint32_t kOld = (12u << 9 | 3u << 5 | 14u) << 16 | (10u << 11 | 20u << 5 | 15u);
  ASSERT_EQ(DosSetFTime(f, kOld), dos::kOk);
  ASSERT_EQ(DosWrite(f, "NEWSETTING", 10), dos::kOk);  // written after the stamp was set
  ASSERT_EQ(DosClose(f), dos::kOk);
  EXPECT_EQ(s.Get("vlt"), "NEWSETTING");
  uint32_t stamp = 0;
  ASSERT_EQ(DosOpenRead(s.dos, "VLT.EXE", 1, f), dos::kOk);
  ASSERT_EQ(DosGetFTime(f, stamp), dos::kOk);
  EXPECT_EQ(stamp, kOld);
  DosClose(f);
}

TEST(DosFiles, CreateReplacesOnlyAtCloseAndKeepsPermissions) {
  ScratchDrive s;
  s.Put("OLD.DAT", "previous");
  chmod(s.Host("OLD.DAT").c_str(), 0600);
  DosFile f;
  ASSERT_EQ(DosCreate(s.dos, "old.dat", 1, f), dos::kOk);
  ASSERT_EQ(DosWrite(f, "new", 3), dos::kOk);
  EXPECT_EQ(s.Get("OLD.DAT"), "previous");  // still whole while the new one is written
  ASSERT_EQ(DosClose(f), dos::kOk);
  EXPECT_EQ(s.Get("OLD.DAT"), "new");
  struct stat st;
  ASSERT_EQ(stat(s.Host("OLD.DAT").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(s.HiddenEntries(), 0);

  ASSERT_EQ(DosCreate(s.dos, "fresh.txt", 1, f), dos::kOk);
  ASSERT_EQ(DosClose(f), dos::kOk);
  ASSERT_EQ(stat(s.Host("FRESH.TXT").c_str(), &st), 0);  // spelt in upper case
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  EXPECT_EQ(st.st_size, 0);
}

// The number of descriptors the process holds open.
int OpenDescriptors() {
  using std::filesystem::directory_iterator;
  return static_cast<int>(std::distance(directory_iterator("/proc/self/fd"), directory_iterator()));
}

TEST(DosFiles, AFileLeftOpenIsAbandonedAndOnlyCloseCommits) {
  ScratchDrive s;
  s.Put("OLD.DAT", "previous");
  const int before = OpenDescriptors();
  {
    DosFile f;
    ASSERT_EQ(DosCreate(s.dos, "OLD.DAT", 1, f), dos::kOk);
    ASSERT_EQ(DosWrite(f, "half", 4), dos::kOk);
    EXPECT_EQ(s.HiddenEntries(), 0) << "the file being written has no name yet";
  }  // unwound without DosClose, as a test that runs out of keys is
  EXPECT_EQ(s.Get("OLD.DAT"), "previous");
  EXPECT_EQ(s.HiddenEntries(), 0);
  EXPECT_EQ(OpenDescriptors(), before);

  // A moved file stays open in its new owner and commits from there.
  DosFile moved;
  {
    DosFile f;
    ASSERT_EQ(DosCreate(s.dos, "OLD.DAT", 1, f), dos::kOk);
    ASSERT_EQ(DosWrite(f, "new", 3), dos::kOk);
    moved = std::move(f);
  }
  ASSERT_EQ(DosClose(moved), dos::kOk);
  EXPECT_EQ(s.Get("OLD.DAT"), "new");

  // Opening into a DosFile that is still open abandons the earlier file.
  ASSERT_EQ(DosCreate(s.dos, "OLD.DAT", 1, moved), dos::kOk);
  ASSERT_EQ(DosWrite(moved, "lost", 4), dos::kOk);
  ASSERT_EQ(DosOpenRead(s.dos, "OLD.DAT", 1, moved), dos::kOk);
  EXPECT_EQ(DosFileSize(moved), 3);
  DosClose(moved);
  EXPECT_EQ(s.Get("OLD.DAT"), "new");
  EXPECT_EQ(s.HiddenEntries(), 0);
  EXPECT_EQ(OpenDescriptors(), before);

  // A discarded file is dropped at once; the close after it has nothing to do.
  ASSERT_EQ(DosCreate(s.dos, "OLD.DAT", 1, moved), dos::kOk);
  ASSERT_EQ(DosWrite(moved, "dropped", 7), dos::kOk);
  moved.Discard();
  EXPECT_EQ(OpenDescriptors(), before);
  EXPECT_EQ(DosClose(moved), dos::kOk);
  EXPECT_EQ(s.Get("OLD.DAT"), "new");
  EXPECT_EQ(s.HiddenEntries(), 0);
  DosFile again;
  EXPECT_EQ(DosCreate(s.dos, "OLD.DAT", 1, again), dos::kOk) << "the lock went with the file";
}

TEST(DosFiles, DiskFullKeepsTheOldFileAndIsReportedByWriteAndClose) {
  ScratchDrive s;
  s.Put("CHIP.BSE", "old database");
  s.dos.env["VLT_DRIVE_C_FREE"] = "130";  // room for two 65-byte records
  DosFile f;
  ASSERT_EQ(DosCreate(s.dos, "CHIP.BSE", 65, f), dos::kOk);
  char rec[65] = {};
  EXPECT_EQ(DosWrite(f, rec), dos::kOk);
  EXPECT_EQ(DosWrite(f, rec), dos::kOk);
  EXPECT_EQ(DosWrite(f, rec), dos::kDiskFull);
  EXPECT_EQ(DosWrite(f, rec), dos::kDiskFull);  // the error sticks
  EXPECT_EQ(DosClose(f), dos::kDiskFull);
  EXPECT_EQ(s.Get("CHIP.BSE"), "old database");
  EXPECT_EQ(s.HiddenEntries(), 0);

  ASSERT_EQ(DosCreate(s.dos, "NEW.DAT", 65, f), dos::kOk);  // nothing left behind either
  EXPECT_EQ(DosWrite(f, rec, 3), dos::kDiskFull);
  EXPECT_EQ(DosClose(f), dos::kDiskFull);
  EXPECT_FALSE(s.Exists("NEW.DAT"));

  // Room in the buffer is never more than the free space holds.
  ASSERT_EQ(DosCreate(s.dos, "CHIP.BSE", 65, f), dos::kOk);
  unsigned char* room = nullptr;
  int n = 0;
  ASSERT_EQ(DosRecordRoom(f, room, n), dos::kOk);
  EXPECT_EQ(n, 2);
  std::memset(room, 'r', 2 * 65);
  ASSERT_EQ(DosCommitRecords(f, 2), dos::kOk);
  EXPECT_EQ(DosRecordRoom(f, room, n), dos::kDiskFull);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(DosWrite(f, rec), dos::kDiskFull);  // the error sticks
  EXPECT_EQ(DosClose(f), dos::kDiskFull);
  EXPECT_EQ(s.Get("CHIP.BSE"), "old database");
}

// A write of a count that cannot be (a length that overflowed to a negative
// number) fails like any other, so the file it was meant for is never replaced
// by the part written before it.
TEST(DosFiles, ARefusedWriteKeepsTheOldFileAndIsReportedByClose) {
  ScratchDrive s;
  s.Put("OUT.TXT", "previous");
  DosFile f;
  ASSERT_EQ(DosCreate(s.dos, "OUT.TXT", 1, f), dos::kOk);
  ASSERT_EQ(DosWrite(f, "part", 4), dos::kOk);
  EXPECT_EQ(DosWrite(f, "rest", -1), dos::kInternalError);
  EXPECT_EQ(DosClose(f), dos::kInternalError);
  EXPECT_EQ(s.Get("OUT.TXT"), "previous");
  EXPECT_EQ(s.HiddenEntries(), 0);
}

TEST(DosFiles, OpenCreateAndDeleteCodes) {
  ScratchDrive s;
  s.MakeDir("SUB");
  s.Put("SUB/A.DAT", "x");
  struct Case {
    const char* what;
    int (*op)(Dos&, const std::string&);
    const char* name;
    int code;
  };
  auto openRead = +[](Dos& d, const std::string& n) { DosFile f; int r = DosOpenRead(d, n, 1, f); DosClose(f); return r; };
  auto create = +[](Dos& d, const std::string& n) { DosFile f; int r = DosCreate(d, n, 1, f); DosClose(f); return r; };
  auto remove = +[](Dos& d, const std::string& n) { return DosDelete(d, n).code(); };
  const Case cases[] = {
      {"open existing", openRead, "sub\\a.dat", dos::kOk},
      {"open missing file", openRead, "SUB\\B.DAT", dos::kFileNotFound},
      {"open in missing dir", openRead, "NODIR\\A.DAT", dos::kPathNotFound},
      {"open through a file", openRead, "SUB\\A.DAT\\X", dos::kPathNotFound},
      {"open a directory", openRead, "SUB", dos::kAccessDenied},
      {"open invalid drive", openRead, "Q:\\A.DAT", dos::kInvalidDrive},
      {"open empty diskette drive", openRead, "A:X.DAT", dos::kDriveNotReady},
      {"create in missing dir", create, "NODIR\\A.DAT", dos::kPathNotFound},
      {"create over a directory", create, "SUB", dos::kAccessDenied},
      {"create invalid drive", create, "M:X", dos::kInvalidDrive},
      {"delete missing", remove, "SUB\\B.DAT", dos::kFileNotFound},
      {"delete a directory", remove, "SUB", dos::kAccessDenied},
      {"delete existing", remove, "SUB\\A.DAT", dos::kOk},
  };
  for (const Case& c : cases) EXPECT_EQ(c.op(s.dos, c.name), c.code) << c.what;
  EXPECT_FALSE(s.Exists("SUB/A.DAT"));
}

TEST(DosFiles, WriteProtectedAndNotReadyDrives) {
  ScratchDrive s;
  s.Put("A.DAT", "x");
  DosFile f;
  s.dos.env["VLT_DRIVE_C_READONLY"] = "1";
  EXPECT_EQ(DosOpenRead(s.dos, "A.DAT", 1, f), dos::kOk);
  DosClose(f);
  EXPECT_EQ(DosCreate(s.dos, "A.DAT", 1, f), dos::kWriteProtected);
  EXPECT_EQ(DosCreate(s.dos, "B.DAT", 1, f), dos::kWriteProtected);
  EXPECT_EQ(DosDelete(s.dos, "A.DAT"), dos::kWriteProtected);
  EXPECT_EQ(DosMkDir(s.dos, "D"), dos::kWriteProtected);
  s.dos.env.erase("VLT_DRIVE_C_READONLY");
  s.dos.env["VLT_DRIVE_C_NOTREADY"] = "1";
  EXPECT_EQ(DosOpenRead(s.dos, "A.DAT", 1, f), dos::kDriveNotReady);
  EXPECT_EQ(DosCreate(s.dos, "B.DAT", 1, f), dos::kDriveNotReady);
  DosFindInfo info;
  EXPECT_EQ(DosFindFirst(s.dos, "A.DAT", info), dos::kDriveNotReady);
  EXPECT_EQ(s.Get("A.DAT"), "x");
}

}  // namespace
}  // namespace vlt
