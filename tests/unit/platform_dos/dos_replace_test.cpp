// Replacing a file: a link is followed to the file it names and stays a link,
// what is no regular file (a link to nothing, a loop, a link out of the drive)
// is refused with 5, the target's lock keeps a second program out, and a file
// that was read is replaced only while it is still as it was read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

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

}  // namespace
}  // namespace vlt
