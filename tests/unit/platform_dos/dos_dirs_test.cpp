// Find-first, making directories and changing the current directory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <climits>
#include <ctime>

#include "dos_fixture.h"
#include "platform/dos.h"

namespace vlt {
namespace {

using test::ScratchDrive;

// Exercises directory lookups and changes on a scratch host directory that serves as drive C:.
// Names are given in DOS form and any case, and results come back as DOS codes and upper-case
// names. The current directory is held in the Dos object, so later relative names resolve against
// it while the process's own directory stays put.
TEST(DosDirs, FindFirstTellsExistenceSizeKindAndStamp) {
  ScratchDrive s;
  s.MakeDir("Pkg");
  s.Put("Pkg/readme.txt", "12345");
  s.Put("instal", "program");
  struct tm tm {};
  tm.tm_year = 1994 - 1900;
  tm.tm_mon = 5;
  tm.tm_mday = 7;
  tm.tm_hour = 13;
  tm.tm_min = 45;
  tm.tm_sec = 30;
  // A negative value lets mktime work out summer time itself; a fixed guess could shift the hour
  // by one.
  tm.tm_isdst = -1;
  struct utimbuf ut = {mktime(&tm), mktime(&tm)};
  ASSERT_EQ(utime(s.Host("Pkg/readme.txt").c_str(), &ut), 0);

  DosFindInfo info;
  ASSERT_EQ(DosFindFirst(s.dos, "pkg\\README.TXT", info), dos::kOk);
  EXPECT_EQ(info.name, "README.TXT");
  EXPECT_EQ(info.size, 5);
  EXPECT_FALSE(info.isDir);
  // The date fills the high half, with the year counted from 1980 (14) and the month from 1 (6).
  // The time fills the low half in two-second steps, so 30 seconds becomes 15.
  EXPECT_EQ(info.stamp, (14u << 9 | 6u << 5 | 7u) << 16 | (13u << 11 | 45u << 5 | 15u));

  ASSERT_EQ(DosFindFirst(s.dos, "C:\\PKG", info), dos::kOk);
  EXPECT_TRUE(info.isDir);
  EXPECT_EQ(info.name, "PKG");
  // The host file is called instal, without an extension. The lookup still finds it and reports
  // the DOS name asked for.
  ASSERT_EQ(DosFindFirst(s.dos, "INSTAL.EXE", info), dos::kOk);
  EXPECT_EQ(info.name, "INSTAL.EXE");
  ASSERT_EQ(DosFindFirst(s.dos, "C:\\", info), dos::kOk);
  EXPECT_TRUE(info.isDir);

  EXPECT_EQ(DosFindFirst(s.dos, "PKG\\NONE.TXT", info), dos::kFileNotFound);
  EXPECT_EQ(DosFindFirst(s.dos, "NONE\\README.TXT", info), dos::kPathNotFound);
  EXPECT_EQ(DosFindFirst(s.dos, "K:\\X", info), dos::kInvalidDrive);
}

TEST(DosDirs, MakeAndChangeDirectoryMoveOnlyTheDosCurrentDirectory) {
  ScratchDrive s;
  char before[PATH_MAX];
  ASSERT_NE(getcwd(before, sizeof before), nullptr);

  EXPECT_EQ(DosMkDir(s.dos, "target"), dos::kOk);
  EXPECT_TRUE(s.Exists("TARGET"));
  // A directory that exists already, in any case, is refused with access denied.
  EXPECT_EQ(DosMkDir(s.dos, "TARGET"), dos::kAccessDenied);
  EXPECT_EQ(DosMkDir(s.dos, "NONE\\SUB"), dos::kPathNotFound);
  EXPECT_EQ(DosMkDir(s.dos, "Z:\\SUB"), dos::kInvalidDrive);

  ASSERT_EQ(DosChDir(s.dos, "target"), dos::kOk);
  EXPECT_EQ(DosCurrentDir(s.dos), "C:\\TARGET");
  EXPECT_EQ(s.dos.hostCwd, s.Host("TARGET"));
  char after[PATH_MAX];
  ASSERT_NE(getcwd(after, sizeof after), nullptr);
  EXPECT_STREQ(after, before);

  DosFile f;
  ASSERT_EQ(DosCreate(s.dos, "x.dat", 1, f), dos::kOk);  // relative to the new directory
  ASSERT_EQ(DosClose(f), dos::kOk);
  EXPECT_TRUE(s.Exists("TARGET/X.DAT"));

  EXPECT_EQ(DosChDir(s.dos, "X.DAT"), dos::kPathNotFound);
  EXPECT_EQ(DosChDir(s.dos, "NONE"), dos::kPathNotFound);
  // Neither failed change, to a file or to a missing name, may move the current directory.
  EXPECT_EQ(DosCurrentDir(s.dos), "C:\\TARGET");
  ASSERT_EQ(DosChDir(s.dos, ".."), dos::kOk);
  EXPECT_EQ(DosCurrentDir(s.dos), "C:\\");
}

}  // namespace
}  // namespace vlt
