// Writes that two programs share and writes that are cut short: the lock of a
// file open for writing keeps a second program out across saves and goes with
// it; hidden temporary files of killed writers are removed when their target
// is next replaced, and no others; a file size limit fails a write as a full disk.
// Two Dos values stand for two programs: their locks exclude each other as
// two processes' would.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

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
  Dos other = s.dos.Peer();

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
  Dos other = s.dos.Peer();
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

// The first 12 digits of this boot's id, as the temporaries' names carry them.
std::string BootDigits() {
  std::ifstream in("/proc/sys/kernel/random/boot_id");
  std::string id, digits;
  in >> id;
  for (char c : id)
    if (c != '-' && digits.size() < 12) digits += c;
  return digits;
}

// This process's start time in clock ticks after boot (field 22 of /proc/self/stat).
std::string OwnStart() {
  std::ifstream in("/proc/self/stat");
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::istringstream rest(all.substr(all.rfind(')') + 1));
  std::string field;
  for (int i = 3; i <= 22; ++i) rest >> field;
  return field;
}

TEST(DosSharing, OnlyTemporariesOfKilledWritersOfThisUserGoAndOnlyWhenTheFileIsReplaced) {
  ScratchDrive s;
  s.Put("PARTS.DAT", "data");
  const std::string pid = std::to_string(getpid()), boot = BootDigits(), start = OwnStart();
  ASSERT_EQ(boot.size(), 12u);
  const std::string ours = ".PARTS.DAT.vlt-";
  const std::string stale[] = {
      ours + "0123456789ab-" + pid + "-" + start + "-a1B2c3",  // written before a reboot
      ours + boot + "-" + pid + "-1-XXXXXX",                    // its pid now runs another program
  };
  const std::string kept[] = {
      ".PARTS.DAT.backup",                                 // the user's own
      ".PARTS.DAT.a1B2c3",                                 // no writer named
      ours + boot + "-" + pid + "-" + start + "-live01",   // a writer still running
      ours + "0123456789ab-1-1-locked",                    // held locked by its writer
      ours + "0123456789ab-1-1-other1",                    // another user's
      ".OTHER.DAT.vlt-0123456789ab-1-1-a1B2c3",            // another file's
  };
  for (const std::string& n : stale) s.Put(n, "x");
  for (const std::string& n : kept) s.Put(n, "x");
  const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
  utimensat(AT_FDCWD, s.Host(".PARTS.DAT.backup").c_str(), old, 0);
  ASSERT_EQ(chown(s.Host(kept[4]).c_str(), 65534, 65534), 0);
  chmod(s.Host(kept[4]).c_str(), 0600);
  const int held = open(s.Host(kept[3]).c_str(), O_RDONLY);
  ASSERT_EQ(flock(held, LOCK_EX), 0);

  // Reading never removes anything.
  DosFile f;
  ASSERT_EQ(DosOpenRead(s.dos, "PARTS.DAT", 1, f), dos::kOk);
  DosClose(f);
  for (const std::string& n : stale) EXPECT_TRUE(s.Exists(n)) << n;

  ASSERT_EQ(Save(s.dos, "PARTS.DAT", "new"), dos::kOk);
  for (const std::string& n : stale) EXPECT_FALSE(s.Exists(n)) << n;
  for (const std::string& n : kept) EXPECT_TRUE(s.Exists(n)) << n;
  EXPECT_EQ(s.Get("PARTS.DAT"), "new");
  close(held);
}

TEST(DosSharing, ANamedTemporaryThatAKillLeftGoesWithTheNextSaveOfItsFile) {
  ScratchDrive s;
  s.Put("PARTS.DAT", "old");
  setenv("VLT_NAMED_TEMPORARIES", "1", 1);
  int status = 0;
  // A writer killed after its temporary got its name.
  const pid_t killed = fork();
  if (killed == 0) {
    DosFile f;
    DosCreate(s.dos, "PARTS.DAT", 1, f);
    DosWrite(f, "lost", 4);
    DosClose(f);
    DosCreate(s.dos, "PARTS.DAT", 1, f);
    DosWrite(f, "half", 4);
    raise(SIGKILL);
  }
  waitpid(killed, &status, 0);
  unsetenv("VLT_NAMED_TEMPORARIES");
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(s.Get("PARTS.DAT"), "lost");
  EXPECT_EQ(s.HiddenEntries(), 1) << "the killed write's temporary";
  ASSERT_EQ(Save(s.dos, "PARTS.DAT", "next"), dos::kOk);
  EXPECT_EQ(s.HiddenEntries(), 0);
  EXPECT_EQ(s.Get("PARTS.DAT"), "next");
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
