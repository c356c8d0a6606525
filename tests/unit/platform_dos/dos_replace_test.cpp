// Replacing a file: a link is followed to the file it names and stays a link,
// what is no regular file (a link to nothing, a loop, a link out of the drive)
// is refused with 5, the target's lock keeps a second program out, and a file
// that was read is replaced only while it is still as it was read; files
// written and synced first are put in place later, one after another.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "dos_fixture.h"
#include "platform/dos.h"

namespace vlt {
namespace {

using test::ScratchDrive;

int SaveName(Dos& d, const std::string& name, const std::string& bytes, const ReplaceOptions& o = {}) {
  DosFile f;
  int r = DosCreate(d, name, 1, f, o);
  if (r == dos::kOk) r = DosWrite(f, bytes.data(), static_cast<int>(bytes.size()));
  return r == dos::kOk ? DosClose(f).code() : r;
}

bool IsLink(const std::string& host) {
  struct stat st;
  return lstat(host.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

TEST(DosReplace, ALinkIsFollowedAndWhatIsNoRegularFileIsRefused) {
  ScratchDrive s;
  s.MakeDir("shared");
  s.MakeDir("drive");
  s.Put("shared/CHIP.BSE", "old");
  s.Put("OUTSIDE", "outside");
  ASSERT_EQ(symlink("../shared/CHIP.BSE", s.Host("drive/CHIP.BSE").c_str()), 0);
  ASSERT_EQ(symlink("NOWHERE", s.Host("drive/DANGLING.DAT").c_str()), 0);
  ASSERT_EQ(symlink("LOOP.DAT", s.Host("drive/LOOP.DAT").c_str()), 0);
  ASSERT_EQ(symlink(s.Host("OUTSIDE").c_str(), s.Host("drive/OUT.DAT").c_str()), 0);
  ASSERT_EQ(SaveName(s.dos, "C:\\DRIVE\\CHIP.BSE", "new"), dos::kOk);
  EXPECT_TRUE(IsLink(s.Host("drive/CHIP.BSE")));
  EXPECT_EQ(s.Get("shared/CHIP.BSE"), "new");

  s.dos.env["VLT_DRIVE_D"] = s.Host("drive");
  for (const char* name : {"D:\\DANGLING.DAT", "D:\\LOOP.DAT", "D:\\OUT.DAT"}) {
    std::string why;
    DosFile f;
    EXPECT_EQ(DosCreate(s.dos, name, 1, f, {nullptr, &why}), dos::kAccessDenied) << name;
    EXPECT_FALSE(why.empty()) << name;
  }
  for (const char* link : {"drive/DANGLING.DAT", "drive/LOOP.DAT", "drive/OUT.DAT"})
    EXPECT_TRUE(IsLink(s.Host(link))) << link;
  EXPECT_EQ(s.Get("OUTSIDE"), "outside");
  EXPECT_FALSE(s.Exists("drive/NOWHERE"));
  EXPECT_EQ(s.HiddenEntries("drive"), 0);
}

TEST(DosReplace, AFileReadIsReplacedOnlyWhileItIsAsItWasRead) {
  ScratchDrive s;
  s.Put("CHIP.BSE", "read");
  DosFile f;
  ASSERT_EQ(DosOpenRead(s.dos, "CHIP.BSE", 1, f), dos::kOk);
  const FileIdentity read = DosFileIdentity(f);
  DosClose(f);
  EXPECT_EQ(read.hostPath, s.Host("CHIP.BSE"));
  const ReplaceOptions o{&read};
  EXPECT_EQ(SaveName(s.dos, "OTHER.BSE", "elsewhere", o), dos::kOk) << "another file is no matter";

  Dos other = s.dos.Peer();
  ASSERT_EQ(SaveName(other, "CHIP.BSE", "theirs"), dos::kOk);  // replaced by another program
  EXPECT_EQ(SaveName(s.dos, "CHIP.BSE", "mine", o), dos::kLockViolation);
  EXPECT_EQ(s.Get("CHIP.BSE"), "theirs");
  EXPECT_EQ(HostCreate(s.Host("CHIP.BSE"), 1, f, o), dos::kLockViolation);

  ASSERT_EQ(DosOpenRead(s.dos, "CHIP.BSE", 1, f), dos::kOk);
  const FileIdentity again = DosFileIdentity(f);
  DosClose(f);
  s.Put("CHIP.BSE", "theirs, longer");  // rewritten in place: the same inode
  EXPECT_EQ(SaveName(s.dos, "CHIP.BSE", "mine", {&again}), dos::kLockViolation);
  ASSERT_EQ(DosOpenRead(s.dos, "CHIP.BSE", 1, f), dos::kOk);
  const FileIdentity now = DosFileIdentity(f);
  DosClose(f);
  EXPECT_EQ(SaveName(s.dos, "CHIP.BSE", "mine", {&now}), dos::kOk);
  EXPECT_EQ(s.Get("CHIP.BSE"), "mine");
  EXPECT_EQ(s.HiddenEntries(), 0);
}

TEST(DosReplace, AHostPathIsReplacedUnderTheLockAProgramHolds) {
  ScratchDrive s;
  s.Put("SAMPLE.DAT", "held");
  Dos calculator = s.dos.Peer();
  ASSERT_EQ(DosLockFile(calculator, "SAMPLE.DAT"), dos::kOk);
  DosFile f;
  EXPECT_EQ(HostCreate(s.Host("SAMPLE.DAT"), 1, f), dos::kSharingViolation);
  DosUnlockFile(calculator, "SAMPLE.DAT");
  ASSERT_EQ(HostCreate(s.Host("SAMPLE.DAT"), 1, f), dos::kOk);
  EXPECT_EQ(DosLockFile(calculator, "SAMPLE.DAT"), dos::kSharingViolation) << "held while written";
  ASSERT_EQ(DosWrite(f, "new", 3), dos::kOk);
  ASSERT_EQ(DosClose(f), dos::kOk);
  EXPECT_EQ(DosLockFile(calculator, "SAMPLE.DAT"), dos::kOk) << "and let go at the close";
  EXPECT_EQ(s.Get("SAMPLE.DAT"), "new");
}

// Three files written and synced, then put in place in order: the second's commit fails
// (a directory now stands at its name), so the first is in place and the third, never
// committed, leaves its old file whole and no temporary behind.
TEST(DosReplace, FilesSyncedFirstArePutInPlaceLaterInOrder) {
  ScratchDrive s;
  s.Put("C.DAT", "old c");
  const std::string names[3] = {"A.DAT", "B.DAT", "C.DAT"};
  DosFile writing[3];
  std::vector<DosFile> synced(3);
  for (int k = 0; k < 3; ++k) {
    ASSERT_EQ(HostCreate(s.Host(names[k]), 1, writing[k], {nullptr, nullptr, &synced[k]}), dos::kOk);
    ASSERT_EQ(DosWrite(writing[k], "new", 3), dos::kOk);
    ASSERT_EQ(DosClose(writing[k]), dos::kOk);
  }
  EXPECT_FALSE(s.Exists("A.DAT")) << "synced, not yet in place";
  EXPECT_EQ(s.Get("C.DAT"), "old c");
  s.MakeDir("B.DAT");
  s.Put("B.DAT/in.txt", "x");
  DosStatus failure;
  EXPECT_EQ(DosCloseInOrder(synced, failure), 1u);
  EXPECT_FALSE(failure.ok());
  EXPECT_EQ(s.Get("A.DAT"), "new");
  EXPECT_EQ(s.Get("B.DAT/in.txt"), "x");
  EXPECT_EQ(s.Get("C.DAT"), "old c");
  EXPECT_EQ(s.HiddenEntries(), 0);

  // A write error goes with the file handed on: its close tells it again and drops it.
  DosFile tooLarge, later;
  ASSERT_EQ(HostCreate(s.Host("C.DAT"), 1, tooLarge, {nullptr, nullptr, &later}), dos::kOk);
  struct rlimit saved;
  getrlimit(RLIMIT_FSIZE, &saved);
  struct rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string big(1 << 20, 'x');
  DosWrite(tooLarge, big.data(), static_cast<int>(big.size()));
  const DosStatus written = DosClose(tooLarge);
  setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_EQ(written, dos::kDiskFull);
  EXPECT_EQ(DosClose(later), dos::kDiskFull);
  EXPECT_EQ(s.Get("C.DAT"), "old c");
  EXPECT_EQ(s.HiddenEntries(), 0);
}

}  // namespace
}  // namespace vlt
