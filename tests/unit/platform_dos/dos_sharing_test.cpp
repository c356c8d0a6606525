// Writes that two programs share and writes that are cut short: the lock of a
// file open for writing keeps a second program out across saves and goes with
// it; hidden temporary files of ended programs are removed when their target
// is opened, and no others; a file size limit fails a write as a full disk.
// Two Dos values stand for two programs: their locks exclude each other as
// two processes' would.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "dos_fixture.h"
#include "platform/dos.h"

namespace vlt {
namespace {

using test::ScratchDrive;

// Writes a whole file through DosCreate; the DOS code of the create or the close.
int Save(Dos& d, const std::string& name, const std::string& bytes) {
  DosFile f;
  int r = DosCreate(d, name, 1, f);
  if (r != dos::kOk) return r;
  r = DosWrite(f, bytes.data(), static_cast<int>(bytes.size()));
  int closed = DosClose(f);
  return r != dos::kOk ? r : closed;
}

TEST(DosSharing, ALockKeepsASecondProgramOutAcrossSavesUntilItIsLetGo) {
  ScratchDrive s;
  s.Put("PARTS.DAT", "first");
  Dos other = s.dos;

  ASSERT_EQ(DosLockFile(s.dos, "PARTS.DAT"), dos::kOk);
  EXPECT_EQ(DosLockFile(s.dos, "parts.dat"), dos::kOk) << "a lock held here already";
  EXPECT_EQ(DosLockFile(other, "PARTS.DAT"), dos::kSharingViolation);
  EXPECT_EQ(Save(other, "PARTS.DAT", "lost"), dos::kSharingViolation);
  EXPECT_EQ(s.Get("PARTS.DAT"), "first");

  // Each save puts a new file in the old one's place; the lock goes along with it.
  ASSERT_EQ(Save(s.dos, "PARTS.DAT", "second"), dos::kOk);
  ASSERT_EQ(Save(s.dos, "PARTS.DAT", "third"), dos::kOk);
  EXPECT_EQ(s.Get("PARTS.DAT"), "third");
  EXPECT_EQ(DosLockFile(other, "PARTS.DAT"), dos::kSharingViolation);
  EXPECT_EQ(Save(other, "PARTS.DAT", "lost"), dos::kSharingViolation);

  // Reading is open to everyone.
  DosFile f;
  EXPECT_EQ(DosOpenRead(other, "PARTS.DAT", 1, f), dos::kOk);
  DosClose(f);

  DosUnlockFile(s.dos, "PARTS.DAT");
  EXPECT_EQ(DosLockFile(other, "PARTS.DAT"), dos::kOk);
  EXPECT_EQ(DosLockFile(s.dos, "PARTS.DAT"), dos::kSharingViolation);
  EXPECT_EQ(s.HiddenEntries(), 0);
}

TEST(DosSharing, AFileBeingWrittenIsLockedForItsWriteAlone) {
  ScratchDrive s;
  s.Put("REPORT.DAT", "old");
  Dos other = s.dos;
  DosFile f;
  ASSERT_EQ(DosCreate(s.dos, "REPORT.DAT", 1, f), dos::kOk);
  EXPECT_EQ(DosLockFile(other, "REPORT.DAT"), dos::kSharingViolation);
  // A second write of the same file by the same program (a save made as a signal ends
  // it) is not shut out by the first.
  EXPECT_EQ(Save(s.dos, "REPORT.DAT", "ending"), dos::kOk);
  ASSERT_EQ(DosWrite(f, "new", 3), dos::kOk);
  ASSERT_EQ(DosClose(f), dos::kOk);
  EXPECT_EQ(s.Get("REPORT.DAT"), "new");
  EXPECT_EQ(DosLockFile(other, "REPORT.DAT"), dos::kOk);
}

TEST(DosSharing, StaleTemporaryFilesGoWhenTheirFileIsOpened) {
  ScratchDrive s;
  s.Put("PARTS.DAT", "data");
  const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
  const char* stale[] = {".PARTS.DAT.a1B2c3", ".PARTS.DAT.XXXXXX"};
  const char* kept[] = {
      ".PARTS.DAT.young1",  // written after this program started: another program's
      ".PARTS.DAT.abc",     // not a name of ours
      ".OTHER.DAT.a1B2c3",  // another file's
      "PARTS.DAT.a1B2c3",   // not hidden
  };
  for (const char* n : stale) s.Put(n, "x");
  for (const char* n : kept) s.Put(n, "x");
  for (const char* n : stale) utimensat(AT_FDCWD, s.Host(n).c_str(), old, 0);
  for (const char* n : kept)
    if (std::string(n) != ".PARTS.DAT.young1") utimensat(AT_FDCWD, s.Host(n).c_str(), old, 0);

  // While another program holds the file locked, its temporary files may be its own.
  Dos other = s.dos;
  ASSERT_EQ(DosLockFile(other, "PARTS.DAT"), dos::kOk);
  DosFile f;
  ASSERT_EQ(DosOpenRead(s.dos, "PARTS.DAT", 1, f), dos::kOk);
  DosClose(f);
  for (const char* n : stale) EXPECT_TRUE(s.Exists(n)) << n;
  DosUnlockFile(other, "PARTS.DAT");

  ASSERT_EQ(DosOpenRead(s.dos, "PARTS.DAT", 1, f), dos::kOk);
  DosClose(f);
  for (const char* n : stale) EXPECT_FALSE(s.Exists(n)) << n;
  for (const char* n : kept) EXPECT_TRUE(s.Exists(n)) << n;
}

TEST(DosSharing, AFileSizeLimitFailsTheWriteAsAFullDiskAndKeepsTheOldFile) {
  ScratchDrive s;
  s.Put("BIG.DAT", "old");
  struct rlimit saved;
  getrlimit(RLIMIT_FSIZE, &saved);
  struct rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // Without the signal ignored this would end the test program.
  const int r = Save(s.dos, "BIG.DAT", std::string(1 << 20, 'x'));
  setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_EQ(r, dos::kDiskFull);
  EXPECT_EQ(s.Get("BIG.DAT"), "old");
  EXPECT_EQ(s.HiddenEntries(), 0);
}

}  // namespace
}  // namespace vlt
